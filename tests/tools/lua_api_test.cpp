/*
 * Runs the generator program into a temporary folder and compares its file with the committed one,
 * so the test fails when the type registry and the documentation drift apart.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "support/process.h"

namespace {

// Others describe new members all the time; the committed reference must follow them.
TEST(LuaApiReference, CommittedFileIsWhatTheRegistryGives) {
  const support::TemporaryFolder folder;
  const base::Path written = folder / "lua-api.md";
  support::Process generator({support::Program("slotshell-lua-api").string(), written.string()});
  ASSERT_EQ(generator.Wait(), 0) << generator.Output();

  const std::optional<std::string> committed = base::ReadFile(support::SourceFolder() / "docs/lua-api.md");
  ASSERT_TRUE(committed) << "docs/lua-api.md is missing; scripts/lua-api writes it";
  // Compared as a bool, so a failure prints the hint instead of both texts.
  EXPECT_TRUE(*committed == *base::ReadFile(written))
      << "docs/lua-api.md differs from the type registry; scripts/lua-api writes it anew";
}

}  // namespace

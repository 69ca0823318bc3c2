/*
 * Checks that a failed replacement keeps the old bytes, embedded null included, and that names
 * leading out of a folder are refused.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/locations.h"

namespace base {
namespace {

using namespace std::literals;

TEST(Files, AFailedReplacementLeavesTheOldContent) {
  const support::TemporaryFolder folder;
  const Path file = folder / "deep/file";
  ReplaceFile(file, "old\0bytes"sv);
  // Writing to /dev/full fails for lack of space, so a replacement that goes through `file.new`
  // breaks off while writing.
  std::filesystem::create_symlink("/dev/full", folder / "deep/file.new");
  EXPECT_THROW(ReplaceFile(file, "new"), Error);
  EXPECT_EQ(ReadFile(file), "old\0bytes"sv);
  EXPECT_EQ(ReadFile(folder / "deep"), std::nullopt);
}

TEST(Files, ANameFromOutsideStaysInItsFolder) {
  EXPECT_EQ(Confine("/root", "a/b.bundle"), "/root/a/b.bundle");
  for (const auto name : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "a\0b"sv}) {
    EXPECT_EQ(Confine("/root", name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace base

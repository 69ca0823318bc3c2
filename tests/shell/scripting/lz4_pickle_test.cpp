#include "shell/scripting/lz4_pickle.h"

#include <gmock/gmock.h>
#include <lz4.h>

#include "base/error.h"

namespace shell {
namespace {

std::string Block(std::string_view script) {
  std::string packed(LZ4_compressBound(static_cast<int>(script.size())), '\0');
  packed.resize(LZ4_compress_default(script.data(), packed.data(), static_cast<int>(script.size()),
                                     static_cast<int>(packed.size())));
  return packed;
}

// A flags byte with width code `code`, the size difference in `width` bytes, little-endian, then the payload.
std::string Pickle(int code, int width, uint32_t difference, std::string_view payload) {
  std::string pickle(1, static_cast<char>(code << 6));
  for (int byte = 0; byte < width; ++byte) pickle += static_cast<char>(difference >> (8 * byte) & 0xff);
  return pickle.append(payload);
}

TEST(Lz4PickleTest, UnpacksEachWidthAndRefusesDamagedPickles) {
  const std::string script(3000, 'a');
  const std::string block = Block(script);
  const auto added = static_cast<uint32_t>(script.size() - block.size());
  ASSERT_GT(added, 0xffU);
  const std::string small = "reel reel reel reel reel reel reel reel reel reel!";
  const std::string smallBlock = Block(small);
  const auto smallAdded = static_cast<uint32_t>(small.size() - smallBlock.size());

  const struct {
    std::string name;
    std::string pickle;
    std::string script;  // Or else the error.
    std::string error;
  } cases[] = {
      {"empty", "", "", ""},
      {"raw after a zero byte", std::string(1, '\0') + "return 1", "return 1", ""},
      {"width 1", Pickle(1, 1, smallAdded, smallBlock), small, ""},
      {"width 2", Pickle(2, 2, added, block), script, ""},
      {"width 4", Pickle(3, 4, added, block), script, ""},
      {"a difference of 0 is raw", Pickle(2, 2, 0, "return 2"), "return 2", ""},
      {"bits 3 to 5 are not read", std::string(1, '\x38') + "x", "x", ""},
      {"version 1", "\x01return", "", "Version 1 is not recognized"},
      {"version 7", "\x47return", "", "Version 7 is not recognized"},
      {"header longer than the asset", Pickle(3, 2, 5, ""), "", "Unexpected data length: 3"},
      {"short decode", Pickle(2, 2, added + 10, block), "", "Expected to decode 3010 bytes but 3000 has been decoded"},
      {"long decode", Pickle(2, 2, added - 10, block), "", "Expected to decode 2990 bytes but 0 has been decoded"},
      {"a claim no block can make", Pickle(3, 4, 0xfffffff0, "ab"), "", "Expected to decode 4294967282 bytes but 0"},
  };
  for (const auto& [name, pickle, expected, error] : cases) {
    SCOPED_TRACE(name);
    if (error.empty()) {
      EXPECT_EQ(Lz4Pickle::Unpack(pickle), expected);
    } else {
      EXPECT_THAT([&] { Lz4Pickle::Unpack(pickle); }, testing::ThrowsMessage<base::Error>(testing::HasSubstr(error)));
    }
  }

  std::string output(10, '\0');
  EXPECT_THAT([&] { Lz4Pickle::UnpackInto(Pickle(2, 2, added, block), output); },
              testing::ThrowsMessage<base::Error>("Output buffer size (10) does not match expected value (3000)"));
}

}  // namespace
}  // namespace shell

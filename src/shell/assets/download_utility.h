// Small helpers of the resumable downloader: MD5 and CRC-32 texts of bytes and files, their checks, numbers read from
// texts, and the file names of scenes and templates.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace shell {

// The standard CRC-32 as a hash that is fed piece by piece; its result is the value, most significant byte first.
class CRC32 {
 public:
  void Initialize() { _value = 0; }
  void HashCore(std::string_view bytes);
  std::array<uint8_t, 4> HashFinal() const;
  uint32_t value() const { return _value; }

 private:
  uint32_t _value = 0;
};

struct Utility {
  // Lower-case hexadecimal.
  static std::string GetMD5Hash(std::string_view text);
  static std::string GetMD5Hash(std::istream& stream);
  // Both checks ignore case.
  static bool VerifyMd5Hash(std::string_view text, std::string_view hash);
  static uint32_t GetCrc(std::string_view bytes);
  // Eight lower-case hexadecimal digits, the most significant first.
  static std::string GetCRC32Hash(std::string_view bytes);
  static std::string GetCRC32Hash(std::istream& stream);
  static bool VerifyCrc32Hash(std::string_view text, std::string_view hash);
};

// 0 for a text that is no number.
struct StringExtension {
  static int32_t IntValue(std::string_view text);
  static uint32_t UIntValue(std::string_view text);
  static int64_t Int64Value(std::string_view text);
};

// The engine's file names of a scene and a template.
struct R {
  static std::string GetScene(std::string_view name) { return std::string(name) + ".scene"; }
  static std::string GetPrefab(std::string_view name) { return std::string(name) + ".prefab"; }
};

}  // namespace shell

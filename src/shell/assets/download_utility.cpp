#include "shell/assets/download_utility.h"

#include <iterator>

#include <fmt/format.h>

#include "base/digest.h"
#include "base/text.h"

namespace shell {
namespace {

constexpr size_t kPiece = 64 * 1024;

std::string ReadAll(std::istream& stream) {
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::string Hex(uint32_t value) { return fmt::format("{:08x}", value); }

template <class Number>
Number NumberOr0(std::string_view text) {
  return base::ParseNumber<Number>(text).value_or(0);
}

}  // namespace

void CRC32::HashCore(std::string_view bytes) { _value = base::Crc32(bytes, _value); }

std::array<uint8_t, 4> CRC32::HashFinal() const {
  return {static_cast<uint8_t>(_value >> 24), static_cast<uint8_t>(_value >> 16), static_cast<uint8_t>(_value >> 8),
          static_cast<uint8_t>(_value)};
}

std::string Utility::GetMD5Hash(std::string_view text) { return base::Md5Hex(text); }

std::string Utility::GetMD5Hash(std::istream& stream) { return base::Md5Hex(ReadAll(stream)); }

bool Utility::VerifyMd5Hash(std::string_view text, std::string_view hash) {
  return GetMD5Hash(text) == base::ToLower(hash);
}

uint32_t Utility::GetCrc(std::string_view bytes) { return base::Crc32(bytes); }

std::string Utility::GetCRC32Hash(std::string_view bytes) { return Hex(GetCrc(bytes)); }

std::string Utility::GetCRC32Hash(std::istream& stream) {
  CRC32 crc;
  std::string piece(kPiece, '\0');
  while (stream.read(piece.data(), static_cast<std::streamsize>(piece.size())) || stream.gcount() > 0) {
    crc.HashCore(std::string_view(piece.data(), static_cast<size_t>(stream.gcount())));
  }
  return Hex(crc.value());
}

bool Utility::VerifyCrc32Hash(std::string_view text, std::string_view hash) {
  return GetCRC32Hash(text) == base::ToLower(hash);
}

int32_t StringExtension::IntValue(std::string_view text) { return NumberOr0<int32_t>(text); }

uint32_t StringExtension::UIntValue(std::string_view text) { return NumberOr0<uint32_t>(text); }

int64_t StringExtension::Int64Value(std::string_view text) { return NumberOr0<int64_t>(text); }

}  // namespace shell

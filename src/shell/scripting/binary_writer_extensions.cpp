#include "shell/scripting/binary_writer_extensions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/error.h"
#include "base/format.h"
#include "base/utf8.h"

namespace shell {
namespace {

void WriteRaw(BinaryWriter& writer, std::string bytes) { writer.WriteBytes(reflect::ByteArray(std::move(bytes))); }

void CheckRange(int64_t index, int64_t count, size_t length) {
  if (index < 0 || count < 0 || static_cast<uint64_t>(index) + static_cast<uint64_t>(count) > length) {
    throw base::Error(base::Format("{0} items from {1} lie outside the {2} given", count, index, length));
  }
}

std::string Utf8Of(int32_t character) {
  std::string text;
  const bool valid = character >= 0 && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
  base::AppendUtf8(text, valid ? static_cast<char32_t>(character) : base::kReplacementCharacter);
  return text;
}

}  // namespace

void BinaryWriterExtentions::WriteBuffer(BinaryWriter& writer, reflect::ByteArray& bytes, int64_t index,
                                         int64_t count) {
  const std::span<char> slice = bytes.Slice(index, count);
  WriteRaw(writer, std::string(slice.begin(), slice.end()));
}

void BinaryWriterExtentions::WriteChar(BinaryWriter& writer, int32_t character) { WriteRaw(writer, Utf8Of(character)); }

void BinaryWriterExtentions::WriteChars(BinaryWriter& writer, const std::vector<int32_t>& characters) {
  WriteChars(writer, characters, 0, static_cast<int64_t>(characters.size()));
}

void BinaryWriterExtentions::WriteChars(BinaryWriter& writer, const std::vector<int32_t>& characters, int64_t index,
                                        int64_t count) {
  CheckRange(index, count, characters.size());
  std::string text;
  for (int64_t at = index; at < index + count; ++at) text += Utf8Of(characters[static_cast<size_t>(at)]);
  WriteRaw(writer, std::move(text));
}

void BinaryWriterExtentions::WriteDecimal(BinaryWriter& writer, double value) {
  // The largest decimal is 2^96 - 1; the decimal type keeps at most 28 digits after the point.
  if (!std::isfinite(value) || std::abs(value) >= 7.9228162514264338e28) {
    throw base::Error(base::Format("{0} is too large or too small for a decimal", value));
  }
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.14e", std::abs(value));  // d.dddddddddddddde±XX: fifteen digits.
  unsigned __int128 mantissa = 0;
  for (const char* at = digits; *at != 'e'; ++at) {
    if (*at != '.') mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
  }
  int scale = 14 - std::atoi(std::strchr(digits, 'e') + 1);
  for (; scale < 0; ++scale) mantissa *= 10;
  for (; scale > 28; --scale) mantissa = (mantissa + 5) / 10;
  for (; scale > 0 && mantissa % 10 == 0; --scale) mantissa /= 10;
  if (mantissa == 0) scale = 0;

  const auto part = [&](int word) { return static_cast<int32_t>(static_cast<uint32_t>(mantissa >> (32 * word))); };
  const uint32_t flags = static_cast<uint32_t>(scale) << 16 | (std::signbit(value) && mantissa != 0 ? 1U << 31 : 0);
  writer.WriteInt32(part(0));
  writer.WriteInt32(part(1));
  writer.WriteInt32(part(2));
  writer.WriteUInt32(flags);
}

void BinaryWriterExtentions::WriteString(BinaryWriter& writer, const std::string& given) {
  const std::string text = base::RepairUtf8(given);
  std::string bytes;
  for (uint64_t length = text.size();; length >>= 7) {
    const auto low = static_cast<uint8_t>(length & 0x7f);
    if (length < 0x80) {
      bytes += static_cast<char>(low);
      break;
    }
    bytes += static_cast<char>(low | 0x80);
  }
  WriteRaw(writer, bytes + text);
}

}  // namespace shell

// One named writer for each kind of value, so that a script need not choose among overloads. Numbers are written
// little-endian in their own width, a boolean as one byte, characters and texts in UTF-8, a text after its byte
// length as a 7-bit variable-length integer, and a decimal in its 16-byte form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/net/memory_stream.h"

namespace shell {

struct BinaryWriterExtentions {
  static void WriteBool(BinaryWriter& writer, bool value) { writer.WriteBoolean(value); }
  static void WriteByte(BinaryWriter& writer, uint8_t value) { writer.WriteByte(value); }
  static void WriteSbyte(BinaryWriter& writer, int8_t value) { writer.WriteSByte(value); }
  static void WriteBuffer(BinaryWriter& writer, const reflect::ByteArray& bytes) { writer.WriteBytes(bytes); }
  static void WriteBuffer(BinaryWriter& writer, reflect::ByteArray& bytes, int64_t index, int64_t count);
  // A character is its code point.
  static void WriteChar(BinaryWriter& writer, int32_t character);
  static void WriteChars(BinaryWriter& writer, const std::vector<int32_t>& characters);
  static void WriteChars(BinaryWriter& writer, const std::vector<int32_t>& characters, int64_t index, int64_t count);
  static void WriteDouble(BinaryWriter& writer, double value) { writer.WriteDouble(value); }
  // Fifteen significant digits of the number, as the decimal type keeps them.
  static void WriteDecimal(BinaryWriter& writer, double value);
  static void WriteShort(BinaryWriter& writer, int16_t value) { writer.WriteInt16(value); }
  static void WriteUShort(BinaryWriter& writer, uint16_t value) { writer.WriteUInt16(value); }
  static void WriteInt(BinaryWriter& writer, int32_t value) { writer.WriteInt32(value); }
  static void WriteUInt(BinaryWriter& writer, uint32_t value) { writer.WriteUInt32(value); }
  static void WriteLong(BinaryWriter& writer, int64_t value) { writer.WriteInt64(value); }
  static void WriteULong(BinaryWriter& writer, uint64_t value) { writer.WriteInt64(static_cast<int64_t>(value)); }
  static void WriteFloat(BinaryWriter& writer, float value) { writer.WriteSingle(value); }
  static void WriteString(BinaryWriter& writer, const std::string& text);
};

}  // namespace shell

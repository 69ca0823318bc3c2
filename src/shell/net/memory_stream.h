// A position over a fixed byte array, and readers and writers of little-endian numbers on top of it. Scripts use them
// to build and read the bodies of frames. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "reflect/byte_array.h"

namespace shell {

class MemoryStream final : public reflect::Object {
 public:
  explicit MemoryStream(std::shared_ptr<reflect::ByteArray> bytes) : _bytes(std::move(bytes)) {}

  int64_t Position() const { return _position; }
  // Anywhere from 0; past the end, reads find nothing and writes fail.
  void SetPosition(int64_t position);
  int64_t Length() const { return static_cast<int64_t>(Bytes().size()); }

  // -1 at the end.
  int ReadByte();
  // Up to `count` bytes into `destination` from `offset`; answers how many there were.
  int64_t Read(reflect::ByteArray& destination, int64_t offset, int64_t count);
  void WriteByte(uint8_t byte);
  void Write(reflect::ByteArray& source, int64_t offset, int64_t count);

  // Exactly `count` bytes, or an error that leaves the position where it was.
  std::span<char> Take(int64_t count);

  // Later use is an error.
  void Close() { _bytes = nullptr; }

 private:
  reflect::ByteArray& Bytes() const;

  std::shared_ptr<reflect::ByteArray> _bytes;
  int64_t _position = 0;
};

class BinaryReader final : public reflect::Object {
 public:
  explicit BinaryReader(std::shared_ptr<MemoryStream> stream) : _stream(std::move(stream)) {}

  bool ReadBoolean();
  uint8_t ReadByte();
  int8_t ReadSByte();
  int16_t ReadInt16();
  uint16_t ReadUInt16();
  int32_t ReadInt32();
  uint32_t ReadUInt32();
  int64_t ReadInt64();
  float ReadSingle();
  double ReadDouble();
  std::shared_ptr<reflect::ByteArray> ReadBytes(int64_t count);

  void Close() { _stream = nullptr; }

 private:
  template <class T>
  T Read();

  std::shared_ptr<MemoryStream> _stream;
};

class BinaryWriter final : public reflect::Object {
 public:
  explicit BinaryWriter(std::shared_ptr<MemoryStream> stream) : _stream(std::move(stream)) {}

  void WriteBoolean(bool value);
  void WriteByte(uint8_t value);
  void WriteSByte(int8_t value);
  void WriteInt16(int16_t value);
  void WriteUInt16(uint16_t value);
  void WriteInt32(int32_t value);
  void WriteUInt32(uint32_t value);
  void WriteInt64(int64_t value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  void WriteBytes(const reflect::ByteArray& bytes);

  void Close() { _stream = nullptr; }

 private:
  template <class T>
  void Write(T value);

  std::shared_ptr<MemoryStream> _stream;
};

}  // namespace shell

/*
 * Moves numbers and byte runs in and out of a fixed array at a moving position. Reads and writes
 * all go through Take, which checks the range, hands out a window into the array itself and
 * advances the position; callers then copy from or into that window. The array never grows here,
 * so a write needs its whole room beforehand. Readers and writers made on one stream share its
 * position.
 */
#include "shell/net/memory_stream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/error.h"
#include "base/format.h"

namespace shell {
namespace {

// Close() on a reader or writer drops its pointer, so later use ends here.
MemoryStream& Open(const std::shared_ptr<MemoryStream>& stream) {
  if (!stream) throw base::Error("the reader or writer is closed");
  return *stream;
}

// Numbers are kept little-endian whatever the machine.
template <class T>
void SwapToLittleEndian(std::span<char, sizeof(T)> bytes) {
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes.begin(), bytes.end());
}

}  // namespace

reflect::ByteArray& MemoryStream::Bytes() const {
  if (!_bytes) throw base::Error("the stream is closed");
  return *_bytes;
}

void MemoryStream::SetPosition(int64_t position) {
  if (position < 0) throw base::Error(base::Format("a stream has no position {0}", position));
  // Called for its check alone: a closed stream refuses a new position too.
  Bytes();
  _position = position;
}

std::span<char> MemoryStream::Take(int64_t count) {
  reflect::ByteArray& bytes = Bytes();
  // The count is compared with what is left, not added to the position, so a huge count cannot
  // overflow. At 8 of 10, a count of 2 passes and 3 throws.
  if (count < 0 || _position > Length() || count > Length() - _position) {
    throw base::Error(
        base::Format("{0} byte(s) at {1} lie beyond the end of a stream of {2}", count, _position, Length()));
  }
  const std::span<char> taken = bytes.Slice(_position, count);
  _position += count;
  return taken;
}

int MemoryStream::ReadByte() {
  if (_position >= Length()) return -1;
  // Unsigned first, so that a byte of 0xFF gives 255 and not the -1 that means the end.
  return static_cast<uint8_t>(Take(1)[0]);
}

int64_t MemoryStream::Read(reflect::ByteArray& destination, int64_t offset, int64_t count) {
  const std::span<char> target = destination.Slice(offset, count);
  const int64_t available = std::clamp<int64_t>(Length() - _position, 0, count);
  const std::span<char> source = Take(available);
  std::copy(source.begin(), source.end(), target.begin());
  return available;
}

void MemoryStream::WriteByte(uint8_t byte) { Take(1)[0] = static_cast<char>(byte); }

void MemoryStream::Write(reflect::ByteArray& source, int64_t offset, int64_t count) {
  const std::span<char> from = source.Slice(offset, count);
  const std::span<char> to = Take(count);
  // The source may be the stream's own array, so the ranges can overlap.
  std::memmove(to.data(), from.data(), from.size());
}

// Copies the bytes out first, so a number may start at any offset. The bytes 01 02 read as int16_t
// give 513 on every machine.
template <class T>
T BinaryReader::Read() {
  const std::span<char> taken = Open(_stream).Take(sizeof(T));
  std::array<char, sizeof(T)> bytes;
  std::copy(taken.begin(), taken.end(), bytes.begin());
  SwapToLittleEndian<T>(bytes);
  return std::bit_cast<T>(bytes);
}

bool BinaryReader::ReadBoolean() { return Read<uint8_t>() != 0; }
uint8_t BinaryReader::ReadByte() { return Read<uint8_t>(); }
int8_t BinaryReader::ReadSByte() { return Read<int8_t>(); }
int16_t BinaryReader::ReadInt16() { return Read<int16_t>(); }
uint16_t BinaryReader::ReadUInt16() { return Read<uint16_t>(); }
int32_t BinaryReader::ReadInt32() { return Read<int32_t>(); }
uint32_t BinaryReader::ReadUInt32() { return Read<uint32_t>(); }
int64_t BinaryReader::ReadInt64() { return Read<int64_t>(); }
float BinaryReader::ReadSingle() { return Read<float>(); }
double BinaryReader::ReadDouble() { return Read<double>(); }

std::shared_ptr<reflect::ByteArray> BinaryReader::ReadBytes(int64_t count) {
  MemoryStream& stream = Open(_stream);
  if (count < 0) throw base::Error(base::Format("cannot read {0} byte(s)", count));
  // Unlike the number reads, a short stream is no error: with 3 bytes left, a count of 8 gives 3.
  const std::span<char> taken = stream.Take(std::clamp<int64_t>(stream.Length() - stream.Position(), 0, count));
  return std::make_shared<reflect::ByteArray>(std::string(taken.begin(), taken.end()));
}

// T follows from the argument, so the parameter type of each method below fixes how many bytes it
// writes.
template <class T>
void BinaryWriter::Write(T value) {
  auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
  SwapToLittleEndian<T>(bytes);
  const std::span<char> target = Open(_stream).Take(sizeof(T));
  std::copy(bytes.begin(), bytes.end(), target.begin());
}

void BinaryWriter::WriteBoolean(bool value) { Write<uint8_t>(value ? 1 : 0); }
void BinaryWriter::WriteByte(uint8_t value) { Write(value); }
void BinaryWriter::WriteSByte(int8_t value) { Write(value); }
void BinaryWriter::WriteInt16(int16_t value) { Write(value); }
void BinaryWriter::WriteUInt16(uint16_t value) { Write(value); }
void BinaryWriter::WriteInt32(int32_t value) { Write(value); }
void BinaryWriter::WriteUInt32(uint32_t value) { Write(value); }
void BinaryWriter::WriteInt64(int64_t value) { Write(value); }
void BinaryWriter::WriteSingle(float value) { Write(value); }
void BinaryWriter::WriteDouble(double value) { Write(value); }

// Writes the contents with no length before them; the reading side must learn the count another
// way.
void BinaryWriter::WriteBytes(const reflect::ByteArray& bytes) {
  const std::string_view view = bytes.view();
  const std::span<char> target = Open(_stream).Take(static_cast<int64_t>(view.size()));
  std::memmove(target.data(), view.data(), view.size());
}

}  // namespace shell

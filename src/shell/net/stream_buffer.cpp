/*
 * Wraps one fixed block of bytes and hands out a stream, a reader and a writer that all work on
 * it. The reader and the writer sit on the same stream and so share its position: after writing a
 * frame, call ResetStream before reading it back. The two flags are checked when an accessor is
 * called; objects already handed out are not touched when the flags change. After Dispose the
 * storage is gone, and the calls that need it throw.
 */
#include "shell/net/stream_buffer.h"

#include <cstring>

#include "base/error.h"
#include "shell/net/stream_buffer_pool.h"

namespace shell {

StreamBuffer::StreamBuffer(int bufferSize, bool canWrite, bool canRead) {
  if (bufferSize < 1) throw base::Error("expectedSize must > 0!");
  mBuffer = std::make_shared<reflect::ByteArray>(bufferSize);
  // The storage has to exist by now, because SetOperate looks at size().
  SetOperate(canWrite, canRead);
}

void StreamBuffer::SetOperate(bool canWrite, bool canRead) {
  if (!canWrite && size() < 1) throw base::Error("bufferSize must > 0 when can not write");
  _canWrite = canWrite;
  _canRead = canRead;
}

reflect::ByteArray& StreamBuffer::Storage() const {
  if (!mBuffer) throw base::Error("the stream buffer is disposed");
  return *mBuffer;
}

const std::shared_ptr<MemoryStream>& StreamBuffer::memStream() {
  if (!_canRead && !_canWrite) throw base::Error("The stream buffer can not read and can not write!");
  if (!mMemStream) mMemStream = std::make_shared<MemoryStream>(Share(Storage()));
  return mMemStream;
}

const std::shared_ptr<BinaryReader>& StreamBuffer::binaryReader() {
  if (!_canRead) throw base::Error("The stream buffer can not read!");
  if (!mBinaryReader) mBinaryReader = std::make_shared<BinaryReader>(memStream());
  return mBinaryReader;
}

const std::shared_ptr<BinaryWriter>& StreamBuffer::binaryWriter() {
  if (!_canWrite) throw base::Error("The stream buffer can not write!");
  if (!mBinaryWriter) mBinaryWriter = std::make_shared<BinaryWriter>(memStream());
  return mBinaryWriter;
}

void StreamBuffer::ClearBuffer() {
  reflect::ByteArray& storage = Storage();
  std::memset(storage.data(), 0, storage.size());
}

void StreamBuffer::CopyFrom(reflect::ByteArray& source, int64_t sourceOffset, int64_t bufferOffset, int64_t count) {
  const std::span<char> from = source.Slice(sourceOffset, count);
  // memmove, because the source may be this buffer's own storage, as GetBuffer hands it out, and
  // the two ranges may then overlap.
  std::memmove(Storage().Slice(bufferOffset, count).data(), from.data(), from.size());
}

void StreamBuffer::CopyTo(reflect::ByteArray& destination, int64_t bufferOffset, int64_t destinationOffset,
                          int64_t count) {
  const std::span<char> from = Storage().Slice(bufferOffset, count);
  std::memmove(destination.Slice(destinationOffset, count).data(), from.data(), from.size());
}

const Bytes& StreamBuffer::GetBuffer() {
  // Called only for its throw, so that a disposed buffer is reported instead of a null array being
  // returned.
  Storage();
  return mBuffer;
}

Bytes StreamBuffer::ToArray() { return StreamBufferPool::GetBuffer(*this); }

Bytes StreamBuffer::ToArray(int start, int length) { return StreamBufferPool::GetBuffer(*this, start, length); }

void StreamBuffer::Dispose() {
  if (mBinaryReader) mBinaryReader->Close();
  if (mBinaryWriter) mBinaryWriter->Close();
  if (mMemStream) mMemStream->Close();
  mBinaryReader = nullptr;
  mBinaryWriter = nullptr;
  mMemStream = nullptr;
  // From here on size() is 0, which makes RecycleStream pass the buffer over.
  mBuffer = nullptr;
}

void StreamBuffer::Rewind() {
  ClearBuffer();
  // Goes to the stream directly: ResetStream would create a missing stream, and would throw when
  // both flags are off.
  if (mMemStream) mMemStream->SetPosition(0);
}

}  // namespace shell

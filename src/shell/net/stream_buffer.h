// A fixed byte array with a stream, a reader and a writer over it, made when first asked for. The receive buffer of a
// connection is one; scripts use them to build and read frames. Pooled by `StreamBufferPool`.
#pragma once

#include <memory>

#include "shell/net/memory_stream.h"
#include "shell/net/message_queue.h"

namespace shell {

class StreamBuffer final : public reflect::Object {
 public:
  // Throws for a size below 1.
  StreamBuffer(int bufferSize, bool canWrite, bool canRead);

  // A buffer that may not be written must not be empty.
  void SetOperate(bool canWrite, bool canRead);

  // 0 once disposed.
  int size() const { return mBuffer ? static_cast<int>(mBuffer->size()) : 0; }
  bool canWrite() const { return _canWrite; }
  bool canRead() const { return _canRead; }

  // Each throws when the flags forbid it.
  const std::shared_ptr<MemoryStream>& memStream();
  const std::shared_ptr<BinaryReader>& binaryReader();
  const std::shared_ptr<BinaryWriter>& binaryWriter();

  void ResetStream() { memStream()->SetPosition(0); }
  int64_t Position() { return memStream()->Position(); }
  void SetPosition(int64_t position) { memStream()->SetPosition(position); }

  void ClearBuffer();
  void CopyFrom(reflect::ByteArray& source, int64_t sourceOffset, int64_t bufferOffset, int64_t count);
  void CopyTo(reflect::ByteArray& destination, int64_t bufferOffset, int64_t destinationOffset, int64_t count);

  // The storage itself.
  const Bytes& GetBuffer();
  // Pooled copies of the whole buffer, or of `length` bytes from `start`.
  Bytes ToArray();
  Bytes ToArray(int start, int length);

  // Forgets the storage, and closes the stream, the reader and the writer.
  void Dispose();

 private:
  friend class StreamBufferPool;

  reflect::ByteArray& Storage() const;
  // For the pool: zeros, and the stream back at the start.
  void Rewind();

  Bytes mBuffer;
  std::shared_ptr<MemoryStream> mMemStream;
  std::shared_ptr<BinaryReader> mBinaryReader;
  std::shared_ptr<BinaryWriter> mBinaryWriter;
  bool _canWrite = false;
  bool _canRead = false;
};

}  // namespace shell

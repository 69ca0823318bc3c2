// The pool of byte arrays and stream buffers that the connections and the scripts share, each kept by its exact
// length. Everything it hands out is zero-filled. Safe from any thread; it lives as long as the player.
#pragma once

#include "shell/net/stream_buffer.h"

namespace shell {

class StreamBufferPool {
 public:
  // More byte arrays than this are not kept.
  static constexpr int BUFFER_POOL_SIZE = 500;

  // These four throw for a size below 1.
  static std::shared_ptr<StreamBuffer> GetStream(int expectedSize, bool canWrite, bool canRead);
  static Bytes GetBuffer(int expectedSize);
  // A copy of the whole storage, or of `length` bytes from `start`.
  static Bytes GetBuffer(StreamBuffer& streamBuffer);
  static Bytes GetBuffer(StreamBuffer& streamBuffer, int start, int length);

  // Whoever hands something back must not use it again: it is zeroed and given to the next taker.
  static void RecycleStream(const std::shared_ptr<StreamBuffer>& streamBuffer);
  static void RecycleBuffer(Bytes array);

  // Null for null; an empty array for an empty one; else a pooled copy.
  static Bytes DeepCopy(const Bytes& array);

  // How many are pooled now.
  static int streamCount();
  static int bufferCount();

 private:
  struct Pools;
};

}  // namespace shell

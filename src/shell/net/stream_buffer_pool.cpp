/*
 * Keeps used byte arrays and stream buffers in queues by exact length and hands them out again,
 * making a new one when no match waits. Contents are zeroed on the way in, so taking one costs no
 * clearing. Stream buffers and plain arrays have separate maps, locks and counts, held together in
 * one Pools object that engine::Slot provides. Copies taken out of a stream buffer are plain
 * arrays and come from the array pool.
 */
#include "shell/net/stream_buffer_pool.h"

#include <atomic>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "base/error.h"
#include "engine/system/slots.h"

namespace shell {

struct StreamBufferPool::Pools {
  std::mutex streamMutex;
  std::map<int, std::deque<std::shared_ptr<StreamBuffer>>> streamPool;
  std::atomic<int> streamCount = 0;

  std::mutex bufferMutex;
  std::map<size_t, std::deque<Bytes>> bufferPool;
  // Atomic, because bufferCount() and the check in RecycleBuffer read it without the lock.
  std::atomic<int> bufferCount = 0;
};

namespace {

void CheckSize(int expectedSize) {
  if (expectedSize < 1) throw base::Error("expectedSize must > 0!");
}

// The oldest of that length, or null.
template <class Pool, class Key>
auto TakeOldest(Pool& pool, const Key& key, std::atomic<int>& count) -> typename Pool::mapped_type::value_type {
  const auto found = pool.find(key);
  // A queue that has run empty stays in the map, so finding the key does not mean that something
  // waits there.
  if (found == pool.end() || found->second.empty()) return nullptr;
  auto oldest = std::move(found->second.front());
  found->second.pop_front();
  --count;
  return oldest;
}

}  // namespace

std::shared_ptr<StreamBuffer> StreamBufferPool::GetStream(int expectedSize, bool canWrite, bool canRead) {
  CheckSize(expectedSize);
  Pools& pools = engine::Slot<Pools>();
  {
    const std::lock_guard lock(pools.streamMutex);
    if (auto pooled = TakeOldest(pools.streamPool, expectedSize, pools.streamCount)) {
      // A pooled stream buffer still has the flags of its last user, so both are set anew before
      // it leaves.
      pooled->SetOperate(canWrite, canRead);
      return pooled;
    }
  }
  return std::make_shared<StreamBuffer>(expectedSize, canWrite, canRead);
}

void StreamBufferPool::RecycleStream(const std::shared_ptr<StreamBuffer>& streamBuffer) {
  // A size of 0 means that the buffer was disposed and has no storage left to lend.
  if (!streamBuffer || streamBuffer->size() == 0) return;
  Pools& pools = engine::Slot<Pools>();
  const std::lock_guard lock(pools.streamMutex);
  streamBuffer->Rewind();
  ++pools.streamCount;
  pools.streamPool[streamBuffer->size()].push_back(streamBuffer);
}

Bytes StreamBufferPool::GetBuffer(int expectedSize) {
  CheckSize(expectedSize);
  Pools& pools = engine::Slot<Pools>();
  {
    const std::lock_guard lock(pools.bufferMutex);
    if (Bytes pooled = TakeOldest(pools.bufferPool, static_cast<size_t>(expectedSize), pools.bufferCount)) {
      return pooled;
    }
  }
  return std::make_shared<reflect::ByteArray>(expectedSize);
}

Bytes StreamBufferPool::GetBuffer(StreamBuffer& streamBuffer) {
  return GetBuffer(streamBuffer, 0, streamBuffer.size());
}

Bytes StreamBufferPool::GetBuffer(StreamBuffer& streamBuffer, int start, int length) {
  // The storage is asked for first, so a disposed source throws before an array is taken out of
  // the pool.
  const std::span<char> source = streamBuffer.Storage().Slice(start, length);
  Bytes copy = GetBuffer(length);
  std::memcpy(copy->data(), source.data(), source.size());
  return copy;
}

void StreamBufferPool::RecycleBuffer(Bytes array) {
  if (!array || array->size() == 0) return;
  Pools& pools = engine::Slot<Pools>();
  if (pools.bufferCount > BUFFER_POOL_SIZE) return;
  // Done before taking the lock: the array is not in the pool yet, and other threads need not wait
  // for the clearing.
  std::memset(array->data(), 0, array->size());
  const std::lock_guard lock(pools.bufferMutex);
  ++pools.bufferCount;
  pools.bufferPool[array->size()].push_back(std::move(array));
}

Bytes StreamBufferPool::DeepCopy(const Bytes& array) {
  if (!array) return nullptr;
  // GetBuffer would throw for a length of 0, so an empty array is answered with a new empty one.
  if (array->size() == 0) return std::make_shared<reflect::ByteArray>(0);
  Bytes copy = GetBuffer(static_cast<int>(array->size()));
  std::memcpy(copy->data(), array->data(), array->size());
  return copy;
}

int StreamBufferPool::streamCount() { return engine::Slot<Pools>().streamCount; }

int StreamBufferPool::bufferCount() { return engine::Slot<Pools>().bufferCount; }

}  // namespace shell

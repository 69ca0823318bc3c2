/*
 * Keeps arrays in arrival order, each operation taking the mutex for itself. That mutex is not
 * recursive, so a caller holding Lock() must work on GetMsgList() directly or it deadlocks. An
 * answer from Size or Empty may be outdated by the next call if another thread uses the queue.
 */
#include "shell/net/message_queue.h"

#include <utility>

#include "shell/net/stream_buffer_pool.h"

namespace shell {

MessageQueue::MessageQueue(int capacity) { mMessageList.reserve(capacity); }

void MessageQueue::Add(Bytes array) {
  const std::lock_guard lock(mMutex);
  mMessageList.push_back(std::move(array));
}

void MessageQueue::MoveTo(ByteList& list) {
  const std::lock_guard lock(mMutex);
  list.insert(list.end(), std::make_move_iterator(mMessageList.begin()), std::make_move_iterator(mMessageList.end()));
  mMessageList.clear();
}

bool MessageQueue::Empty() {
  const std::lock_guard lock(mMutex);
  return mMessageList.empty();
}

int MessageQueue::RemoveByIndex(int index) {
  const std::lock_guard lock(mMutex);
  if (index >= 0 && index < static_cast<int>(mMessageList.size())) mMessageList.erase(mMessageList.begin() + index);
  return static_cast<int>(mMessageList.size());
}

Bytes MessageQueue::GetMsgAtIndex(int index) {
  const std::lock_guard lock(mMutex);
  return index >= 0 && index < static_cast<int>(mMessageList.size()) ? mMessageList[index] : nullptr;
}

int MessageQueue::Size() {
  const std::lock_guard lock(mMutex);
  return static_cast<int>(mMessageList.size());
}

void MessageQueue::Dispose() {
  ByteList held;
  {
    const std::lock_guard lock(mMutex);
    if (std::exchange(disposedValue, true)) return;
    // Swapped out so that the pool is called with the queue's lock released.
    held.swap(mMessageList);
  }
  for (Bytes& array : held) StreamBufferPool::RecycleBuffer(std::move(array));
}

}  // namespace shell

// A lock-guarded list of byte arrays that one thread fills and another drains. Safe from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "reflect/byte_array.h"

namespace shell {

using Bytes = std::shared_ptr<reflect::ByteArray>;
using ByteList = std::vector<Bytes>;

class IMessageQueue {
 public:
  virtual ~IMessageQueue() = default;

  virtual void Add(Bytes array) = 0;
  // Appends all held arrays to `list`, in order, and empties the queue, in one step.
  virtual void MoveTo(ByteList& list) = 0;
  virtual bool Empty() = 0;
  // The inner list itself: read or change it only while holding `Lock()`.
  virtual ByteList& GetMsgList() = 0;
  // Answers the count afterwards; an index outside the list removes nothing.
  virtual int RemoveByIndex(int index) = 0;
  // Null for an index outside the list.
  virtual Bytes GetMsgAtIndex(int index) = 0;
  virtual int Size() = 0;
};

class MessageQueue final : public IMessageQueue {
 public:
  explicit MessageQueue(int capacity);
  MessageQueue(const MessageQueue&) = delete;
  ~MessageQueue() override = default;

  void Add(Bytes array) override;
  void MoveTo(ByteList& list) override;
  bool Empty() override;
  ByteList& GetMsgList() override { return mMessageList; }
  int RemoveByIndex(int index) override;
  Bytes GetMsgAtIndex(int index) override;
  int Size() override;

  // The first call hands every held array back to the byte pool; later calls do nothing. The queue stays usable.
  void Dispose();

  std::unique_lock<std::mutex> Lock() { return std::unique_lock(mMutex); }

 private:
  std::mutex mMutex;
  ByteList mMessageList;
  bool disposedValue = false;
};

}  // namespace shell

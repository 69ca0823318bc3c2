/*
 * Moves length-prefixed frames over one socket and watches for silence. DoConnect resolves the
 * host, connects and starts the send state afresh. Received bytes gather in the receive buffer
 * until OnMsgRead can split whole frames off and queue their bodies. OnMsgWrite sends the head of
 * the send queue piece by piece, with mCurrentOffset carrying the progress from pass to pass, and
 * KeepAlive adds its heartbeats to that same queue. Where both locks are needed, the send queue's
 * is taken before mMutex.
 */
#include "shell/net/tcp_network.h"

#include <cstring>
#include <random>

#include "base/format.h"
#include "shell/net/frame_splitter.h"
#include "shell/net/stream_buffer_pool.h"

namespace shell {
namespace {

constexpr std::chrono::milliseconds kConnectWait{5000};
constexpr int kPoorNetworkAfter = 2;  // Heartbeats unanswered before each further one is reported.

// Needs at least one address: the upper bound is inclusive, and size() - 1 would wrap around for
// an empty list. Resolve sees to that by throwing. The result refers into the vector, which must
// outlive it.
const SocketAddress& PickAtRandom(const std::vector<SocketAddress>& addresses) {
  thread_local std::mt19937 random(std::random_device{}());
  return addresses[std::uniform_int_distribution<size_t>(0, addresses.size() - 1)(random)];
}

}  // namespace

void RkTcpNetwork::Dispose() {
  mSendMsgQueue.Dispose();
  RkNetworkBase::Dispose();
}

void RkTcpNetwork::StartAllThread() {
  ResetSendState();
  RkNetworkBase::StartAllThread();
}

void RkTcpNetwork::StopAllThread() {
  RkNetworkBase::StopAllThread();
  mSendMsgQueue.Dispose();
}

void RkTcpNetwork::SendMessage(const Bytes& frame) {
  if (frame) mSendMsgQueue.Add(frame);
}

void RkTcpNetwork::SetDynaKey(const std::optional<std::string>& key, int step) {
  const std::lock_guard lock(mMutex);
  mScrambleKey.bytes = key;
  if (step != 0) mScrambleKey.step = step;
}

// A countDown of 1 makes KeepAlive give up at the first silence, before any heartbeat is sent.
void RkTcpNetwork::SetTickParam(int countDown, int tickIntervalTime) {
  const std::lock_guard lock(mMutex);
  gTickConut = countDown;
  gTickTime = tickIntervalTime;
}

void RkTcpNetwork::SetTickMsgCopy(const Bytes& frame) {
  // A copy of its own, so that the script may go on using its array while the worker reads this one.
  Bytes copy = StreamBufferPool::DeepCopy(frame);
  const std::lock_guard lock(mMutex);
  mTickMsgCopy = std::move(copy);
}

void RkTcpNetwork::SetGamePaused(bool paused) {
  const std::lock_guard lock(mMutex);
  mGamePaused = paused;
}

void RkTcpNetwork::CloseByManul() {
  const std::lock_guard lock(mMutex);
  mRunning = false;
}

bool RkTcpNetwork::DoConnect() {
  mStatus = SOCKSTAT::CONNECTING;
  std::shared_ptr<TcpSocket> socket;
  try {
    std::string host;
    int port = 0;
    {
      const std::lock_guard lock(mMutex);
      host = mIp;
      port = mPort;
    }
    const std::vector<SocketAddress> addresses = TcpSocket::Resolve(host, port);
    const SocketAddress& address = PickAtRandom(addresses);
    socket = std::make_shared<TcpSocket>(address);
    {
      const std::lock_guard lock(mMutex);
      mClientSocket = socket;
    }
    // Runs without the lock, because it may wait 5 seconds, and setters that need mMutex would
    // stall for as long.
    socket->Connect(address, kConnectWait);
    // Before the status says connected: a frame that a script sends as soon as it does must not be cleared away.
    ResetSendState();
    OnConnected();
    return true;
  } catch (const std::exception&) {
    // The socket is still null when resolving or creating it failed. Every failure ends in
    // OUTOFTIMECLOSED, not only a timeout, and no second address is tried.
    if (socket) socket->Close();
    mStatus = SOCKSTAT::OUTOFTIMECLOSED;
    return false;
  }
}

void RkTcpNetwork::OnMsgRead() {
  mCurrentTime = Now();
  mTickTime = 0;
  ScrambleKey key;
  {
    const std::lock_guard lock(mMutex);
    key = mScrambleKey;
  }

  char* const buffer = receiveStreamBuffer->GetBuffer()->data();
  const FrameSplit split = SplitFrames({buffer, static_cast<size_t>(bufferCurLen)}, [&](size_t start, size_t length) {
    TakeBody(static_cast<int>(start), static_cast<int>(length), key);
  });

  // What was taken leaves the buffer at once, so that no body is queued twice.
  if (split.used > 0) {
    bufferCurLen -= static_cast<int>(split.used);
    // With 30 bytes held and one whole frame of 4 + 18, used is 22, and the last 8 bytes move to
    // the front, where their frame can be completed.
    std::memmove(buffer, buffer + split.used, bufferCurLen);
  }
  // Thrown last, after the bodies ahead of the bad header have been queued and their bytes
  // removed.
  if (split.negative) {
    throw base::Error(base::Format("Receive from server a frame of negative length:{0}", *split.negative));
  }
}

void RkTcpNetwork::TakeBody(int start, int length, const ScrambleKey& key) {
  try {
    Bytes body = StreamBufferPool::GetBuffer(*receiveStreamBuffer, start, length);
    Scramble({body->data(), body->size()}, 0, key);
    mReceiveMsgQueue.Add(std::move(body));
  } catch (const std::exception& error) {
    LogFromWorker(base::Format("Tcp receive package err : {0}\n {1}", error.what(), base::StackTraceOf(error)));
  }
}

int RkTcpNetwork::OnMsgWrite() {
  const std::shared_ptr<TcpSocket> socket = ClientSocket();
  if (!socket || !socket->Connected()) return static_cast<int>(SocketStatus::SocketIsNoConnected);

  const std::unique_lock queueLock = mSendMsgQueue.Lock();
  const std::lock_guard lock(mMutex);
  ByteList& frames = mSendMsgQueue.GetMsgList();
  if (frames.empty()) return 0;
  try {
    reflect::ByteArray& frame = *frames.front();
    const auto length = static_cast<int64_t>(frame.size());
    // A frame of 1200 bytes leaves as 512, 512 and 176 when the socket takes each piece whole.
    const int64_t count = std::min<int64_t>(kMaxBytesPerPass, length - mCurrentOffset);
    std::array<char, kMaxBytesPerPass> chunk;
    const std::span<char> piece(chunk.data(), count);
    // Only this copy is scrambled. The queued frame stays as it was, so bytes that the socket did
    // not take can be cut and scrambled again from the same offset in the next pass.
    std::memcpy(piece.data(), frame.Slice(mCurrentOffset, count).data(), count);
    Scramble(piece, mCurrentOffset, length, kFrameHeaderSize, mScrambleKey);

    const TcpSocket::Transfer sent = socket->Send(piece);
    if (sent.error != 0) return static_cast<int>(SocketStatus::SocketWriteErrorCode);
    // A blocked send has a count of 0 and no error, so the offset stays put and the pass still
    // answers 0.
    mCurrentOffset += static_cast<int>(sent.count);
    if (mCurrentOffset >= length) {
      StreamBufferPool::RecycleBuffer(std::move(frames.front()));
      frames.erase(frames.begin());
      mCurrentOffset = 0;
    }
    return 0;
  } catch (const ObjectDisposedError& error) {
    return FailSend(SocketStatus::SocketWriteException_1, error);
  } catch (const std::exception& error) {
    return FailSend(SocketStatus::SocketWriteException_2, error);
  }
}

// OnMsgWrite calls this with both locks held, hence ResetSendStateLocked. A half-sent frame is
// dropped along with the rest of the queue.
int RkTcpNetwork::FailSend(SocketStatus code, const std::exception& error) {
  AddNetworkEvt(EventKind::Closed, static_cast<int>(code), error.what());
  mStatus = SOCKSTAT::CLOSED;
  ResetSendStateLocked();
  return static_cast<int>(code);
}

// With the default 6 and 3000, heartbeats go out after about 3, 6, 9, 12 and 15 seconds without
// data, and the check at 18 seconds answers false. From the third silence on a warning is raised,
// carrying 2, 3, 4 and then 5.
bool RkTcpNetwork::KeepAlive() {
  Bytes heartbeat;
  int limit = 0;
  {
    const std::lock_guard lock(mMutex);
    if (!mTickMsgCopy || Now() - mCurrentTime < gTickTime / 1000.0) return true;
    heartbeat = mTickMsgCopy;
    limit = gTickConut;
  }
  if (mTickTime >= kPoorNetworkAfter) AddNetworkEvt(EventKind::PoorNetWarning, mTickTime, "tick msg");
  if (++mTickTime >= limit) return false;
  // Starts the next silence. Without it, each following pass would add another heartbeat at once.
  mCurrentTime = Now();
  // A copy, because OnMsgWrite recycles what it has sent, and the zeroing there would wipe the
  // frame kept in mTickMsgCopy.
  mSendMsgQueue.Add(StreamBufferPool::DeepCopy(heartbeat));
  return true;
}

void RkTcpNetwork::ResetSendState() {
  const std::unique_lock queueLock = mSendMsgQueue.Lock();
  ResetSendStateLocked();
}

void RkTcpNetwork::ResetSendStateLocked() {
  mTickTime = 0;
  mCurrentOffset = 0;
  mCurrentTime = Now();
  mSendMsgQueue.GetMsgList().clear();
}

}  // namespace shell

/*
 * Runs a connection's worker and brings its results to the main thread. StartAllThread launches
 * Work, which repeats LoopStep: connect if asked, wait on the socket, let the subclass write, then
 * add received bytes to one buffer for OnMsgRead. A nonzero code or an exception ends the loop,
 * and OnThreadEnd releases the buffer and socket. Bodies and events wait in their queues until
 * UpdateNetwork runs the handlers.
 */
#include "shell/net/network_base.h"

#include "base/format.h"
#include "engine/system/main_thread.h"
#include "engine/system/player.h"
#include "shell/core/logger.h"
#include "shell/net/stream_buffer_pool.h"

namespace shell {
namespace {

constexpr std::chrono::microseconds kSocketWait{9000};
constexpr std::chrono::milliseconds kSocketTimeout{3000};
constexpr double kDeliveryBudget = 0.050;  // Seconds of bodies per connection and frame.

}  // namespace

RkNetworkBase::RkNetworkBase(int maxBytesOnceSent, int maxReceiveBuffer)
    : mMaxBytesOnceSent(maxBytesOnceSent),
      mMaxReceiveBuffer(maxReceiveBuffer),
      mClock(engine::Player::Current().clock()) {}

void RkNetworkBase::Dispose() {
  // Raised first: from here StartAllThread launches nothing and UpdatePacket starts no further
  // body.
  mDisposed = true;
  Close();
  StopAllThread();  // Close() does nothing before the worker has a socket.
}

void RkNetworkBase::SetHostPort(const std::string& ip, int port) {
  const std::lock_guard lock(mMutex);
  mIp = ip;
  mPort = port;
}

void RkNetworkBase::Connect() {
  Close();
  // Set after Close, since an ending worker writes CLOSED, and before the start, since LoopStep
  // connects only in this state.
  mStatus = SOCKSTAT::READYFORCONNECT;
  StartAllThread();
}

void RkNetworkBase::SetDynaKey(const std::optional<std::string>& key) {
  const std::lock_guard lock(mMutex);
  mScrambleKey.bytes = key;
}

std::shared_ptr<TcpSocket> RkNetworkBase::ClientSocket() const {
  const std::lock_guard lock(mMutex);
  // The copy keeps the socket object alive for the caller even if OnThreadEnd lets go of it
  // meanwhile.
  return mClientSocket;
}

void RkNetworkBase::StartAllThread() {
  if (mDisposed || mSubThread.joinable()) return;
  // Set here and not by the worker, so that a stop that follows at once is not lost.
  mRunning = true;
  mGamePaused = false;
  mSubThread = std::thread([this] { Work(); });
}

void RkNetworkBase::StopAllThread() {
  mReceiveMsgQueue.Dispose();
  EndWorker();
}

// The join lasts until the worker finishes its current step. Not for the worker itself: a thread
// cannot join itself.
void RkNetworkBase::EndWorker() {
  if (!mSubThread.joinable()) return;
  mRunning = false;
  mSubThread.join();
}

void RkNetworkBase::Close() {
  if (!ClientSocket()) return;
  mStatus = SOCKSTAT::CLOSED;
  try {
    DoClose();
  } catch (const std::exception& exception) {
    AddNetworkEvt(EventKind::Closed, static_cast<int>(SocketStatus::SocketReadErrorExcept_4), exception.what());
  }
}

// Events go out even when the time budget cuts the bodies short, so a Closed event can arrive
// before bodies received ahead of it.
void RkNetworkBase::UpdateNetwork() {
  UpdatePacket();
  UpdateEvt();
}

void RkNetworkBase::SendMessage(const Bytes&) {}

RkNetworkBase::Handler RkNetworkBase::GetHandler(EventKind kind) const {
  const std::lock_guard lock(mNetworkEvtLock);
  return mHandlers[static_cast<size_t>(kind)];
}

void RkNetworkBase::SetHandler(EventKind kind, Handler handler) {
  const std::lock_guard lock(mNetworkEvtLock);
  // The old handler leaves in the parameter, which outlives the lock, so its destructor runs with
  // the lock released.
  std::swap(mHandlers[static_cast<size_t>(kind)], handler);
}

void RkNetworkBase::OnConnected() {
  mStatus = SOCKSTAT::CONNECTED;
  AddNetworkEvt(EventKind::Connect, static_cast<int>(SocketStatus::SocketOk), "Connect successfully");
  if (const auto socket = ClientSocket()) socket->SetOptions(kSocketTimeout);
}

void RkNetworkBase::OnThreadEnd(int code) {
  StreamBufferPool::RecycleStream(std::exchange(receiveStreamBuffer, nullptr));
  std::shared_ptr<TcpSocket> socket;
  {
    const std::lock_guard lock(mMutex);
    socket = std::exchange(mClientSocket, nullptr);
  }
  if (socket) socket->Close();
  mStatus = SOCKSTAT::CLOSED;
  // After a failure that queued its own Closed event, this is a second one with the same code.
  AddNetworkEvt(EventKind::Closed, code, "thread end");
}

void RkNetworkBase::AddNetworkEvt(EventKind kind, int result, std::string msg) {
  const std::lock_guard lock(mNetworkEvtLock);
  const Handler& handler = mHandlers[static_cast<size_t>(kind)];
  if (handler) mNetworkEvtList.push_back({this, result, std::move(msg), handler});
}

void RkNetworkBase::LogFromWorker(std::string text) {
  engine::MainThread::Post([text = std::move(text)] { Logger::LogError(text); });
}

void RkNetworkBase::Work() {
  int code = static_cast<int>(SocketStatus::SocketOk);
  try {
    receiveStreamBuffer = StreamBufferPool::GetStream(mMaxReceiveBuffer, false, true);
    bufferCurLen = 0;
    while (mRunning) {
      // A paused worker leaves the socket alone but still sees a stop at its next look at
      // mRunning.
      if (mGamePaused) {
        std::this_thread::sleep_for(kPause);
        continue;
      }
      code = LoopStep();
      if (code != 0) break;
      if (!KeepAlive()) {
        code = static_cast<int>(SocketStatus::SocketIsNoConnected);
        break;
      }
    }
  } catch (const std::exception& exception) {
    code = static_cast<int>(SocketStatus::SocketReadErrorExcept_4);
    AddNetworkEvt(EventKind::Closed, code, exception.what());
  }
  // Outside the try, so it runs after either ending. An exception leaving it would end the
  // process.
  OnThreadEnd(code);
}

int RkNetworkBase::LoopStep() {
  // A successful DoConnect must move the status on, as OnConnected does, or the next pass connects
  // again.
  if (mStatus == SOCKSTAT::READYFORCONNECT && !DoConnect()) {
    return static_cast<int>(SocketStatus::SocketConnectOutOfTime);
  }
  const std::shared_ptr<TcpSocket> socket = ClientSocket();
  // Looked at again because a stop may come during DoConnect.
  if (!mRunning || !socket) return static_cast<int>(SocketStatus::SocketNULLPointError);

  int code = 0;
  try {
    const TcpSocket::Readiness ready = socket->Wait(kSocketWait);
    if (ready.writable) {
      code = OnMsgWrite();
      if (code != 0) return code;
    }
    // Comes before the failure test, so bytes that arrived along with a failure are still taken.
    if (ready.readable) Receive(*socket);
    if (ready.failed) throw base::Error("Select errorlist :1");
    std::this_thread::sleep_for(kPause);
    return 0;
  } catch (const ObjectDisposedError& error) {
    code = static_cast<int>(SocketStatus::SocketReadErrorExcept_3);
    AddNetworkEvt(EventKind::Closed, code, error.what());
  } catch (const std::exception& error) {
    code = static_cast<int>(SocketStatus::SocketReadErrorExcept_4);
    AddNetworkEvt(EventKind::Closed, code, error.what());
  }
  return code;
}

void RkNetworkBase::Receive(TcpSocket& socket) {
  reflect::ByteArray& buffer = *receiveStreamBuffer->GetBuffer();
  const auto size = static_cast<int>(buffer.size());
  // New bytes go behind those kept from earlier passes: with 40 of 100 held, up to 60 fit.
  const TcpSocket::Transfer received = socket.Receive(buffer.Slice(bufferCurLen, size - bufferCurLen));
  if (received.blocked) return;
  if (received.error != 0) {
    throw ObjectDisposedError(
        "DisposeEX", "receive from server  error_code,closed it error_code :" + TcpSocket::ErrorName(received.error));
  }
  if (received.count == 0) throw ObjectDisposedError("DisposeEX", "receive from server 0 bytes,closed it");
  bufferCurLen += static_cast<int>(received.count);
  // OnMsgRead must lower bufferCurLen by what it consumes. A buffer still full afterwards could
  // take no more, and an empty receive would look like the peer closing.
  OnMsgRead();
  if (bufferCurLen == size) throw base::Error(base::Format("Receive from sever no enough buff size:{0}", bufferCurLen));
}

void RkNetworkBase::UpdatePacket() {
  const double start = Now();
  // Refilled only when empty, so leftovers from an earlier frame go before newer bodies.
  if (mTempMsgList.empty()) mReceiveMsgQueue.MoveTo(mTempMsgList);
  // Asked before each body: a handler may remove itself, and the bodies after it then wait for the next one.
  while (ReceivePkgHandle && !mTempMsgList.empty() && !mDisposed) {
    // Taken off before the handler runs: a body whose handler fails is dropped, so it cannot block those behind it.
    Bytes body = std::move(mTempMsgList.front());
    mTempMsgList.erase(mTempMsgList.begin());
    try {
      ReceivePkgHandle(body);
    } catch (const std::exception& exception) {
      Logger::LogError(std::string("Got the fucking exception :") + exception.what());
      return;
    }
    StreamBufferPool::RecycleBuffer(std::move(body));
    // Tested after a body, so a slow one still gets through: at 30 ms each, delivery stops after
    // the second.
    if (Now() - start > kDeliveryBudget) return;
  }
}

void RkNetworkBase::UpdateEvt() {
  std::vector<RkNetworkEvt> taken;
  {
    const std::lock_guard lock(mNetworkEvtLock);
    // Handlers then run unlocked and may set handlers; events queued meanwhile wait for the next
    // call.
    taken.swap(mNetworkEvtList);
  }
  // A failing handler drops the events after it.
  for (const RkNetworkEvt& event : taken) event.evtHandle(event.sender, event.result, event.msg);
}

}  // namespace shell

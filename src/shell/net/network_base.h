// A persistent connection that a script opens: a worker thread of its own connects and moves the bytes, and what it
// collects (received bodies, then connection events) reaches the script on the main thread, once a frame, through
// `UpdateNetwork`. The transport's own steps are left to a subclass, which must end the worker in its destructor.
//
// Locks: the connection lock `mMutex` guards the settings and the socket; the event lock guards the handlers and the
// queued events; each message queue has its own. A queue's lock is taken before the connection lock, and the event
// lock last. No handler runs while any of them is held.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/callback.h"
#include "engine/system/clock.h"
#include "shell/net/frame_scrambler.h"
#include "shell/net/message_queue.h"
#include "shell/net/socket_status.h"
#include "shell/net/stream_buffer.h"
#include "shell/net/tcp_socket.h"

namespace shell {

class RkNetworkBase;

// One queued connection event, with the handler that was set when it was queued.
struct RkNetworkEvt {
  using Handler = base::Callback<void(RkNetworkBase* sender, int result, const std::string& msg)>;

  RkNetworkBase* sender = nullptr;
  int result = 0;
  std::string msg;
  Handler evtHandle;
};

class RkNetworkBase : public reflect::Object {
 public:
  using Handler = RkNetworkEvt::Handler;
  using PackageHandler = base::Callback<void(const Bytes& body)>;

  enum class EventKind { Connect, Closed, PoorNetWarning };

  // In bytes. Needs a running player, whose clock times the connection.
  RkNetworkBase(int maxBytesOnceSent, int maxReceiveBuffer);

  // The rest is for the main thread, but for `IsConnect`, `status` and the handlers.

  // Ends the connection for good: the worker is stopped and joined, and none is started again.
  virtual void Dispose();

  // Used by the next connect.
  void SetHostPort(const std::string& ip, int port);
  // Closes, then connects anew on a worker, unless an ended worker is still held (see `StopAllThread`).
  void Connect();
  bool IsConnect() const { return mStatus == SOCKSTAT::CONNECTED; }
  SOCKSTAT status() const { return mStatus; }

  // The key's UTF-8 bytes scramble the bodies from now on; none turns scrambling off. The step stays.
  void SetDynaKey(const std::optional<std::string>& key);

  // Present from the start of a connect until the worker ends.
  std::shared_ptr<TcpSocket> ClientSocket() const;

  // Starts the worker unless one is held, ended or not.
  virtual void StartAllThread();
  // Stops and joins the worker and lets go of it, so that the next connect starts a new one.
  virtual void StopAllThread();
  // Nothing without a socket; else stops the worker.
  virtual void Close();
  // Hands the received bodies, then the queued events, to their handlers.
  virtual void UpdateNetwork();
  // Takes the frame, header included; it belongs to the connection from now on.
  virtual void SendMessage(const Bytes& frame);

  Handler GetHandler(EventKind kind) const;
  void SetHandler(EventKind kind, Handler handler);

  // Each body goes back to the byte pool as soon as this returns: keep a copy of what is needed later.
  PackageHandler ReceivePkgHandle;

 protected:
  static constexpr std::chrono::milliseconds kPause{50};

  // These run on the worker. `DoConnect` answers whether it connected; `OnMsgWrite` a result code, 0 to go on.
  virtual bool DoConnect() = 0;
  virtual void OnConnected();
  virtual void DoClose() { StopAllThread(); }
  virtual void OnMsgRead() = 0;
  virtual int OnMsgWrite() = 0;
  virtual void OnThreadEnd(int code);
  // False ends the worker with -9.
  virtual bool KeepAlive() { return true; }

  // Any thread. Queued only when the handler of its kind is set.
  void AddNetworkEvt(EventKind kind, int result, std::string msg);
  // Hands a line for the shell's error log to the main thread.
  static void LogFromWorker(std::string text);
  // For the destructor of the subclass.
  void EndWorker();
  double Now() const { return mClock.Seconds(); }

  const int mMaxBytesOnceSent;
  const int mMaxReceiveBuffer;
  const engine::Clock& mClock;

  mutable std::mutex mMutex;  // The connection lock.
  std::shared_ptr<TcpSocket> mClientSocket;
  std::string mIp;
  int mPort = 0;
  ScrambleKey mScrambleKey;
  bool mDisposed = false;  // Main thread.

  std::atomic<SOCKSTAT> mStatus = SOCKSTAT::CLOSED;
  std::atomic<bool> mRunning = false;
  std::atomic<bool> mGamePaused = false;

  MessageQueue mReceiveMsgQueue{16};
  ByteList mTempMsgList;  // Main thread: the bodies being handed over.

  // The worker's.
  std::shared_ptr<StreamBuffer> receiveStreamBuffer;
  int bufferCurLen = 0;

 private:
  void Work();
  int LoopStep();
  void Receive(TcpSocket& socket);
  void UpdatePacket();
  void UpdateEvt();

  std::thread mSubThread;  // Held from its start until `StopAllThread`.

  mutable std::mutex mNetworkEvtLock;
  std::array<Handler, 3> mHandlers;
  std::vector<RkNetworkEvt> mNetworkEvtList;
};

}  // namespace shell

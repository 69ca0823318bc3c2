// A connection to the game server over TCP. Frames in both directions are a 32-bit big-endian body length, then the
// body; scripts build outgoing frames whole. Bodies are scrambled with the key, the header never. After a silence the
// worker sends the heartbeat frame, and it gives up when too many go unanswered.
//
// Outgoing data is paced: at most 512 bytes leave per pass of the worker, and a pass lasts at least 50 ms.
#pragma once

#include "shell/net/network_base.h"

namespace shell {

class RkTcpNetwork final : public RkNetworkBase {
 public:
  static constexpr int kMaxBytesPerPass = 512;

  using RkNetworkBase::RkNetworkBase;
  ~RkTcpNetwork() override { EndWorker(); }

  void Dispose() override;
  void StartAllThread() override;
  void StopAllThread() override;
  void SendMessage(const Bytes& frame) override;

  using RkNetworkBase::SetDynaKey;
  // A step of 0 keeps the one before; below 0, nothing is scrambled.
  void SetDynaKey(const std::optional<std::string>& key, int step);
  // The number of unanswered heartbeats that ends the connection, and the silence in milliseconds before each.
  void SetTickParam(int countDown, int tickIntervalTime);
  // A whole frame; none turns the heartbeat off.
  void SetTickMsgCopy(const Bytes& frame);
  // While paused the worker neither reads nor sends nor times.
  void SetGamePaused(bool paused);
  // Asks the worker to end at its next pass; it is still held afterwards.
  void CloseByManul();

 private:
  bool DoConnect() override;
  void OnMsgRead() override;
  int OnMsgWrite() override;
  bool KeepAlive() override;

  // After a connect, a failed send and on `StartAllThread`: the heartbeat count and the queued frames start afresh.
  void ResetSendState();
  void ResetSendStateLocked();
  // Queues the body of `length` bytes at `start` in the receive buffer. One that cannot be unscrambled is logged and
  // dropped, and the bodies after it go on.
  void TakeBody(int start, int length, const ScrambleKey& key);
  int FailSend(SocketStatus code, const std::exception& error);

  MessageQueue mSendMsgQueue{10};
  int mCurrentOffset = 0;  // Of the head frame; under the send queue's lock.

  // Seconds on the player's clock of the last received data, sent heartbeat or reset.
  std::atomic<double> mCurrentTime = 0;
  std::atomic<int> mTickTime = 0;  // Heartbeats sent since data last arrived.

  // Under the connection lock.
  int gTickConut = 6;
  int gTickTime = 3000;
  Bytes mTickMsgCopy;
};

}  // namespace shell

// The states of a connection and the result codes that its close events carry.
#pragma once

#include <cstdint>

namespace shell {

enum class SOCKSTAT : int32_t { CLOSED = 0, READYFORCONNECT = 1, CONNECTING = 2, CONNECTED = 3, OUTOFTIMECLOSED = 4 };

enum class SocketStatus : int32_t {
  SocketOk = 0,                  // The worker was asked to stop.
  SocketWriteException_1 = -1,   // Sending met a socket that was gone.
  SocketWriteException_2 = -2,   // Sending failed otherwise.
  SocketReadErrorExcept_3 = -3,  // The peer closed, receiving failed, or the socket was gone.
  SocketReadErrorExcept_4 = -4,  // Any other failure of a pass, such as a frame that cannot be taken.
  SocketErrorNormal = -5,
  SocketSelectError = -6,
  SocketNULLPointError = -7,  // A pass found the worker stopped or no socket.
  SocketWriteErrorCode = -8,  // The system refused a send.
  SocketIsNoConnected = -9,   // Not connected when a send was due, or too many heartbeats unanswered.
  SocketConnecting = -10,
  SocketConnectOutOfTime = -11,  // Connecting failed: time-out, refusal, unknown host.
};

}  // namespace shell

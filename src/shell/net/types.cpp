/*
 * Registers the networking classes, enums and static functions with the reflection registry, under
 * the dotted names by which scripts know them. DescribeNetTcp covers stream buffers, their pool
 * and the connections; DescribeNetHttp covers requests, responses and the operations a routine can
 * wait for. Nothing is opened or sent here. In each chain a Doc text belongs to the entry just
 * before it, or to the class when it comes first, so an entry inserted between the two would take
 * over the wrong text. The strings are not checked against the C++ names, so a renamed member
 * needs a look here too.
 */
#include "shell/types.h"

#include "engine/http/request.h"
#include "shell/core/describe_manager.h"
#include "shell/net/http_network.h"
#include "shell/net/network_manager.h"
#include "shell/net/stream_buffer_pool.h"
#include "shell/net/web_request_base.h"
#include "shell/net/web_request_response.h"

namespace shell {
namespace {

void DescribeStreams(reflect::Registry& types) {
  // Position can be set while Length can only be read, in keeping with storage of a fixed size.
  // The -1 that ReadByte gives at the end lies outside the byte range of 0 to 255, so a caller can
  // tell the end from a zero byte.
  types.Class<MemoryStream>("CustomDataStruct.MemoryStream")
      .Doc("A position over the bytes of a stream buffer.")
      .Property("Position", &MemoryStream::Position, &MemoryStream::SetPosition)
      .Property("Length", &MemoryStream::Length)
      .Method("ReadByte", &MemoryStream::ReadByte)
      .Doc("-1 at the end.")
      .Method("Read", &MemoryStream::Read, "buffer, offset, count")
      .Doc("Answers how many bytes there were.")
      .Method("WriteByte", &MemoryStream::WriteByte, "value")
      .Method("Write", &MemoryStream::Write, "buffer, offset, count")
      .Method("Close", &MemoryStream::Close);

  // The little-endian order matters for frames, whose length header is big-endian: a length of 5
  // arrives as the bytes 00 00 00 05, and ReadInt32 would make 83886080 of it. A script that reads
  // a header has to turn the bytes round.
  types.Class<BinaryReader>("CustomDataStruct.BinaryReader")
      .Doc("Reads little-endian numbers from a stream.")
      .Method("ReadBoolean", &BinaryReader::ReadBoolean)
      .Method("ReadByte", &BinaryReader::ReadByte)
      .Method("ReadSByte", &BinaryReader::ReadSByte)
      .Method("ReadInt16", &BinaryReader::ReadInt16)
      .Method("ReadUInt16", &BinaryReader::ReadUInt16)
      .Method("ReadInt32", &BinaryReader::ReadInt32)
      .Method("ReadUInt32", &BinaryReader::ReadUInt32)
      .Method("ReadInt64", &BinaryReader::ReadInt64)
      .Method("ReadSingle", &BinaryReader::ReadSingle)
      .Method("ReadDouble", &BinaryReader::ReadDouble)
      .Method("ReadBytes", &BinaryReader::ReadBytes, "count")
      .Doc("Fewer at the end of the stream.")
      .Method("Close", &BinaryReader::Close);

  // The width is part of each name, so the script chooses how many bytes a number takes: 2 for
  // WriteInt16, 4 for WriteInt32, 8 for WriteDouble. As the stream does not grow, the buffer must
  // be made for the whole frame beforehand, 22 bytes for a body of 18 with its 4-byte header. That
  // header has to be written in big-endian order, which WriteInt32 does not do.
  types.Class<BinaryWriter>("CustomDataStruct.BinaryWriter")
      .Doc("Writes little-endian numbers to a stream, which does not grow.")
      .Method("WriteBoolean", &BinaryWriter::WriteBoolean, "value")
      .Method("WriteByte", &BinaryWriter::WriteByte, "value")
      .Method("WriteSByte", &BinaryWriter::WriteSByte, "value")
      .Method("WriteInt16", &BinaryWriter::WriteInt16, "value")
      .Method("WriteUInt16", &BinaryWriter::WriteUInt16, "value")
      .Method("WriteInt32", &BinaryWriter::WriteInt32, "value")
      .Method("WriteUInt32", &BinaryWriter::WriteUInt32, "value")
      .Method("WriteInt64", &BinaryWriter::WriteInt64, "value")
      .Method("WriteSingle", &BinaryWriter::WriteSingle, "value")
      .Method("WriteDouble", &BinaryWriter::WriteDouble, "value")
      .Method("WriteBytes", &BinaryWriter::WriteBytes, "bytes")
      .Method("Close", &BinaryWriter::Close);

  // Reading memStream, binaryReader or binaryWriter creates the object the first time and throws
  // when the flags forbid it, so these properties are more than plain reads. Position is a method
  // here but a property on MemoryStream. No constructor and no SetOperate is registered: scripts
  // get a buffer with its flags from StreamBufferPool.GetStream. ToArray goes through lambdas
  // because the address of an overloaded method does not say which one is meant.
  types.Class<StreamBuffer>("CustomDataStruct.StreamBuffer")
      .Doc("A fixed byte array with a stream, a reader and a writer over it.")
      .Property("size", &StreamBuffer::size)
      .Property("canRead", &StreamBuffer::canRead)
      .Property("canWrite", &StreamBuffer::canWrite)
      .Property("memStream", &StreamBuffer::memStream)
      .Property("binaryReader", &StreamBuffer::binaryReader)
      .Property("binaryWriter", &StreamBuffer::binaryWriter)
      .Method("ClearBuffer", &StreamBuffer::ClearBuffer)
      .Method("CopyFrom", &StreamBuffer::CopyFrom, "source, sourceOffset, bufferOffset, count")
      .Method("CopyTo", &StreamBuffer::CopyTo, "destination, bufferOffset, destinationOffset, count")
      .Method("Dispose", &StreamBuffer::Dispose)
      .Method("GetBuffer", &StreamBuffer::GetBuffer)
      .Doc("The storage itself.")
      .Method("Position", &StreamBuffer::Position)
      .Method("ResetStream", &StreamBuffer::ResetStream)
      .Method("SetPosition", &StreamBuffer::SetPosition, "position")
      .Method("ToArray", [](StreamBuffer& buffer) { return buffer.ToArray(); })
      .Method(
          "ToArray", [](StreamBuffer& buffer, int start, int length) { return buffer.ToArray(start, length); },
          "start, length")
      .Doc("A pooled copy.");

  // GetBuffer is registered three times under one name, told apart by the arguments: a length, a
  // stream buffer, or a stream buffer with a range. Lengths must match exactly for reuse, so a
  // recycled array of 100 bytes does not serve a request for 64. The rule against using something
  // after handing it back holds for RecycleStream as well as for RecycleBuffer.
  types.Static("CustomDataStruct.StreamBufferPool")
      .Doc("Byte arrays and stream buffers kept by exact length, zero-filled, for the connections and the scripts.")
      .Constant("BUFFER_POOL_SIZE", StreamBufferPool::BUFFER_POOL_SIZE)
      .StaticMethod("GetStream", &StreamBufferPool::GetStream, "expectedSize, canWrite, canRead")
      .StaticMethod("RecycleStream", &StreamBufferPool::RecycleStream, "streamBuffer")
      .StaticMethod(
          "GetBuffer", [](int expectedSize) { return StreamBufferPool::GetBuffer(expectedSize); }, "expectedSize")
      .StaticMethod(
          "GetBuffer", [](StreamBuffer& buffer) { return StreamBufferPool::GetBuffer(buffer); }, "streamBuffer")
      .StaticMethod(
          "GetBuffer",
          [](StreamBuffer& buffer, int start, int length) {
            // A length of 0 throws, just as a plain request for 0 bytes does.
            return StreamBufferPool::GetBuffer(buffer, start, length);
          },
          "streamBuffer, start, length")
      .StaticMethod("RecycleBuffer", &StreamBufferPool::RecycleBuffer, "array")
      .Doc("The array must not be used again.")
      .StaticMethod("DeepCopy", &StreamBufferPool::DeepCopy, "array");
}

// Both enums are opened with using enum in this one scope, so an enumerator name may not occur in
// both of them.
void DescribeConnections(reflect::Registry& types) {
  using enum SOCKSTAT;
  // The table is written by hand: an enumerator added in C++ stays unknown to scripts until it
  // gets a line here. OUTOFTIMECLOSED stands for any connect attempt that failed, a name that did
  // not resolve included.
  types.Enum<SOCKSTAT>("Networks.SOCKSTAT", {{"CLOSED", CLOSED},
                                             {"READYFORCONNECT", READYFORCONNECT},
                                             {"CONNECTING", CONNECTING},
                                             {"CONNECTED", CONNECTED},
                                             {"OUTOFTIMECLOSED", OUTOFTIMECLOSED}});
  using enum SocketStatus;
  // These are the result codes that OnClosed handlers compare against. On the sending side,
  // SocketWriteException_1 means that the socket was already closed, SocketWriteException_2 any
  // other exception, SocketWriteErrorCode that the system refused the send, and
  // SocketIsNoConnected that there was no connected socket to send on.
  types.Enum<SocketStatus>("Networks.SocketStatus", {{"SocketOk", SocketOk},
                                                     {"SocketWriteException_1", SocketWriteException_1},
                                                     {"SocketWriteException_2", SocketWriteException_2},
                                                     {"SocketReadErrorExcept_3", SocketReadErrorExcept_3},
                                                     {"SocketReadErrorExcept_4", SocketReadErrorExcept_4},
                                                     {"SocketErrorNormal", SocketErrorNormal},
                                                     {"SocketSelectError", SocketSelectError},
                                                     {"SocketNULLPointError", SocketNULLPointError},
                                                     {"SocketWriteErrorCode", SocketWriteErrorCode},
                                                     {"SocketIsNoConnected", SocketIsNoConnected},
                                                     {"SocketConnecting", SocketConnecting},
                                                     {"SocketConnectOutOfTime", SocketConnectOutOfTime}});

  // Only the two questions that any thread may ask are registered. Transfers, Connect and Close
  // are left out, since they belong to the worker. Both answers also work on a closed socket,
  // giving false and 0 instead of throwing.
  types.Class<TcpSocket>("Networks.TcpSocket")
      .Doc("The socket of a connection.")
      .Property("Connected", &TcpSocket::Connected)
      .Property("Available", &TcpSocket::Available)
      .Doc("Bytes that have arrived and wait to be received.");

  using Kind = RkNetworkBase::EventKind;
  // The three event handlers share GetHandler and SetHandler and differ only in the kind they
  // pass. ReceivePkgHandle stands apart, because it is given a body and not an event. That body is
  // recycled and zeroed after the handler returns, so a handler that wants to keep the bytes must
  // copy them, for instance with StreamBufferPool.DeepCopy.
  types.Class<RkNetworkBase>("Networks.RkNetworkBase")
      .Doc("A connection whose worker thread moves the bytes; bodies, then events, reach the handlers once a frame.")
      .Method("SetHostPort", &RkNetworkBase::SetHostPort, "ip, port")
      .Method("Connect", &RkNetworkBase::Connect)
      .Doc("After the worker has ended, call `StopAllThread` first.")
      .Method("IsConnect", &RkNetworkBase::IsConnect)
      .Method(
          "SetDynaKey", [](RkNetworkBase& connection, std::optional<std::string> key) { connection.SetDynaKey(key); },
          "key")
      .Property("ClientSocket", &RkNetworkBase::ClientSocket)
      .Property(
          "OnConnect", [](RkNetworkBase& connection) { return connection.GetHandler(Kind::Connect); },
          [](RkNetworkBase& connection, RkNetworkBase::Handler handler) {
            connection.SetHandler(Kind::Connect, std::move(handler));
          })
      .Doc("(sender, 0, text) once connected.")
      .Property(
          "OnClosed", [](RkNetworkBase& connection) { return connection.GetHandler(Kind::Closed); },
          [](RkNetworkBase& connection, RkNetworkBase::Handler handler) {
            // One broken connection can call this handler twice, first with the error and then
            // with "thread end", so a script that reconnects from here must expect the second
            // call.
            connection.SetHandler(Kind::Closed, std::move(handler));
          })
      .Doc("(sender, result code, text): an error, then \"thread end\" when the worker ends.")
      .Property(
          "OnPoorNetWarning", [](RkNetworkBase& connection) { return connection.GetHandler(Kind::PoorNetWarning); },
          [](RkNetworkBase& connection, RkNetworkBase::Handler handler) {
            // The first warning carries 2, as KeepAlive stays silent about the heartbeats before
            // that.
            connection.SetHandler(Kind::PoorNetWarning, std::move(handler));
          })
      .Doc("(sender, heartbeats unanswered, \"tick msg\").")
      .Property("ReceivePkgHandle", &RkNetworkBase::ReceivePkgHandle)
      .Doc("(body). The body goes back to the pool when this returns.");

  // Naming RkNetworkBase as the base spares repeating its entries here. SetDynaKey is added with a
  // second parameter, next to the base's form with the key alone. An array given to SendMessage is
  // zeroed and pooled once its last byte is sent, so a frame that is needed again should be sent
  // as a copy. SetTickMsgCopy makes its own copy, and the script keeps its array.
  types.Class<RkTcpNetwork, RkNetworkBase>("Networks.RkTcpNetwork")
      .Doc("A TCP connection carrying length-prefixed, scrambled frames with a heartbeat.")
      .Method("SendMessage", &RkTcpNetwork::SendMessage, "frame")
      .Doc("A whole frame, header included; the connection owns the array from now on.")
      .Method(
          "SetDynaKey",
          [](RkTcpNetwork& connection, std::optional<std::string> key, int step) { connection.SetDynaKey(key, step); },
          "key, step")
      .Doc("A step of 0 keeps the one before; below 0 nothing is scrambled.")
      .Method("SetTickParam", &RkTcpNetwork::SetTickParam, "countDown, tickIntervalTime")
      .Doc("Milliseconds.")
      .Method("SetTickMsgCopy", &RkTcpNetwork::SetTickMsgCopy, "frame")
      .Method("SetGamePaused", &RkTcpNetwork::SetGamePaused, "paused")
      .Method("CloseByManul", &RkTcpNetwork::CloseByManul)
      .Method("StartAllThread", &RkTcpNetwork::StartAllThread)
      .Method("StopAllThread", &RkTcpNetwork::StopAllThread)
      .Method("Dispose", &RkTcpNetwork::Dispose);

  // Neither connection class registers a constructor, so scripts start from CreateConnection. Host
  // and port have to be set before Connect, because the connect attempt reads them.
  DescribeManager<NetworkManager>(types, "Pavex.NetworkManager", "Opens and pumps the TCP connections.")
      .Method("CreateConnection", &NetworkManager::CreateConnection)
      .Method("DisposeSocket", &NetworkManager::DisposeSocket, "connection")
      .Method("Dispose", &NetworkManager::Dispose);
}

void DescribeHandles(reflect::Registry& types) {
  // IsDone and isDone, like Progress and progress, differ only in their first letter: the
  // capitalized one is a method, the other a property. MoveNext has the opposite sense of both
  // done entries, being true while work remains.
  types.Class<IResourceAsyncOperation, engine::Waitable>("AssetBundles.IResourceAsyncOperation")
      .Doc("Work that a routine can wait for.")
      .Method("MoveNext", &IResourceAsyncOperation::MoveNext)
      .Doc("True until the work is done.")
      .Property("Current", &IResourceAsyncOperation::Current)
      .Method("Reset", &IResourceAsyncOperation::Reset)
      .Method("Update", &IResourceAsyncOperation::Update)
      .Method("Progress", &IResourceAsyncOperation::Progress)
      .Method("IsDone", &IResourceAsyncOperation::IsDone)
      .Method("Dispose", &IResourceAsyncOperation::Dispose)
      .Method("Success", &IResourceAsyncOperation::Success)
      .Property("isDone", &IResourceAsyncOperation::isDone)
      .Property("progress", &IResourceAsyncOperation::progress);

  // Error is the one property here with a setter; file name, URL and cache path can only be read.
  // Init takes seven arguments by position, so their order has to match the C++ method.
  types.Class<PavexIResourceAsyncBase, IResourceAsyncOperation>("AssetBundles.PavexIResourceAsyncBase")
      .Doc("A file transfer.")
      .Property("FileName", &PavexIResourceAsyncBase::FileName)
      .Property("URL", &PavexIResourceAsyncBase::URL)
      .Property("CachePath", &PavexIResourceAsyncBase::CachePath)
      .Property("Error", &PavexIResourceAsyncBase::Error, &PavexIResourceAsyncBase::SetError)
      .Method("Init", &PavexIResourceAsyncBase::Init, "fileName, url, cachePath, crc, size, isFragment, fragmentSize");

  // Sequence goes through a lambda with no setter, so a script gives it to the constructor and can
  // only read it afterwards. Defaults(false) fills in the last parameter of StartRequest,
  // disableCache, when a script leaves it out.
  types.Class<WebRequestBase, PavexIResourceAsyncBase>("AssetBundles.WebRequestBase")
      .Doc("A GET of the shared queue: at most one starts a frame, and at most 8 are in flight.")
      .Constructor<int>("sequence")
      .Property("ProgressDownload", &WebRequestBase::ProgressDownload)
      .Property("Sequence", [](const WebRequestBase& self) { return self.Sequence; })
      .Property("_request", &WebRequestBase::_request)
      .Property("_retryTimes", &WebRequestBase::_retryTimes)
      .Method("StartRequest", &WebRequestBase::StartRequest,
              "url, method, header, jsonData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("Start", &WebRequestBase::Start)
      .Method("OnDownloadProgress", &WebRequestBase::OnDownloadProgress, "progress, speed")
      .StaticMethod("Recycle", &WebRequestBase::Recycle, "request");
}

}  // namespace

// Leaves out the waitable operations, which are registered along with the HTTP classes.
void DescribeNetTcp(reflect::Registry& types) {
  DescribeStreams(types);
  DescribeConnections(types);
}

// Opening the enum inside the function keeps short names such as Get, Delete and Connect out of
// the namespace.
void DescribeNetHttp(reflect::Registry& types) {
  using enum HTTPMethods;
  types.Enum<HTTPMethods>("Pavex.Network.HTTPMethods", {{"Get", Get},
                                                        {"Head", Head},
                                                        {"Post", Post},
                                                        {"Put", Put},
                                                        {"Delete", Delete},
                                                        {"Patch", Patch},
                                                        {"Merge", Merge},
                                                        {"Options", Options},
                                                        {"Connect", Connect}});

  // PNG and JPEG bodies carry their own dimensions, but raw ASTC blocks do not, so
  // RawDataAsTexture2D depends on width and height being right. Each 6x6 block takes 16 bytes, and
  // partial blocks count as whole: 64 by 64 pixels need 11 by 11 blocks, or 1936 bytes. The two
  // text properties differ only in the case of their first letter.
  types.Class<WebRequestResponse>("Pavex.Network.WebRequestResponse")
      .Doc("The body and status of a finished request.")
      .Constructor<std::shared_ptr<reflect::ByteArray>>("data")
      .Property("Data", &WebRequestResponse::Data)
      .Property("dataAsText", &WebRequestResponse::dataAsText)
      .Property("StatusCode", &WebRequestResponse::StatusCode)
      .Property("width", &WebRequestResponse::width)
      .Property("height", &WebRequestResponse::height)
      .Property("texture", &WebRequestResponse::texture)
      .Property("IsSuccess", &WebRequestResponse::IsSuccess)
      .Property("DataAsText", &WebRequestResponse::DataAsText)
      .Property("DataAsTexture2D", &WebRequestResponse::DataAsTexture2D)
      .Doc("A PNG or JPEG body, as a non-readable texture.")
      .Property("RawDataAsTexture2D", &WebRequestResponse::RawDataAsTexture2D)
      .Doc("The body as ASTC 6x6 blocks of a width by height texture.")
      .Method("InvokeWithParam", &WebRequestResponse::InvokeWithParam, "w, h");

  // As callbacks hear of success only, a script that must react to a failure needs another sign,
  // such as a time limit of its own. Mind the argument order: SendSpriteHttpRequest takes width
  // and height before onRespond, while the two Astc methods take them after it.
  // ShareSendWebRequest and SendShareWebRequest are separate methods with the same parameter list.
  // Each Defaults(false) belongs to the method just before it and covers disableCache.
  DescribeManager<HttpNetwork>(types, "Pavex.Network.HttpNetwork",
                               "Sends the shell's HTTP requests; callbacks hear of success only.")
      .Method("SendWebHttpRequest", &HttpNetwork::SendWebHttpRequest,
              "url, method, header, jsonData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("SendHttpReq", &HttpNetwork::SendHttpReq, "url, method, header, jsonData, callback")
      .Method("SendStringHttpRequest", &HttpNetwork::SendStringHttpRequest, "url, header, onRespond")
      .Method("SendTextureHttpRequest", &HttpNetwork::SendTextureHttpRequest, "url, header, onRespond")
      .Method("SendTextureHttpRequestAstc", &HttpNetwork::SendTextureHttpRequestAstc,
              "url, header, onRespond, width, height")
      .Method("SendSpriteHttpRequest", &HttpNetwork::SendSpriteHttpRequest, "url, header, width, height, onRespond")
      .Method("SendDownLoadHttpRequest", &HttpNetwork::SendDownLoadHttpRequest, "url, path, header, onRespond")
      .Doc("Saves the image as PNG at the path and hands over a readable texture.")
      .Method("SendDownLoadHttpRequestAstc", &HttpNetwork::SendDownLoadHttpRequestAstc,
              "url, path, header, onRespond, width, height")
      .Method("ShareSendWebRequest", &HttpNetwork::ShareSendWebRequest,
              "url, infoStr, fileData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("SendShareWebRequest", &HttpNetwork::SendShareWebRequest,
              "url, infoStr, fileData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("StartCoroutineFix", &HttpNetwork::StartCoroutineFix, "routine")
      .Method("StopCoroutineFix", &HttpNetwork::StopCoroutineFix, "handle");

  // Registers three classes from the base down: the general operation, the file transfer built on
  // it, and the queued request built on that.
  DescribeHandles(types);
}

}  // namespace shell

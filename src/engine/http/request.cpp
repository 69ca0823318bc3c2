/*
 * Keeps the main thread's half of an exchange: the setters gather and check the settings, `Send`
 * copies them into a `Transfer` for the client's worker, and `DeliverChunks` and `HandOver` bring
 * back what arrived. While `_transfer` is set, progress and byte counts are read live from it;
 * `End` copies them out before it lets the transfer go. The result is set in `End` alone, and
 * `IsDone` follows from it. A chunk handler may abort its own request, so code that runs after the
 * handler asks `IsDone` again before it touches `_transfer`.
 */
#include "engine/http/request.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/http/client.h"
#include "engine/http/transfer.h"
#include "engine/system/player.h"

namespace engine::http {
namespace {

// Empty text fails, as do spaces, colons and line breaks: "X-Id" passes, "X Id" does not. The
// ranges are spelled out so that the locale has no say.
bool IsToken(std::string_view text) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::ranges::all_of(text, [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kSymbols.find(c) != std::string_view::npos;
  });
}

bool IsWeb(std::string_view url) {
  const std::string scheme = base::ToLower(url.substr(0, url.find("://")));
  return url.find("://") != std::string_view::npos && (scheme == "http" || scheme == "https");
}

// A size of 0 stands for unknown and gives 0; 512 of 2048 gives 0.25. The cap holds the result at
// 1 if more arrives than was announced.
float Fraction(uint64_t done, uint64_t size) {
  return size == 0 ? 0.0F : std::min(1.0F, static_cast<float>(static_cast<double>(done) / static_cast<double>(size)));
}

}  // namespace

Request::Request(std::string url, std::string method) : _url(std::move(url)) { SetMethod(std::move(method)); }

void Request::SetMethod(std::string method) {
  CheckUnsent();
  if (!IsToken(method)) throw base::Error("\"" + method + "\" is not an HTTP method");
  _method = std::move(method);
}

void Request::SetRequestHeader(std::string_view name, std::string_view value) {
  CheckUnsent();
  if (!IsToken(name)) throw base::Error("\"" + std::string(name) + "\" is not a header name");
  // The length of 3 is needed: without it the view would end before the zero byte and not search
  // for it.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    throw base::Error("The header " + std::string(name) + " holds a line break");
  }
  const std::string key = base::ToLower(name);
  // The old entry goes first, so "Accept" followed by "ACCEPT" leaves one header, spelled the
  // second way and placed last.
  std::erase_if(_headers, [&](const auto& header) { return base::ToLower(header.first) == key; });
  _headers.emplace_back(name, base::Trim(value));
}

std::optional<std::string> Request::GetRequestHeader(std::string_view name) const {
  const std::string key = base::ToLower(name);
  for (const auto& [headerName, value] : _headers) {
    if (base::ToLower(headerName) == key) return value;
  }
  return std::nullopt;
}

void Request::SetUploadData(std::string bytes) {
  CheckUnsent();
  _body = std::move(bytes);
}

void Request::SetTimeout(double seconds) {
  CheckUnsent();
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(seconds >= 0)) throw base::Error("A time-out cannot be negative");
  _timeout = seconds;
}

void Request::SetDownloadFile(base::Path file) {
  CheckUnsent();
  _file = std::move(file);
}

void Request::SetChunkHandler(ChunkHandler handler) {
  CheckUnsent();
  _onChunk = std::move(handler);
}

void Request::CheckUnsent() const {
  // `IsDone` covers a request that was aborted before it was sent, where `_sent` is still false.
  if (_sent || IsDone()) throw base::Error("The request to " + _url + " has been sent already");
}

void Request::Send() {
  CheckUnsent();
  _sent = true;
  // The settings are copied, not moved: the getters go on answering from the request while the
  // worker reads its own options.
  Transfer::Options options{.url = _url, .method = _method, .body = _body, .timeout = _timeout, .file = _file};
  options.chunked = static_cast<bool>(_onChunk);
  for (const auto& [name, value] : _headers)
    options.headers.push_back(value.empty() ? base::Format("{0};", name) : base::Format("{0}: {1}", name, value));
  if (std::ranges::any_of(_url, [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
    // A refusal does not throw here. It travels with the options, and `Transfer::Open` turns it
    // into a connection error.
    options.refusal = "The URL holds a control character";
  } else if (!IsWeb(_url)) {
    options.packaged = PackagedFile();
    if (!options.packaged) options.refusal = "Neither a web address nor a packaged file: " + _url;
  }
  _transfer = std::make_shared<Transfer>(std::move(options));
  Slot<Client>().Start(Share(*this), _transfer);
}

// Compares the paths as text once "." and ".." are folded away. With the folder /app/data,
// "/app/data/a/../b.txt" becomes "b.txt" and is accepted, while "/app/other" becomes "../other"
// and is not.
std::optional<base::Path> Request::PackagedFile() const {
  if (_url.find("://") != std::string::npos) return std::nullopt;
  std::error_code error;
  const base::Path folder = std::filesystem::absolute(Player::Current().folders().packaged, error).lexically_normal();
  const base::Path file = std::filesystem::absolute(_url, error).lexically_normal();
  const std::string inside = file.lexically_relative(folder).string();
  if (error || inside.starts_with("..")) return std::nullopt;
  return base::Confine(folder, inside);
}

void Request::Abort() {
  if (IsDone()) return;
  const std::shared_ptr<Request> self = _sent ? Share(*this) : nullptr;  // The client may hold the last reference.
  if (_transfer) Slot<Client>().Cancel(_transfer);
  // Comes after `Cancel`, because `End` lets `_transfer` go. The request is done at once, without
  // waiting for the worker.
  End(Result::ConnectionError, "Request aborted");
}

void Request::Dispose() {
  Abort();
  _data.reset();
  // Emptying a string keeps its buffer; a disposed request that something still holds must not keep its body.
  std::string().swap(_reply.body);
}

std::optional<std::string> Request::GetResponseHeader(std::string_view name) const {
  const auto found = _reply.headers.find(base::ToLower(name));
  return found == _reply.headers.end() ? std::nullopt : std::optional(found->second);
}

float Request::downloadProgress() const {
  if (_transfer) return Fraction(_transfer->downloaded(), _transfer->downloadSize());
  return _reply.result == Result::Success ? 1.0F : _downloadProgress;
}

float Request::uploadProgress() const {
  if (_transfer) return Fraction(_transfer->uploaded(), _transfer->uploadSize());
  return _reply.result == Result::Success ? 1.0F : _uploadProgress;
}

uint64_t Request::downloadedBytes() const { return _transfer ? _transfer->downloaded() : _downloaded; }

uint64_t Request::uploadedBytes() const { return _transfer ? _transfer->uploaded() : _uploaded; }

// The body moves into the array, so after the first call `_reply.body` no longer has it and `text`
// must look in `_data` first.
const std::shared_ptr<reflect::ByteArray>& Request::data() {
  if (!_data) _data = std::make_shared<reflect::ByteArray>(std::move(_reply.body));
  return _data;
}

std::string_view Request::text() const { return _data ? _data->view() : std::string_view(_reply.body); }

void Request::DeliverChunks() {
  if (!_transfer || !_onChunk) return;
  Transfer::Chunks chunks = _transfer->TakeChunks();
  if (chunks.resume) Slot<Client>().Resume(_transfer);
  // Status and headers are set before the handler runs, so that it can read them from the request.
  _reply.status = chunks.status;
  _reply.headers = std::move(chunks.headers);
  if (chunks.bytes.empty()) return;
  const std::shared_ptr<Request> self = Share(*this);  // The handler may drop the last other reference.
  const ChunkHandler handler = _onChunk;
  try {
    handler(chunks.bytes);
  } catch (const std::exception& error) {
    // A handler that aborted the request and then threw has already ended it: that result stands,
    // and `_transfer` is null.
    if (IsDone()) return;
    Slot<Client>().Cancel(_transfer);
    End(Result::DataError, error.what());
  }
}

// The last chunks go out before the result is set, so the handler has seen the whole body by the
// time the request is done. If the handler ended the request, the transfer's own reply is dropped.
void Request::HandOver() {
  DeliverChunks();
  if (IsDone()) return;
  // Taken out first, since `End` lets the transfer go and the reply with it.
  Reply reply = std::move(_transfer->reply);
  End(reply.result, std::move(reply.error));
  _reply.status = reply.status;
  _reply.headers = std::move(reply.headers);
  _reply.body = std::move(reply.body);
}

void Request::End(Result result, std::string error) {
  if (_transfer) {
    _downloaded = _transfer->downloaded();
    _uploaded = _transfer->uploaded();
    _downloadProgress = Fraction(_downloaded, _transfer->downloadSize());
    _uploadProgress = Fraction(_uploaded, _transfer->uploadSize());
    _transfer.reset();
  }
  _reply.result = result;
  _reply.error = std::move(error);
}

}  // namespace engine::http

/*
 * Each attempt runs through CoStart, which waits for the transfer and passes the outcome to
 * OnAttemptFinished. A successful transfer is written to the cache file and checked in
 * OnDownloadComplete; a failed transfer, write or check ends in Retry, which queues the download
 * again or marks it over. The owner sees this only through _success, _retryTimes and _isOver,
 * which IsDone combines, so the three must change together. The shared queue's waiting pool holds
 * downloads between attempts, and its table of running ones is keyed by URL.
 */
#include "shell/assets/file_resource_web_requester.h"

#include <system_error>

#include "base/format.h"
#include "engine/http/request.h"
#include "engine/system/slots.h"
#include "shell/assets/crc_utils.h"
#include "shell/core/logger.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

using engine::http::Request;
using engine::http::Result;

void RemoveFile(const std::string& path) {
  std::error_code ignored;  // A file that cannot be removed fails the next check of it.
  std::filesystem::remove(path, ignored);
}

}  // namespace

std::shared_ptr<FileResourceWebRequester> FileResourceWebRequester::Get() {
  return std::make_shared<FileResourceWebRequester>(++queue()._sequence);
}

void FileResourceWebRequester::Init(std::string fileName, std::string url, std::string cachePath, uint32_t crc,
                                    int /*size*/, bool isFragment, int /*fragmentSize*/) {
  // Must be judged before the name is moved from on the next line.
  const bool safe = base::Confine({}, fileName).has_value();
  FileName = std::move(fileName);
  CachePath = std::move(cachePath);
  URL = std::move(url);
  CRC = crc;
  ProgressDownload = 0;
  _isOver = false;
  _success = false;
  IsFragment = isFragment;
  _request = nullptr;
  _status = std::nullopt;
  _retryTimes = 0;
  if (safe) {
    queue()._downLoadingPool.push_back(engine::Share(*this));
    return;
  }
  // A refused download never enters the pool. Using up its retries and setting _isOver makes
  // IsDone true at once while Success stays false, so an owner that polls it doesn't wait forever.
  Logger::LogWarning("Refused to download a bundle whose name is unsafe: [" + *FileName + "]");
  _status = "unsafe bundle name";
  _retryTimes = RETRYTIMES;
  _isOver = true;
}

float FileResourceWebRequester::Progress() const { return IsDone() ? 1 : ProgressDownload; }

// _isOver alone isn't enough, and neither is a spent retry count: during the last attempt
// _retryTimes already equals RETRYTIMES, but _isOver is still false.
bool FileResourceWebRequester::IsDone() const { return _success || (_retryTimes >= RETRYTIMES && _isOver); }

void FileResourceWebRequester::Dispose() {
  if (_request) _request->Dispose();
  Recycle(engine::Share(*this));
  _isOver = false;
}

engine::Routine FileResourceWebRequester::CoStart() {
  ProgressDownload = 0;
  const std::string url = URL.value_or("");
  // The coroutine holds its own pointer, so the request outlives the wait even if Init clears
  // _request meanwhile.
  const auto request = std::make_shared<Request>(url);
  request->SetTimeout(kTimeout);
  _request = request;
  InFlight place(url, engine::Share(*this));
  request->Send();
  co_await request;
  // The place is given up before the outcome is handled, since that may queue this same download
  // again.
  place.End();
  OnAttemptFinished();
}

void FileResourceWebRequester::OnAttemptFinished() {
  queue()._downLoadingDict.erase(URL.value_or(""));
  _coRequest = nullptr;
  // Init sets _request to null, so an attempt that was under way before it has nothing left to
  // report.
  if (!_request) return;
  if (_request->result() == Result::Success) {
    OnDownloadComplete();
    return;
  }
  CleanTmpFile();
  // The error has to be read before Retry, which disposes the request.
  _status = _request->error();
  Retry();
}

void FileResourceWebRequester::OnDownloadComplete() {
  // If the draft can't be opened, _fs stays empty, ReceiveDataCB returns false and the attempt
  // takes the same path as a wrong checksum.
  CreateReceiveDataFile();
  queue()._downLoadingDict.erase(URL.value_or(""));
  const std::string cachePath = CachePath.value_or("");
  if (!_isOver) {
    try {
      // The body is checked in memory rather than read back: once written whole, the cache file holds these bytes.
      const std::string_view body = _request->text();
      uint32_t fileCrc = 0;
      // The write comes first and short-circuits the check, so after a failed write fileCrc is
      // still 0 in the record sent below.
      if (ReceiveDataCB(body) && CrcUtils::CheckCrc(body, cachePath, CRC, fileCrc)) {
        _retryTimes = 0;
        _isOver = true;
        _success = true;
      } else {
        RemoveFile(cachePath);
        SplunkManager::Instance().SendSplunkLaunchRecord(
            6, 10,
            base::Format("status=CrcCheckFail,file={0},curr_crc={1},remote_crc={2},fileRealCrc{3}",
                         FileName.value_or(""), 0, CRC, fileCrc));
        _success = false;
        _status = "crc_check_fail";
        Retry();
      }
    } catch (const std::exception& error) {
      SplunkManager::Instance().SendSplunkDownload(
          3, "type=error, status=OnDownloadComplete,file=" + cachePath + ",err=" + error.what());
      RemoveFile(cachePath);
      _status = error.what();
      Retry();
    }
  }
  // ReceiveDataCB has normally closed the draft already. One is still open here when an exception
  // came before the write, and as _success is then false it is dropped without a commit.
  CloseFile(_success);
  if (_request) _request->Dispose();
}

// With RETRYTIMES at 3, the first three failures raise _retryTimes to 1, 2 and 3 and queue the
// download again. The fourth finds 3, queues nothing and sets _isOver, which turns IsDone true.
void FileResourceWebRequester::Retry() {
  queue()._downLoadingDict.erase(URL.value_or(""));
  _isOver = false;
  _success = false;
  if (_retryTimes < RETRYTIMES) {
    queue()._downLoadingPool.push_back(engine::Share(*this));
    ++_retryTimes;
    Dispose();
  } else {
    _isOver = true;
  }
}

void FileResourceWebRequester::CleanTmpFile() {
  _fs.reset();  // The draft goes with it, and never took the cache file's place.
}

void FileResourceWebRequester::CreateReceiveDataFile() {
  const std::string cachePath = CachePath.value_or("");
  try {
    _fs.reset();
    // An earlier cache file goes before the new draft is opened, so that a failed attempt doesn't
    // leave old content to be taken for the new.
    RemoveFile(cachePath);
    _fs.emplace(cachePath);
  } catch (const std::exception& error) {
    ReportFileError("CreateReceiveDataFile", error.what());
  }
}

// An empty body makes an empty file, which a CRC of 0 takes like any other.
bool FileResourceWebRequester::ReceiveDataCB(std::string_view body) {
  if (!_fs) return false;
  bool written = false;
  try {
    if (!body.empty()) _fs->Write(body);
    _fs->Commit();
    written = true;
  } catch (const std::exception& error) {
    ReportFileError("ReceiveDataCB", error.what());
  }
  // After a commit this only closes the draft; after a failure it discards it, so the next attempt
  // starts with none.
  _fs.reset();
  return written;
}

void FileResourceWebRequester::CloseFile(bool flush) {
  if (!_fs) return;
  try {
    if (flush) _fs->Commit();
  } catch (const std::exception& error) {
    ReportFileError("CloseFile", error.what());
  }
  _fs.reset();
}

void FileResourceWebRequester::ReportFileError(std::string_view step, const std::string& message) const {
  SplunkManager::Instance().SendSplunkDownload(
      3, "type=error, status=" + std::string(step) + ",file=" + CachePath.value_or("") + ",err=" + message);
}

}  // namespace shell

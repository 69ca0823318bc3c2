// A bundle download of the shared GET queue: the body goes to a file in the download cache folder, which is checked
// against the CRC-32 from the bundle list. An attempt that fails goes back to the end of the waiting queue, up to
// `RETRYTIMES` times, so a download makes four attempts at most; the owner polls it and disposes it. It also carries
// the queue's pump. Main thread only.
//
// The cache file appears only once all of the body is in it, so a write that fails fails the attempt, even when no
// CRC is expected. A bundle name that is rooted or holds ".." is never downloaded: such a download fails at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "shell/net/web_request_base.h"

namespace shell {

class FileResourceWebRequester final : public WebRequestBase {
 public:
  static constexpr double kTimeout = 150;  // Seconds for one attempt.

  // A new download with the next sequence number. `Init` queues it.
  static std::shared_ptr<FileResourceWebRequester> Get();

  // The queue's pump, once a frame, and its reset.
  static void UpdateRequest() { WebRequestBase::UpdateRequest(); }
  static void ClearRequestWaitingStatus() { WebRequestBase::ClearRequestWaitingStatus(); }

  explicit FileResourceWebRequester(int sequence) : WebRequestBase(sequence) {}

  // Starts afresh and joins the end of the waiting queue. `size` and `fragmentSize` have no effect.
  void Init(std::string fileName, std::string url, std::string cachePath, uint32_t crc, int size, bool isFragment,
            int fragmentSize) override;

  void Update() override {}
  // 1 once done, else the progress of the current attempt.
  float Progress() const override;
  // Verified, or failed for good after the last attempt.
  bool IsDone() const override;
  bool Success() const override { return _success; }
  // Lets the transfer go and clears the end of the attempt, so that a download that failed for good no longer reports
  // done. The download goes to the recycle pool.
  void Dispose() override;

  // The error of the last failed attempt, or "crc_check_fail".
  std::optional<std::string> Error() const override { return _status; }
  void SetError(std::optional<std::string> error) override { _status = std::move(error); }

  engine::Routine CoStart() override;

  uint32_t CRC = 0;  // What the file must have; 0 takes any file.
  bool IsFragment = false;

 private:
  void OnAttemptFinished();
  void OnDownloadComplete();
  void Retry();

  // The steps on the cache file, which is written as a draft beside its place. None throws: each reports its failure.
  void CleanTmpFile();
  void CreateReceiveDataFile();
  // True once the cache file holds the body.
  bool ReceiveDataCB(std::string_view body);
  void CloseFile(bool flush);
  void ReportFileError(std::string_view step, const std::string& message) const;

  std::optional<base::DraftFile> _fs;
};

}  // namespace shell

// A batch of resumable downloads: at most `maxDownloads` at a time, each file checked and installed as it finishes and
// retried from nothing, without limit, when it fails; with the progress and speed of the whole batch. It is stepped by
// the asset manager each frame. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "reflect/object.h"
#include "shell/assets/resumable_download.h"

namespace shell {

class Downloader final : public reflect::Object {
 public:
  static constexpr double BYTES_2_MB = 1.0 / 1048576;

  // The size still to fetch grows by what the temporary file of `hash` lacks. A checksum that would not stay inside
  // the temporary-cache folder is refused with an error line.
  void AddDownload(const std::string& url, const std::string& filename, const std::string& hash, int64_t len);
  void Start();
  // Unless paused or done.
  void Update();
  // Stops the transfers and keeps what they have.
  void Pause();
  void UnPause();
  void Clear();
  void Finish();
  // Bytes fetched of `size`.
  int64_t GetDownloadSize() const;

  static std::string GetDisplaySpeed(float bytesPerSecond);
  static std::string GetDisplaySize(int64_t bytes);

  const std::vector<std::shared_ptr<Download>>& downloads() const { return _downloads; }

  int32_t maxDownloads = 3;
  base::Callback<void(int64_t position, int64_t size, float speed)> onUpdate;
  base::Callback<void()> onFinished;
  bool isDone = false;
  int64_t size = 0;
  int64_t position = 0;
  float speed = 0;  // Bytes per second.
  float sampleTime = 1;

 private:
  void Settle(const std::shared_ptr<Download>& download);

  std::vector<std::shared_ptr<Download>> _downloads;
  std::vector<std::shared_ptr<Download>> _progressing;
  std::vector<std::shared_ptr<Download>> _prepared;
  int32_t _index = 0;  // Files finished.
  double _startTime = 0;
  double _lastTime = 0;
  int64_t _lastSize = 0;
  bool _paused = false;
};

}  // namespace shell

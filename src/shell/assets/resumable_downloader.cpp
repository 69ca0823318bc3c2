/*
 * Start copies the added files into a waiting list, and each Update moves some of them into
 * _progressing, settles those that have finished, and then refreshes the totals. A file leaves
 * _progressing only once it is installed, and the batch is done when _index, the count of
 * installed files, equals the number added. Files must therefore be added before Start: one added
 * later is counted but not put in the waiting list.
 */
#include "shell/assets/resumable_downloader.h"

#include <algorithm>

#include <sys/stat.h>

#include "base/format.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace shell {
namespace {

constexpr double kMegabyte = 1048576;
constexpr double kKilobyte = 1024;

// Counts 0 for a file that is missing or can't be examined, which means all of it is still to
// fetch.
int64_t TemporaryBytes(const std::string& hash) {
  const std::optional<base::Path> file = Download::TemporaryFileOf(hash);
  struct stat status {};
  return file && ::stat(file->c_str(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

}  // namespace

void Downloader::AddDownload(const std::string& url, const std::string& filename, const std::string& hash,
                             int64_t len) {
  if (!Download::TemporaryFileOf(hash)) {
    engine::Log::Error(base::Format("Download Error:{0}, the checksum \"{1}\" cannot name a file", url, hash));
    return;
  }
  auto download = std::make_shared<Download>();
  download->id = static_cast<int32_t>(_downloads.size());
  download->url = url;
  download->filename = filename;
  download->hash = hash;
  download->len = len;
  _downloads.push_back(download);
  // A file of 1000 bytes with 400 already on disk adds 600.
  size += len - TemporaryBytes(hash);
}

void Downloader::Start() {
  _index = 0;
  _lastSize = 0;
  _startTime = engine::Time::realtimeSinceStartup();
  _lastTime = 0;
  isDone = false;
  _prepared = _downloads;
}

void Downloader::Update() {
  if (_paused || isDone) return;
  // A file that is already complete, or whose temporary file can't be opened, is finished as soon
  // as it starts and gets settled in this same step.
  while (std::ssize(_progressing) < maxDownloads && !_prepared.empty()) {
    const std::shared_ptr<Download> download = _prepared.front();
    _prepared.erase(_prepared.begin());
    download->Start();
    engine::Log::Info("Start Download:" + download->url);
    _progressing.push_back(download);
  }

  // Walks a copy, because Settle erases from _progressing.
  for (const std::shared_ptr<Download>& download : std::vector(_progressing)) {
    if (download->finished()) Settle(download);
  }

  // An empty batch meets this at its first step and finishes right away.
  if (!isDone && _index == std::ssize(_downloads)) Finish();

  position = GetDownloadSize();
  const double elapsed = engine::Time::realtimeSinceStartup() - _startTime;
  // Speed covers the time since the last sample: 500000 more bytes over 1.25 seconds give 400000.
  // The position is refreshed at every step, but onUpdate runs only when a sample is due, so the
  // step that ends the batch may pass without it.
  if (elapsed - _lastTime >= sampleTime) {
    speed = static_cast<float>(static_cast<double>(position - _lastSize) / (elapsed - _lastTime));
    if (onUpdate) onUpdate(position, size, speed);
    _lastTime = elapsed;
    _lastSize = position;
  }
}

void Downloader::Settle(const std::shared_ptr<Download>& download) {
  // An error set by Start means there is no transfer to collect from. Finish can set one itself,
  // hence the second test below.
  if (download->error.empty()) download->Finish();
  if (download->error.empty() && download->IsValid()) {
    try {
      download->Copy();
      std::erase(_progressing, download);
      ++_index;
      engine::Log::Info("Finish Download：" + download->url);
      return;
    } catch (const std::exception& failure) {
      download->error = failure.what();
    }
  }
  // Logged first, because Start clears the error. The download stays in _progressing, so its retry
  // keeps the same slot.
  engine::Log::Error(base::Format("Download Error:{0}, {1}", download->url, download->error));
  download->Cancel(false);
  download->Start();
  engine::Log::Info("Retry Download：" + download->url);
}

void Downloader::Pause() {
  if (_paused) return;
  // Files still waiting have no transfer to stop. As _paused halts Update, none of them starts
  // meanwhile.
  for (const std::shared_ptr<Download>& download : _progressing) download->Cancel(true);
  _paused = true;
}

void Downloader::UnPause() {
  if (!_paused) return;
  // Each file is measured again and only its missing bytes are requested. The clock ran on during
  // the pause, so the next speed sample is averaged over it.
  for (const std::shared_ptr<Download>& download : _progressing) download->Start();
  _paused = false;
}

void Downloader::Clear() {
  _index = 0;
  _startTime = _lastTime = 0;
  _lastSize = size = position = 0;
  speed = 0;
  // Temporary files are kept, so a later batch with the same checksums can resume them. isDone and
  // _paused keep their values; Start resets the first and UnPause the second.
  for (const std::shared_ptr<Download>& download : _progressing) download->Cancel(true);
  _downloads.clear();
  _progressing.clear();
  _prepared.clear();
}

void Downloader::Finish() {
  // Runs while isDone is still false.
  if (onFinished) onFinished();
  isDone = true;
}

int64_t Downloader::GetDownloadSize() const {
  // Since size leaves out the bytes found on disk, adding position minus len counts only new ones.
  // In the example of 600 to fetch out of 1000, a start at 400 gives 600 + 400 - 1000 = 0, and the
  // complete file gives 600.
  int64_t fetched = size;
  for (const std::shared_ptr<Download>& download : _downloads) fetched += download->position - download->len;
  return fetched;
}

// Units step at 1024: 1536 gives "1.50KB/s" and 2621440 gives "2.50MB/s".
std::string Downloader::GetDisplaySpeed(float bytesPerSecond) {
  if (bytesPerSecond >= kMegabyte) return base::Format("{0:f2}MB/s", bytesPerSecond / kMegabyte);
  if (bytesPerSecond >= kKilobyte) return base::Format("{0:f2}KB/s", bytesPerSecond / kKilobyte);
  return base::Format("{0:f2}B/s", bytesPerSecond);
}

std::string Downloader::GetDisplaySize(int64_t bytes) {
  if (bytes > 1048575) return base::Format("{0:f2}MB", static_cast<double>(bytes) / kMegabyte);
  if (bytes >= 1024) return base::Format("{0:f2}KB", bytes / 1024);
  return base::Format("{0:f2}B", bytes);
}

}  // namespace shell

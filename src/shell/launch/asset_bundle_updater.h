// Brings the device's content bundles up to date at every launch, then hands over to the Lua game. It fetches the
// server's manifest and bundle list, trusts the installed list or the packaged one by the install type, deletes stale
// bundles, downloads the missing and changed ones with at most `MAX_DOWNLOAD_NUM` of its own in the shared GET queue,
// then opens the asset map, the Lua bundles and the word tables and starts Lua. A failed check ends quietly: the launch
// screen stays and Lua does not start. Main thread only.
//
// A bundle that fails for good, or that cannot be saved once it has arrived, goes back to the end of the waiting list,
// which is taken from its end; its fourth such failure ends the check.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/routine.h"
#include "shell/core/singleton.h"

namespace engine::http {
class Request;
}

namespace shell {

class PavexIResourceAsyncBase;

class AssetBundleUpdater final : public MonoSingleton<AssetBundleUpdater> {
 public:
  static constexpr int MAX_DOWNLOAD_NUM = 12;
  static constexpr int MAX_RETRY_TIME = 3;

  // The asset-server base as the latest check copied it from the shared state.
  static std::string& DynamicServerUrl();

  // The whole check, for the caller to run. A relaunch counts a first launch as a normal one and restarts Lua.
  engine::Routine StartCheck(bool relaunch);

  // Fetches the server's CRC-list version into `remote_crc_version`.
  engine::Routine DownloadYuanduanCrcVersion();

  // Writes the bundles left for scripts to fetch to the log.
  void PrintInfo() const;

  // Takes the version-fix path: the CRC list is fetched only when the server's version differs from the stored one.
  // Nothing in the shell sets it; a template may.
  bool _useVersionFix = false;

 private:
  void Update() override;

  void Reset(bool relaunch);
  void LaunchPoint(const std::string& point) const;

  // The asset server's files.
  engine::Routine DownloadYuanduanManifest();
  engine::Routine DownloadYuanduanCrcList();
  engine::Routine DownloadGuideThemeConfig();
  void ChooseGuideThemeBundles(const std::string& json);
  void StartVersionFix();
  void StepVersionFix();
  void TakeVersionFixReply(engine::http::Request& reply);

  // The installed bundles against the server's.
  engine::Routine CheckLocalList();
  engine::Routine AdoptPackagedList();
  void DeleteStaleBundles() const;
  void BuildDownloadList();
  void Queue(const std::string& path);

  // The per-frame download loop.
  void StepDownloads();
  void Finish(PavexIResourceAsyncBase& handle);
  void Fail(const std::string& path);
  std::shared_ptr<PavexIResourceAsyncBase> MakeHandle(const std::string& path) const;
  void ShowProgress() const;

  int _totalDownloadCount = 0;
  int _finishedDownloadCount = 0;
  int64_t _totalDownloadSize = 0;  // Bytes, as listed.
  bool _hasError = false;
  bool _isDownloading = false;
  std::vector<std::string> _needDownloadList;
  std::vector<std::shared_ptr<PavexIResourceAsyncBase>> _downloadingRequest;
  std::vector<std::string> dynamicGuideThemeABList;
  std::unordered_map<std::string, int> downLoadErrorRecoed;  // Failures for good, by bundle.
  std::string crc_version;
  std::string remote_crc_version;
  std::vector<std::shared_ptr<engine::http::Request>> _firstloadingRequest;
  std::shared_ptr<engine::RoutineState> _removal;
};

}  // namespace shell

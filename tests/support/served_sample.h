// The sample game as a player meets it: packed by slotshell-pack, served by slotshell-devserver and played by
// slotshell, each a process of its own, in a temporary folder. The source is a copy of sample/ that a test may add
// to; the server's tree and the app's bundles are published from it separately, so that the server can move ahead
// of an installed app.
//
// Every game that it packs says "probe: started at frame N" when it starts, then runs the test's `Probe.Start()`,
// and `Probe.Update(deltaTime)` in each frame of the game, when the test's Lua defines them. The debug log is on, so
// that the shell's lines and the game's prints reach the player's output.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/process.h"

namespace support {

class ServedSample {
 public:
  static constexpr const char* kAssetFolder = "halvane_v2/android";
  static constexpr const char* kStarted = "probe: started";
  // What the app's settings give the server, and what the server must take.
  static constexpr const char* kCollectorToken = "collector-e2e";
  static constexpr const char* kAccessKey = "access-e2e";

  ServedSample();
  ~ServedSample();

  // The game's source.
  void Put(const std::string& path, std::string_view bytes);
  void AddBundle(const std::string& name, const std::string& path, bool neededWhileLoading = true);
  // Lua run when the game's main module has loaded, after the probe's frame.
  void SetProbe(std::string_view lua) { _probe = lua; }

  // Packs the source and serves what it gives; `ship` also installs its bundles in the app's folder.
  void Pack(bool ship = true);

  // The development server on free ports, with further options (its faults). The app's settings point at it.
  void Serve(const std::vector<std::string>& options = {});
  // The app's settings point at a server of the tree `folder / "server"` on this port, which the caller runs.
  void PointAt(int httpPort);
  // Nothing answers at the server's address afterwards; the settings still point there.
  void StopServing();
  Process& server() { return *_server; }

  // The collector's records since the latest `Play` of one source type whose event holds `part`, in the order of
  // arrival.
  std::vector<std::string> Records(std::string_view type, std::string_view part = {}) const;
  // False when `count` such records have not arrived within a minute.
  [[nodiscard]] bool AwaitRecords(std::string_view type, std::string_view part, size_t count = 1) const;

  // The player, headless; unpaced frames of 1/60 s unless `paced`, when they come at the game's frame rate.
  std::unique_ptr<Process> Play(bool paced = false, const std::vector<std::string>& options = {});

  // Plays until the player has said `said` and the collector has each record (source type, part of the event), then
  // stops it as a user would. False when any of that fails to happen within a minute or the player's status is not
  // 0. The player's output goes to `output`.
  struct Record {
    std::string_view type;
    std::string_view part;
  };
  [[nodiscard]] bool PlayUntil(std::string_view said, const std::vector<Record>& records = {},
                               std::string* output = nullptr);

  // Each bundle file in the persistent folder by its list path, with the MD5 of its bytes.
  std::map<std::string, std::string> InstalledBundles() const;
  // The same of the served bundles that the server's list says are needed while loading: what a launch installs.
  std::map<std::string, std::string> ServedForLoading() const;
  // Each installed bundle file with its inode and its time of change: a file written again gets others.
  std::map<std::string, std::pair<uint64_t, int64_t>> InstalledStamps() const;

  base::Path Served(std::string_view path) const { return folder / "server" / kAssetFolder / path; }
  base::Path Installed(std::string_view path) const { return folder / "data/persistent/assetbundles" / path; }
  base::Path InstalledList() const { return folder / "data/persistent/assetbundles_crc.list"; }
  base::Path Data() const { return folder / "data"; }

  TemporaryFolder folder;

 private:
  std::string _probe;
  std::unique_ptr<Process> _server;
  size_t _serverSeen = 0;  // What the server had said before the latest run.
};

}  // namespace support

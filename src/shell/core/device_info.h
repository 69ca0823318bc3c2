// What the shell knows about the device: facts read once at start-up, costly ones fetched from the platform on demand,
// how this start relates to the previous one, and the two device fragments that every telemetry record carries.
// Made on the main thread; the platform-backed values refresh only there, and other threads read the last ones seen.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/java_bridge.h"
#include "shell/core/singleton.h"

namespace shell {

enum class InstallType : int32_t { NormalLaunch = 1, FirstLaunch = 2, UpgradeLaunch = 3 };

class CS_DeviceInfo final : public Singleton<CS_DeviceInfo> {
 public:
  // The state of the class rather than of an instance. It is a slot.
  struct Statics {
    std::optional<std::thread::id> s_MainThreadId;
    InstallType installType = InstallType::NormalLaunch;
    std::string LastVersion = "1.0.0";
    std::string CurrentVersion = "1.0.0";
  };
  static Statics& statics() { return engine::Slot<Statics>(); }

  void Init() override;
  void Dispose() override {}

  static bool IsMainThread();

  const std::string& DeviceModel() const { return deviceModel; }
  const std::string& OperatingSystem() const { return operatingSystem; }
  const std::string& DeviceId() const { return deviceId; }
  int MemorySize() const { return memorySize; }
  const std::string& SystemLanguage() const { return systemLanguage; }
  const std::string& AppVersion() const { return appVersion; }
  const std::string& Platform() const { return platform; }
  const std::string& SettingsLanguage() const { return settingsLanguage; }
  // Not stored.
  void SetSettingsLanguage(const std::string& language);

  std::string BuildNumber();
  // As `AndroidSDKHelper` answers them.
  int64_t DiskTotal();
  int64_t DiskFree();
  // In MB.
  int MemoryUsed();
  std::string UUID();
  std::string ADID();
  std::string IDFA() const { return cachedIDFA; }

  // JSON members without the braces, each value a JSON string.
  std::string BigQueryStaticInfo();
  // key=value pairs, the values as they are.
  std::string SplunkStaticInfo();
  // The "client_action" record of the device's disks and memory.
  void ReportDeviceInfo();

  // Seconds since start-up as text, "-1" off the main thread.
  static std::string GetRealtimeSinceStartupSafe();
  // The memory plugin's whole record, as its JSON text; "{}" when it has none.
  std::string GetRealtimeMemInfo();

  // The fetches behind the properties, uncached.
  int GetUsedMemory();
  int64_t GetTotalDiskSpace();
  int64_t GetFreeDiskSpace();
  std::string GetInternalBuildNumber();
  std::string GetUUID();

 private:
  void DecideInstallType();
  platform::JavaRef& MemoryPlugin();

  platform::JavaRef _memoryPlugin;
  std::string deviceModel;
  std::string operatingSystem;
  std::string deviceId;
  int memorySize = 0;
  std::atomic<int> memoryUsed = 0;
  std::atomic<int64_t> diskTotal = 0;
  std::atomic<int64_t> diskFree = 0;
  std::string systemLanguage;
  std::string settingsLanguage = "EN";
  std::string appVersion;
  std::string platform;
  std::string cachedIDFA;

  // Guards the texts that are filled on demand, which other threads may read.
  mutable std::mutex _cacheMutex;
  std::string buildNumber;
  std::string cachedADID;
  std::string uuid;
};

}  // namespace shell

/*
 * Gathers device and build facts for the shell and formats them for telemetry. Init records the
 * main thread, copies the cheap facts and works out how this start relates to the last one. The
 * costly values are fetched later through AndroidSDKHelper, the facade or the memory plugin and
 * then cached, with the thread check deciding in most of them whether a fetch may happen. Init has
 * to come first, because without the recorded thread that check fails everywhere.
 */
#include "shell/core/device_info.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/system/device.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "platform/service.h"
#include "shell/core/android_sdk_helper.h"
#include "shell/core/app_const.h"
#include "shell/core/facade_core.h"
#include "shell/core/halvane_utils.h"

namespace shell {
namespace {

using engine::Preferences;

constexpr std::string_view kMemoryPluginClass = "com.halvane.tools.MemoryInfoPlugin";
constexpr std::string_view kFirstVersion = "1.0.0";

}  // namespace

void CS_DeviceInfo::Init() {
  Statics& shared = statics();
  // The id sits in the slot, not the instance, so a manager that is made again keeps the first
  // thread.
  if (!shared.s_MainThreadId) shared.s_MainThreadId = std::this_thread::get_id();

  const engine::DeviceFacts& facts = engine::Slot<engine::DeviceFacts>();
  deviceModel = facts.model;
  operatingSystem = facts.operatingSystem;
  deviceId = facts.id;
  memorySize = facts.memoryMb;
  systemLanguage = reflect::NameOf(facts.language);
  settingsLanguage = Preferences::GetString(AppConst::SP_LOCALIZATION_ZONE, "EN");
  appVersion = engine::Player::Current().settings().app.version;
  // This is the number of the store channel, not the operating system: an APTOIDE build gives "4".
  platform = std::to_string(HalvaneUtils::ChannelId());
  // Must follow the reading of appVersion, which it compares with the stored version.
  DecideInstallType();
}

// With 1.2.0 stored and 1.3.0 running, this is an UpgradeLaunch, LastVersion becomes 1.2.0 and
// 1.3.0 is stored, so the next start is a NormalLaunch. With nothing stored the version reads as
// 1.0.0, and 1.3.0 running is a FirstLaunch with LastVersion 1.3.0.
void CS_DeviceInfo::DecideInstallType() {
  Statics& shared = statics();
  shared.CurrentVersion = Preferences::GetString(AppConst::SP_APP_VERSION_CURT, std::string(kFirstVersion));
  if (shared.CurrentVersion == appVersion) {
    shared.installType = InstallType::NormalLaunch;
  } else {
    const bool first = shared.CurrentVersion == kFirstVersion;
    shared.installType = first ? InstallType::FirstLaunch : InstallType::UpgradeLaunch;
    shared.LastVersion = first ? appVersion : shared.CurrentVersion;
    shared.CurrentVersion = appVersion;
    Preferences::SetString(AppConst::SP_APP_VERSION_LAST, shared.LastVersion);
    Preferences::SetString(AppConst::SP_APP_VERSION_CURT, shared.CurrentVersion);
  }
  // Written on each start, so a plain launch replaces the earlier FirstLaunch or UpgradeLaunch.
  Preferences::SetInt(AppConst::SP_APP_INSTALL_TYPE, static_cast<int>(shared.installType));
}

// An unset id equals no thread, so before the first Init the answer is false.
bool CS_DeviceInfo::IsMainThread() { return statics().s_MainThreadId == std::this_thread::get_id(); }

void CS_DeviceInfo::SetSettingsLanguage(const std::string& language) {
  if (!language.empty()) settingsLanguage = language;
}

std::string CS_DeviceInfo::BuildNumber() {
  std::unique_lock lock(_cacheMutex);
  if (buildNumber.empty() && IsMainThread()) {
    // The Java call runs without the lock, so readers on other threads are not held up by it. The
    // text is tested again afterwards because another call may have filled it meanwhile.
    lock.unlock();
    std::string fetched = GetInternalBuildNumber();
    lock.lock();
    if (buildNumber.empty()) buildNumber = std::move(fetched);
  }
  return buildNumber;
}

int64_t CS_DeviceInfo::DiskTotal() {
  // Zero stands for not yet fetched, so a fetch that answers 0 is repeated at the next call on the
  // main thread.
  if (IsMainThread() && diskTotal == 0) diskTotal = GetTotalDiskSpace();
  return diskTotal;
}

int64_t CS_DeviceInfo::DiskFree() {
  // Free space changes, so each call on the main thread fetches it anew; other threads get the
  // last value, or 0 before the first fetch.
  if (IsMainThread()) diskFree = GetFreeDiskSpace();
  return diskFree;
}

int CS_DeviceInfo::MemoryUsed() {
  if (IsMainThread()) memoryUsed = GetUsedMemory();
  return memoryUsed;
}

std::string CS_DeviceInfo::UUID() {
  {
    const std::lock_guard lock(_cacheMutex);
    if (!uuid.empty()) return uuid;
  }
  std::string fetched = GetUUID();
  const std::lock_guard lock(_cacheMutex);
  if (uuid.empty()) uuid = std::move(fetched);
  return uuid;
}

std::string CS_DeviceInfo::ADID() {
  {
    const std::lock_guard lock(_cacheMutex);
    if (!cachedADID.empty() || !IsMainThread()) return cachedADID;
  }
  std::string fetched = Facade().GetAdid();
  const std::lock_guard lock(_cacheMutex);
  // An empty answer means that the id is not known yet. It is not stored, so a later call asks
  // again.
  if (!fetched.empty()) cachedADID = std::move(fetched);
  return cachedADID;
}

std::string CS_DeviceInfo::BigQueryStaticInfo() {
  using base::EscapeJson;
  // Calling BuildNumber may trigger its fetch on the main thread; on another thread the field
  // stays empty until that has happened.
  return base::Format(
      R"("platform":"{0}","app_version":"{1}","build_number":"{2}","dev":"{3}","sys":"{4}","memory":"{5}",)"
      R"("language_sys":"{6}","language":"{7}")",
      EscapeJson(platform), EscapeJson(appVersion), EscapeJson(BuildNumber()), EscapeJson(deviceModel),
      EscapeJson(operatingSystem), memorySize, EscapeJson(systemLanguage), EscapeJson(settingsLanguage));
}

std::string CS_DeviceInfo::SplunkStaticInfo() {
  return base::Format(
      "platform={0},app_version={1},build_number={2},dev={3},sys={4},memory={5},language_sys={6},"
      "language={7}",
      platform, appVersion, BuildNumber(), deviceModel, operatingSystem, memorySize, systemLanguage, settingsLanguage);
}

std::string CS_DeviceInfo::GetRealtimeSinceStartupSafe() {
  if (!IsMainThread()) return "-1";
  return base::ToText(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

platform::JavaRef& CS_DeviceInfo::MemoryPlugin() {
  // Made on first need. A failed creation leaves the reference null, so the next call tries again;
  // off Android it stays null.
  if (!_memoryPlugin && IsAndroid()) {
    _memoryPlugin = platform::GuardedJavaCall("MemoryInfoPlugin init error: ", [] {
      return platform::Service<platform::JavaBridge>().New(kMemoryPluginClass);
    });
  }
  return _memoryPlugin;
}

int CS_DeviceInfo::GetUsedMemory() {
  const platform::JavaRef& plugin = MemoryPlugin();
  if (!plugin) return 0;
  const int64_t usedKb = platform::GuardedJavaCall("MemoryInfoPlugin getUsedMemory error: ",
                                                   [&] { return plugin->Call<int64_t>("getUsedMemory"); });
  // From KB to whole MB: 524288 becomes 512.
  return static_cast<int>(usedKb / 1024);
}

std::string CS_DeviceInfo::GetRealtimeMemInfo() {
  const platform::JavaRef& plugin = MemoryPlugin();
  if (!plugin) return "{}";
  const auto record = platform::GuardedJavaCall("MemoryInfoPlugin getMemoryInfo error: ", [&] {
    return plugin->Call<std::optional<std::string>>("getMemoryInfo");
  });
  // A null or empty record also becomes "{}", so callers get an object to parse.
  return record && !record->empty() ? *record : "{}";
}

int64_t CS_DeviceInfo::GetTotalDiskSpace() { return AndroidSDKHelper::Instance().GetTotalSpace(); }

int64_t CS_DeviceInfo::GetFreeDiskSpace() { return AndroidSDKHelper::Instance().GetLeftSpace(); }

std::string CS_DeviceInfo::GetInternalBuildNumber() { return AndroidSDKHelper::Instance().GetInternalBuildNumber(); }

std::string CS_DeviceInfo::GetUUID() { return AndroidSDKHelper::Instance().GetAndroidId(); }

}  // namespace shell

// Device facts and engine utilities for scripts: the store channel, disks and memory, the Java helpers' facts and
// debug calls, links and the clipboard, texture support, the upload budget, UI particles and the soft keyboard.
#include "engine/system/device.h"
#include "engine/system/player.h"
#include "platform/service.h"
#include "platform/system_services.h"
#include "platform/ui_particles.h"
#include "shell/core/android_age_signal_helper.h"
#include "shell/core/android_sdk_helper.h"
#include "shell/core/device_info.h"
#include "shell/core/halvane_utils.h"
#include "shell/facade/sdk_manager.h"

namespace shell {
namespace {

using platform::JavaRef;

}  // namespace

void SDKManager::QuitApp() { engine::Player::Current().RequestQuit(); }

int SDKManager::GetStoreChannelId() { return HalvaneUtils::ChannelId(); }

std::string SDKManager::GetStoreChannelName() { return HalvaneUtils::ChannelName(); }

bool SDKManager::IsAmazon() { return HalvaneUtils::CurtChannel() == StoreChannel::AMAZON; }

int64_t SDKManager::GetTotalDiskSpace() { return CS_DeviceInfo::Instance().DiskTotal(); }

int64_t SDKManager::GetFreeDiskSpace() { return CS_DeviceInfo::Instance().DiskFree(); }

int SDKManager::GetUsedMemory() { return CS_DeviceInfo::Instance().MemoryUsed(); }

std::string SDKManager::GetIMEI() { return AndroidSDKHelper::Instance().GetIMEI(); }

void SDKManager::DebugString(const std::string& str) { AndroidSDKHelper::Instance().DebugString(str); }

void SDKManager::DebugInt(int num) { AndroidSDKHelper::Instance().DebugInt(num); }

void SDKManager::DebugBoolean(bool isOn) { AndroidSDKHelper::Instance().DebugBoolean(isOn); }

void SDKManager::FetchAgeSignalData(bool isTestMode, int testOption) {
  AndroidAgeSignalHelper::FetchAgeSignalData(isTestMode, testOption);
}

std::string SDKManager::GetAgeSignalData() { return AndroidAgeSignalHelper::GetAgeSignalDataJson(); }

void SDKManager::HalvaneOpenUrl(const std::optional<std::string>& url) {
  if (url && !url->empty()) platform::Service<platform::SystemServices>().OpenUrl(*url);
}

bool SDKManager::SupportAstc(engine::TextureFormat format) {
  const auto& device = engine::Slot<engine::DeviceFacts>();
  return format == engine::TextureFormat::ASTC_6x6 ? device.supportsAstc6x6 : true;
}

void SDKManager::CopyToClipboard(const std::string& copy) {
  platform::Service<platform::SystemServices>().CopyToClipboard(copy);
}

void SDKManager::SetGpuTimeSlice(int ms) { engine::Slot<engine::Application>().asyncUploadTimeSlice = ms; }

void SDKManager::ClearActiveParticles() { platform::Service<platform::UiParticles>().ClearActiveParticles(); }

int SDKManager::GetKeyBoardHeight() {
  // The soft keyboard lies under the player's text-input dialog, and hides that much of the player's view.
  const auto height = platform::GuardedJavaCall("GetKeyBoardHeight: ", [] {
    auto& java = platform::Service<platform::JavaBridge>();
    const auto player = java.CurrentActivity()->Get<std::optional<JavaRef>>("player");
    if (!player || !*player) return 0;
    const auto view = (*player)->Call<std::optional<JavaRef>>("getView");
    const auto dialog = (*player)->Call<std::optional<JavaRef>>("getSoftInputDialog");
    if (!view || !dialog) return 0;
    const auto decorView = (*dialog)->Call<JavaRef>("getWindow")->Call<std::optional<JavaRef>>("getDecorView");
    const int decorHeight = decorView ? (*decorView)->Call<int32_t>("getHeight") : 0;
    const JavaRef rect = java.New("android.graphics.Rect");
    (*view)->Call("getWindowVisibleDisplayFrame", rect);
    return decorHeight + engine::Slot<engine::Screen>().height - rect->Call<int32_t>("height");
  });
  return height;
}

}  // namespace shell

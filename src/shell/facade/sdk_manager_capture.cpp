// Camera capture into a texture, PNG files of textures, and the sound devices' changes.
#include "base/files.h"
#include "engine/audio/audio_output.h"
#include "shell/core/logger.h"
#include "shell/facade/sdk_manager.h"

namespace shell {

std::shared_ptr<engine::Texture> SDKManager::CaptureCamera(engine::Camera& camera, engine::Vector2 size,
                                                           engine::Rect rect) {
  auto target = std::make_shared<engine::RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), 24);
  camera.targetTexture = target;
  camera.Render();
  engine::RenderTexture::SetActive(target);
  // RGBA stands in for RGB here: the camera's background leaves every pixel opaque.
  auto captured = std::make_shared<engine::Texture>(static_cast<int>(rect.width), static_cast<int>(rect.height));
  captured->ReadPixels(rect, 0, 0);
  camera.targetTexture = nullptr;
  engine::RenderTexture::SetActive(nullptr);
  target->Release();
  return captured;
}

void SDKManager::SaveTexture(const std::shared_ptr<engine::Texture>& texture,
                             const std::optional<std::string>& filePath) {
  if (!texture) {
    Logger::LogError("Texture is null");
    return;
  }
  if (!filePath || filePath->empty()) {
    Logger::LogError("File path is null or empty");
    return;
  }
  base::ReplaceFile(*filePath, texture->EncodePng());
}

void SDKManager::InitializeAudioConfigChanged(AudioChangedCallback callBack) {
  if (_audioChangedRegister) RemoveAudioConfigEvent();
  _audioListener = engine::Slot<engine::AudioOutput>().configurationChanged.Add(
      [self = Handle<SDKManager>(this)](bool deviceWasChanged) {
        if (self) self->_audioChangedCallBack(deviceWasChanged);
      });
  _audioChangedCallBack = std::move(callBack);
  _audioChangedRegister = true;
}

void SDKManager::RemoveAudioConfigEvent() {
  engine::Slot<engine::AudioOutput>().configurationChanged.Remove(std::exchange(_audioListener, nullptr));
  _audioChangedRegister = false;
}

}  // namespace shell

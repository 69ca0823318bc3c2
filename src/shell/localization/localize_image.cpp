/*
 * Swaps an image's sprite for the one at the current language's path, loading the texture on the
 * spot. The request is held in imgRequest until another path replaces it or the component is
 * destroyed.
 */
#include "shell/localization/localize_image.h"

#include "base/text.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/localization/localization.h"

namespace shell {

void LocalizeImage::Setup() {
  if (!uImage) uImage = &sceneObject().GetOrAddComponent<engine::Image>();
  // The image is taken to show defaultPath already, so a language that maps to the same path loads
  // nothing.
  curtPath = defaultPath;
}

void LocalizeImage::OnFirstFrame() {
  if (Localization::languageIndex() != 0) OnLocalize();
}

void LocalizeImage::OnLocalize() {
  if (defaultPath.empty()) return;
  const std::string path = Localization::GetPath(defaultPath).value_or("");
  if (path.empty() || path == curtPath) return;
  // Noted before the load, so a path that failed is not tried again on the next refresh.
  curtPath = path;
  // Release unloads under the old localPath, so it must run before that is overwritten.
  Release();
  localPath = base::ReplaceAll(path, AssetRequest::PathPrefix, "");
  imgRequest = AssetBundleManager::Instance().LoadAsset(localPath, &reflect::TypeOf<engine::Texture>());
  auto texture = imgRequest ? std::dynamic_pointer_cast<engine::Texture>(imgRequest->asset) : nullptr;
  if (texture && texture->IsAlive()) SetValue(engine::Sprite::Covering(std::move(texture)));
}

std::shared_ptr<engine::Sprite> LocalizeImage::value() const { return uImage ? uImage->sprite : nullptr; }

void LocalizeImage::SetValue(std::shared_ptr<engine::Sprite> sprite) {
  if (!uImage) return;
  uImage->sprite = std::move(sprite);
  uImage->SetNativeSize();
}

void LocalizeImage::OnDestroy() { Release(); }

void LocalizeImage::Release() {
  if (!imgRequest) return;
  // Under the path it was loaded with.
  AssetBundleManager::Instance().UnloadAsset(*imgRequest, localPath);
  imgRequest = nullptr;
}

}  // namespace shell

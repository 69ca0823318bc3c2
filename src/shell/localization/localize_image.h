// Shows the current language's version of a picture on its object's image: the path of the first language with
// "/lang_en/" in it becomes the language's own, loaded from the bundles as a texture. It holds the request of the
// picture it shows and gives it back when the picture changes and when it is destroyed. Like the other localized
// components it refreshes itself before its first frame only outside the first language. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "shell/assets/asset_request.h"

namespace shell {

class LocalizeImage final : public engine::Component {
 public:
  // Takes the object's image, adding one when there is none, and shows the first language's path.
  void Setup();
  // Loads the language's picture when its path differs from the one shown.
  void OnLocalize();

  // The image's sprite; setting one also gives the image the sprite's size.
  std::shared_ptr<engine::Sprite> value() const;
  void SetValue(std::shared_ptr<engine::Sprite> sprite);

  engine::Handle<engine::Image> uImage;
  std::string defaultPath;  // In the first language; may begin with "Assets/AssetsPackage/".
  std::string curtPath;     // Shown now, as the language's path has it.
  std::string localPath;    // That of `imgRequest`, without "Assets/AssetsPackage/".
  std::shared_ptr<AssetRequest> imgRequest;

 protected:
  void OnCreate() override { Setup(); }
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void Release();
};

}  // namespace shell

// The launch background that a past run cached in the persistent folder: raw ASTC 6x6 blocks of a 1200 x 1560
// picture, else a JPEG or PNG picture.
#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "engine/render/sprite.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "shell/launch/launch_ui.h"

namespace shell {
namespace {

using engine::Sprite;
using engine::Texture;

constexpr int kWidth = 1200;
constexpr int kHeight = 1560;

std::shared_ptr<Sprite> Picture(const std::shared_ptr<Texture>& texture, const char* name) {
  // A picture of another size is shown whole, or its lower left 1200 x 1560 pixels when it is larger.
  const engine::Rect rect{0, 0, static_cast<float>(std::min(texture->width(), kWidth)),
                          static_cast<float>(std::min(texture->height(), kHeight))};
  auto sprite = std::make_shared<Sprite>(texture, rect, engine::Vector2{0.5F, 0.5F});
  texture->name = sprite->name = name;
  return sprite;
}

std::shared_ptr<Sprite> AstcPicture(const std::string& blocks) {
  auto texture = std::make_shared<Texture>(kWidth, kHeight, engine::TextureFormat::ASTC_6x6);
  texture->LoadRawData(blocks);
  texture->MakeNonReadable();
  return Picture(texture, "xxastc");
}

}  // namespace

void LaunchUI::LoadLaunchImgAsync() {
  const base::Path folder = engine::Player::Current().folders().persistent() / "pv_launch";
  try {
    if (std::filesystem::exists(folder / "bg.astc") && ShowBackground((folder / "bg.astc").string(), true)) return;
  } catch (const std::exception& error) {
    engine::Log::Warning(base::Format("[LaunchUI] The cached ASTC background is not usable: {0}", error.what()));
  }
  for (const char* file : {"bg.jpg", "bg.png"}) {
    if (!std::filesystem::exists(folder / file)) continue;
    try {
      ShowBackground((folder / file).string(), false);
    } catch (const std::exception& error) {
      engine::Log::Warning(base::Format("[LaunchUI] The cached background {0} is not usable: {1}", file, error.what()));
    }
    return;
  }
}

bool LaunchUI::ShowBackground(const std::string& file, bool isAstc) {
  const std::optional<std::string> bytes = base::ReadFile(file);
  if (!bytes) throw base::Error("it cannot be read");
  const std::shared_ptr<Sprite> sprite = isAstc ? AstcPicture(*bytes) : Picture(Texture::Decode(*bytes, false), "xxoo");
  if (!sprite) return false;
  if (_launchBgImg) {
    // The picture it replaces goes now rather than with its bundle: the two are large.
    if (_launchBgImg->sprite) _launchBgImg->sprite->Destroy();
    _launchBgImg->sprite = sprite;
  }
  if (_launchBgImg2) _launchBgImg2->sprite = sprite;
  return true;
}

}  // namespace shell

// Bundles made in the test, and two described types that templates and data assets use.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/content/asset_bundle.h"
#include "engine/content/data_asset.h"
#include "engine/content/instantiate.h"
#include "engine/content/zip_writer.h"
#include "engine/render/sprite.h"
#include "reflect/describe.h"
#include "support/player_test_base.h"

namespace engine {

struct Gauge final : Component {
  Handle<SceneObject> needle;
  Handle<Gauge> partner;
  std::shared_ptr<Sprite> face;
  std::vector<Handle<Transform>> marks;
  float speed = 1;
};

struct Palette final : DataAsset {
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::string title;
};

inline void DescribeContentTestTypes(reflect::Registry& types) {
  types.Component<Gauge>("Test.Gauge")
      .Field("needle", &Gauge::needle)
      .Field("partner", &Gauge::partner)
      .Field("face", &Gauge::face)
      .Field("marks", &Gauge::marks)
      .Field("speed", &Gauge::speed);
  types.Class<Palette, DataAsset>("Test.Palette")
      .Constructor<>()
      .Field("sprites", &Palette::sprites)
      .Field("title", &Palette::title);
}

using Entries = std::initializer_list<std::pair<std::string, std::string>>;

class ContentTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    reflect::Types().Include(DescribeContentTestTypes);
  }

  // Entries ending in ".png" are stored, the others deflated.
  static std::string Zip(Entries entries) {
    ZipWriter zip;
    for (const auto& [name, bytes] : entries) zip.Add(name, bytes, !name.ends_with(".png"));
    return zip.Finish();
  }

  base::Path WriteBundle(const std::string& name, Entries entries) {
    const base::Path file = root / name;
    base::ReplaceFile(file, Zip(entries));
    return file;
  }

  // A 4x2 PNG.
  static std::string Png() { return Texture(4, 2).EncodePng(); }
};

}  // namespace engine

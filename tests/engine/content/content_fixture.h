// Bundles made in the test, and the described types that templates and data assets use.
#pragma once

#include <initializer_list>
#include <map>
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

// A record that templates hold in lists and maps.
struct Mark {
  std::string label;
  // Handles point at scene objects and are redirected when a template is copied. The shared_ptr to
  // the sprite stays common to all copies.
  Handle<Transform> at;
  std::shared_ptr<Sprite> icon;
  // Records that leave the weight out keep this 1.
  float weight = 1;
};

// Has a reference of each kind that copying must handle: to an object, to a component, to an
// asset, and the same inside lists, records and maps.
struct Gauge final : Component {
  Handle<SceneObject> needle;
  Handle<Gauge> partner;
  std::shared_ptr<Sprite> face;
  std::vector<Handle<Transform>> marks;
  float speed = 1;
  std::vector<Mark> scale;
  std::map<std::string, std::vector<Mark>> zones;
};

// A data asset, not a component, so a template that lists it among its components is refused.
struct Palette final : DataAsset {
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::string title;
  std::map<std::string, Mark> named;
  std::map<std::string, std::vector<Mark>> groups;
};

// The names given here are the keys that the JSON in the tests uses. For Test.Mark the order
// counts too, since a record may be written as a plain list: ["high", "#dial", null, 2] fills
// label, at, icon and weight.
inline void DescribeContentTestTypes(reflect::Registry& types) {
  types.Record<Mark>("Test.Mark")
      .Field("label", &Mark::label)
      .Field("at", &Mark::at)
      .Field("icon", &Mark::icon)
      .Field("weight", &Mark::weight);
  types.Component<Gauge>("Test.Gauge")
      .Field("needle", &Gauge::needle)
      .Field("partner", &Gauge::partner)
      .Field("face", &Gauge::face)
      .Field("marks", &Gauge::marks)
      .Field("speed", &Gauge::speed)
      .Field("scale", &Gauge::scale)
      .Field("zones", &Gauge::zones);
  types.Class<Palette, DataAsset>("Test.Palette")
      .Constructor<>()
      .Field("sprites", &Palette::sprites)
      .Field("title", &Palette::title)
      .Field("named", &Palette::named)
      .Field("groups", &Palette::groups);
}

using Entries = std::initializer_list<std::pair<std::string, std::string>>;

class ContentTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The types must be known before a test loads JSON that names them.
    reflect::Types().Include(DescribeContentTestTypes);
  }

  // Entries ending in ".png" are stored, the others deflated.
  static std::string Zip(Entries entries) {
    ZipWriter zip;
    // The last argument asks for compression, so the tests get both stored and deflated entries.
    for (const auto& [name, bytes] : entries) zip.Add(name, bytes, !name.ends_with(".png"));
    return zip.Finish();
  }

  // The file name matters, as OpenFile takes the bundle's name from it.
  base::Path WriteBundle(const std::string& name, Entries entries) {
    base::Path file = root / name;
    base::ReplaceFile(file, Zip(entries));
    return file;
  }

  // A 4x2 PNG.
  static std::string Png() { return Texture(4, 2).EncodePng(); }
};

}  // namespace engine

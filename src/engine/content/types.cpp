/*
 * Registers the content types with the reflection registry, which is how scripts and data files
 * reach them by name. `DescribeContent` runs the asset types first and the bundle types second.
 * Members whose C++ signature fits are bound directly; others go through small lambdas that turn a
 * flag into a scene mode or copy a byte array into a string.
 */
#include "engine/types.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/content/bundle_requests.h"
#include "engine/content/data_asset.h"
#include "engine/content/instantiate.h"
#include "engine/content/manifest.h"
#include "engine/content/scene_asset.h"
#include "engine/content/text_asset.h"
#include "engine/ui/font.h"
#include "reflect/describe.h"

namespace engine {
namespace {

using reflect::ByteArray;

LoadSceneMode Mode(bool additive) { return additive ? LoadSceneMode::Additive : LoadSceneMode::Single; }

// The string after a function names its parameters in order, separated by commas, so it must
// change along with the signature. `Doc` and `Defaults` belong to the member, or the class, just
// before them.
void DescribeAssets(reflect::Registry& types) {
  // The factory copies the given bytes, so later writes to that array do not reach the new asset.
  // The "bytes" property shares instead: it hands out the asset's own array.
  types.Class<TextAsset, Asset>("Engine.TextAsset")
      .Doc("The bytes of a bundle entry as they are.")
      .Factory([](const ByteArray& bytes) { return std::make_shared<TextAsset>(std::string(bytes.view())); }, "bytes")
      .Property("text", &TextAsset::text)
      .Property("bytes", &TextAsset::bytes);

  // The empty constructor is what lets a font be written as a data asset, since `ReadDataAsset`
  // refuses a type that cannot be made blank.
  types.Class<Font, Asset>("Engine.Font")
      .Doc("A TrueType or OpenType font from content; as a data asset, a bitmap font prepared from another.")
      .Constructor<>()
      .Field(
          "source", [](const Font& font) { return font.source; },
          [](Font& font, std::shared_ptr<Font> source) {
            // A source is a font file, never a font with a source: that also keeps fonts from holding each other.
            if (source && (source.get() == &font || source->source)) {
              // Null passes and clears the source. Once A has B as its source, giving B the source
              // A ends here, because A already has one.
              throw std::invalid_argument("a font's source must be a font file");
            }
            font.source = std::move(source);
          })
      .Doc("The font file, for a font whose own bytes are empty.")
      .Field("dynamic", &Font::dynamic)
      .Doc("False for a bitmap font: its glyphs are prepared at one size and scaled, and texts do not best-fit it.")
      .Field("fontSize", &Font::fontSize)
      .Doc("Pixels at which a bitmap font's glyphs are prepared.");
  types.Class<AudioClip, Asset>("Engine.AudioClip").Doc("A sound from content: WAV, Ogg Vorbis or MP3.");
  types.Class<DataAsset, Asset>("Engine.DataAsset").Doc("The base of content that is only data.");

  types.Class<AssetBundleManifest, Asset>("Engine.AssetBundleManifest")
      .Doc("Which bundles each bundle uses.")
      .Method("GetAllAssetBundles", &AssetBundleManifest::GetAllAssetBundles)
      .Method("GetDirectDependencies", &AssetBundleManifest::GetDirectDependencies, "bundle")
      .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies, "bundle");

  // `LoadByName` reports through its result whether an open bundle had the scene; `Load` already
  // holds the asset and returns nothing. Leaving out `additive` means `Single` in both.
  types.Class<SceneAsset, Asset>("Engine.SceneAsset")
      .Doc("A scene from content.")
      .StaticMethod(
          "LoadByName",
          [](std::string_view name, bool additive) { return SceneAsset::LoadByName(name, Mode(additive)); },
          "name, additive")
      .Defaults(false)
      .Doc("From the open bundles, at the end of the frame. False when none has it.")
      .Method(
          "Load", [](const SceneAsset& self, bool additive) { self.Load(Mode(additive)); }, "additive")
      .Defaults(false);

  // `Extend` adds to the description of `SceneObject` instead of declaring the class, and the free
  // function `Instantiate` becomes a static method of it.
  types.Extend<SceneObject>()
      .StaticMethod("Instantiate", &Instantiate, "original, parent")
      .Doc("A copy of the object and all below it, whose references among them point into the copy.");
}

void DescribeBundles(reflect::Registry& types) {
  types.Class<Loading, Waitable>("Engine.Loading")
      .Doc("Work on the loading thread whose result arrives in a later frame.")
      .Property("progress", &Loading::progress)
      .Property("error", &Loading::error)
      .Method("Finish", &Loading::Finish)
      .Doc("Ends it now.");
  // These two add only their result; progress, error and `Finish` come from `Loading`, which is
  // described before them.
  types.Class<BundleOpening, Loading>("Engine.BundleOpening").Property("bundle", &BundleOpening::bundle);
  types.Class<AssetLoading, Loading>("Engine.AssetLoading").Property("asset", &AssetLoading::asset);

  // The memory variants copy the array into a string before the call, so a background opening
  // works on bytes that a script can no longer change.
  types.Class<AssetBundle>("Engine.AssetBundle")
      .Doc("A ZIP archive of assets, each named by its entry; a name without a folder finds its file name too.")
      .StaticMethod(
          "OpenFile", [](const std::string& path) { return AssetBundle::OpenFile(path); }, "path")
      .StaticMethod(
          "OpenMemory", [](const ByteArray& bytes) { return AssetBundle::OpenMemory(std::string(bytes.view())); },
          "bytes")
      .StaticMethod(
          "OpenFileAsync", [](const std::string& path) { return AssetBundle::OpenFileAsync(path); }, "path")
      .StaticMethod(
          "OpenMemoryAsync",
          [](const ByteArray& bytes) { return AssetBundle::OpenMemoryAsync(std::string(bytes.view())); }, "bytes")
      .StaticMethod("OpenPackagedAsync", &AssetBundle::OpenPackagedAsync, "path")
      .StaticMethod("GetAllOpen", &AssetBundle::GetAllOpen)
      .StaticMethod("UnloadAll", &AssetBundle::UnloadAll, "unloadAllLoadedObjects")
      .Property("name", &AssetBundle::name)
      .Method("GetAllAssetNames", &AssetBundle::GetAllAssetNames)
      .Method("Contains", &AssetBundle::Contains, "name")
      .Method("LoadAsset", &AssetBundle::LoadAsset, "name, type")
      .Doc("Nil when the bundle has no such asset; any type will do when none is given.")
      .Method("LoadAssetAsync", &AssetBundle::LoadAssetAsync, "name, type")
      .Method("Unload", &AssetBundle::Unload, "unloadAllLoadedObjects");
}

}  // namespace

void DescribeContent(reflect::Registry& types) {
  DescribeAssets(types);
  DescribeBundles(types);
}

}  // namespace engine

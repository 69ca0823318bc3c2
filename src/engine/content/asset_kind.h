// What a bundle entry is, by the end of its name, and the part of making its asset that may run off the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/zip_archive.h"
#include "engine/render/texture.h"
#include "reflect/convert.h"

namespace engine {

enum class AssetKind {
  Text,      // Anything else, as a `TextAsset`.
  Image,     // ".png", ".jpg", ".jpeg": a `Texture`, or a `Sprite` over all of it.
  Font,      // ".ttf", ".otf", ".ttc"
  Audio,     // ".wav", ".ogg", ".mp3"
  Template,  // ".prefab": a `SceneObject` outside the scene.
  Data,      // ".asset": a described asset class.
  Scene,     // ".scene"
  Manifest,  // The entry "AssetBundleManifest".
};

// How an entry is given out.
enum class AssetForm { Natural, Bytes, Sprite };

AssetKind KindOf(std::string_view entryName);

// Nothing when an entry of this kind cannot be had as `type`; null takes the natural form.
std::optional<AssetForm> FormFor(AssetKind kind, const reflect::Type* type);

struct EntryContent {
  std::string bytes;
  std::shared_ptr<Texture> texture;  // An image's, decoded.
};

// Any thread. Throws `base::Error` for an entry that cannot be read or decoded.
EntryContent ReadContent(const ZipArchive& archive, size_t entry, AssetKind kind, AssetForm form);

}  // namespace engine

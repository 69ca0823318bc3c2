/*
 * Tells a bundle entry's kind from its name, matches that kind against a requested type, and reads
 * the entry accordingly. The kind settles which natural type an entry has, and kind and form
 * together decide whether reading also decodes an image. No state is kept here: each step works
 * only on what it is passed.
 */
#include "engine/content/asset_kind.h"

#include "base/text.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/manifest.h"
#include "engine/content/scene_asset.h"
#include "engine/content/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

// Null for a data asset, whose class its JSON names.
const reflect::Type* NaturalType(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return &reflect::TypeOf<TextAsset>();
    case AssetKind::Image: return &reflect::TypeOf<Texture>();
    case AssetKind::Font: return &reflect::TypeOf<Font>();
    case AssetKind::Audio: return &reflect::TypeOf<AudioClip>();
    case AssetKind::Template: return &reflect::TypeOf<SceneObject>();
    case AssetKind::Data: return nullptr;
    case AssetKind::Scene: return &reflect::TypeOf<SceneAsset>();
    case AssetKind::Manifest: return &reflect::TypeOf<AssetBundleManifest>();
  }
  return nullptr;
}

}  // namespace

AssetKind KindOf(std::string_view entryName) {
  // Without a slash, `rfind` gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  // "ui/Play.PNG" gives "Play.PNG", then the extension ".png".
  const std::string_view fileName = entryName.substr(entryName.rfind('/') + 1);
  if (fileName == AssetBundleManifest::kEntryName) return AssetKind::Manifest;
  const size_t dot = fileName.rfind('.');
  const std::string extension = base::ToLower(dot == std::string_view::npos ? "" : fileName.substr(dot));
  if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return AssetKind::Image;
  if (extension == ".ttf" || extension == ".otf" || extension == ".ttc") return AssetKind::Font;
  if (extension == ".wav" || extension == ".ogg" || extension == ".mp3") return AssetKind::Audio;
  if (extension == ".prefab") return AssetKind::Template;
  if (extension == ".asset") return AssetKind::Data;
  if (extension == ".scene") return AssetKind::Scene;
  return AssetKind::Text;
}

std::optional<AssetForm> FormFor(AssetKind kind, const reflect::Type* type) {
  if (!type) return AssetForm::Natural;
  // An entry of any kind can be had as a `TextAsset`: an image asked for this way takes the
  // `Bytes` form and is not decoded.
  if (type == &reflect::TypeOf<TextAsset>()) return kind == AssetKind::Text ? AssetForm::Natural : AssetForm::Bytes;
  if (type == &reflect::TypeOf<Sprite>())
    return kind == AssetKind::Image ? std::optional(AssetForm::Sprite) : std::nullopt;
  const reflect::Type* natural = NaturalType(kind);
  // A base class of the natural type is accepted too. A data asset has no natural type to test, so
  // it passes here whatever type is asked for.
  if (natural && !natural->IsA(*type)) return std::nullopt;
  return AssetForm::Natural;
}

EntryContent ReadContent(const ZipArchive& archive, size_t entry, AssetKind kind, AssetForm form) {
  EntryContent content{archive.Read(entry), nullptr};
  if (kind == AssetKind::Image && form != AssetForm::Bytes) {
    content.texture = Texture::Decode(content.bytes, false);
    // Only the decoded texture is needed from here on, so the file's bytes are not carried along
    // with it.
    content.bytes.clear();
  }
  return content;
}

}  // namespace engine

/*
 * Opens zip archives as asset bundles and turns their entries into objects on demand. Loading goes
 * from a name to an entry, its kind and the form asked for, then to the cache, and only then to
 * reading and making. References inside templates, data and scenes come back through Resolve,
 * which loads from this bundle or another open one, so making can nest. Open bundles are kept in a
 * slot until Unload closes the archive and takes them out.
 */
#include "engine/content/asset_bundle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/bundle_requests.h"
#include "engine/content/manifest.h"
#include "engine/content/scene_asset.h"
#include "engine/content/template_reader.h"
#include "engine/content/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/system/player.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

using reflect::Object;
using reflect::Type;

// The bundles that are open, in the order of opening. It is a slot.
struct OpenBundles {
  std::vector<std::shared_ptr<AssetBundle>> bundles;
};

// Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
std::string FileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// As an asset is called: its file name without the last extension.
std::string Stem(std::string_view path) {
  // "hero.idle.png" becomes "hero.idle"; a name whose only dot comes first, such as ".config",
  // stays whole.
  const std::string name = FileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// No type accepts any object. A type without a `holds` test accepts none, and a mismatch answers
// null instead of throwing.
std::shared_ptr<Object> Accept(std::shared_ptr<Object> object, const Type* type) {
  return !type || (type->holds && type->holds(*object)) ? object : nullptr;
}

// The tests are not exclusive: an object that matches several gets each step. For a scene the
// roots are destroyed too.
void DestroyObject(Object& object) {
  if (auto* asset = dynamic_cast<Asset*>(&object)) asset->Destroy();
  if (auto* scene = dynamic_cast<SceneAsset*>(&object)) {
    for (const auto& root : scene->roots()) root->Destroy();
  }
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) sceneObject->Destroy();
}

// Wraps whatever goes wrong while opening in one error that names the bundle, for the direct and
// the asynchronous ways alike.
template <class Open>
std::unique_ptr<ZipArchive> Opening(const std::string& what, Open open) {
  try {
    return open();
  } catch (const std::exception& error) {
    throw base::Error("Cannot open the bundle " + what + ": " + error.what());
  }
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::OpenFile(const base::Path& file) {
  return Adopt(Opening(file.string(), [&] { return ZipArchive::OpenFile(file); }), file.filename().string());
}

std::shared_ptr<AssetBundle> AssetBundle::OpenMemory(std::string bytes, std::string name) {
  auto shared = std::make_shared<const std::string>(std::move(bytes));
  // Named before `name` moves: the order in which arguments are evaluated is not fixed.
  const std::string what = "\"" + name + "\"";
  return Adopt(Opening(what, [&] { return ZipArchive::OpenBytes(shared); }), std::move(name));
}

std::shared_ptr<BundleOpening> AssetBundle::OpenFileAsync(base::Path file) {
  std::string name = file.filename().string();
  // The opening is handed over as a function that owns its path, because the arguments of this
  // call may be gone by the time it runs.
  return BundleOpening::Start(
      [file = std::move(file)] { return Opening(file.string(), [&] { return ZipArchive::OpenFile(file); }); },
      std::move(name));
}

std::shared_ptr<BundleOpening> AssetBundle::OpenMemoryAsync(std::string bytes, std::string name) {
  auto shared = std::make_shared<const std::string>(std::move(bytes));
  std::string what = "\"" + name + "\"";
  return BundleOpening::Start(
      [shared, what = std::move(what)] { return Opening(what, [&] { return ZipArchive::OpenBytes(shared); }); },
      std::move(name));
}

std::shared_ptr<BundleOpening> AssetBundle::OpenPackagedAsync(std::string_view path) {
  const std::optional<base::Path> file = base::Confine(Player::Current().folders().packaged, path);
  if (file) return OpenFileAsync(*file);
  // A path outside the folder is reported through the same BundleOpening as other failures, so
  // callers need to handle errors in one place only.
  return BundleOpening::Start(
      [what = std::string(path)]() -> std::unique_ptr<ZipArchive> {
        throw base::Error("Cannot open the bundle " + what + ": the path leads outside the packaged folder");
      },
      FileName(path));
}

// Answers a copy of the list. UnloadAll depends on it, since each Unload erases its bundle from
// the slot during the loop.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllOpen() { return Slot<OpenBundles>().bundles; }

void AssetBundle::UnloadAll(bool unloadAllLoadedObjects) {
  for (const auto& bundle : GetAllOpen()) bundle->Unload(unloadAllLoadedObjects);
}

std::shared_ptr<AssetBundle> AssetBundle::Adopt(std::unique_ptr<ZipArchive> archive, std::string name) {
  auto bundle = std::make_shared<AssetBundle>(std::move(archive), std::move(name));
  Slot<OpenBundles>().bundles.push_back(bundle);
  return bundle;
}

AssetBundle::AssetBundle(std::unique_ptr<ZipArchive> archive, std::string name)
    : _name(std::move(name)), _archive(std::move(archive)) {
  const std::vector<std::string>& names = _archive->names();
  for (size_t entry = 0; entry < names.size(); ++entry) {
    // emplace keeps the first entry for a key: with "a/icon.png" before "b/icon.png", the bare
    // "icon.png" finds the one in "a", and the other needs its full name.
    _byName.emplace(names[entry], entry);
    _byFileName.emplace(FileName(names[entry]), entry);
  }
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  return _archive ? _archive->names() : std::vector<std::string>();
}

// Null when the name is unknown, the kind has no form for the type, or the object is of another
// type. Content that cannot be read or made throws instead.
std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name, const Type* type) {
  const std::optional<Target> target = Choose(name, type);
  if (!target) return nullptr;
  if (std::shared_ptr<Object> loaded = Loaded(*target)) return Accept(std::move(loaded), type);
  return Make(*target, ReadContent(*_archive, target->entry, target->kind, target->form), type);
}

std::shared_ptr<AssetLoading> AssetBundle::LoadAssetAsync(std::string name, const Type* type) {
  return AssetLoading::Start(Share(*this), std::move(name), type);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // A missing archive marks a closed bundle, so a second Unload does nothing and later loads find
  // nothing.
  if (!_archive) return;
  // The cache is emptied before anything is destroyed. Without unloadAllLoadedObjects the bundle
  // just lets go of its references, and objects held elsewhere live on.
  const auto loaded = std::exchange(_loaded, {});
  if (unloadAllLoadedObjects) {
    for (const auto& [key, object] : loaded) DestroyObject(*object);
  }
  _archive.reset();
  _byName.clear();
  _byFileName.clear();
  std::erase(Slot<OpenBundles>().bundles, Share(*this));
  MarkDestroyed();
}

// The full entry name wins over the bare file name. A name with a slash is taken as a full path
// and never falls back, so "x/icon.png" does not find "ui/icon.png".
std::optional<size_t> AssetBundle::Find(std::string_view name) const {
  const std::string key(name);
  if (const auto found = _byName.find(key); found != _byName.end()) return found->second;
  if (name.find('/') != std::string_view::npos) return std::nullopt;
  if (const auto found = _byFileName.find(key); found != _byFileName.end()) return found->second;
  return std::nullopt;
}

std::optional<AssetBundle::Target> AssetBundle::Choose(std::string_view name, const Type* type) const {
  const std::optional<size_t> entry = _archive ? Find(name) : std::nullopt;
  if (!entry) return std::nullopt;
  const AssetKind kind = KindOf(_archive->names()[*entry]);
  // The type asked for picks the form, and the cache is keyed by entry and form together: one
  // image entry can be held as a texture, a sprite and raw bytes side by side.
  const std::optional<AssetForm> form = FormFor(kind, type);
  if (!form) return std::nullopt;
  return Target{*entry, kind, *form};
}

std::shared_ptr<Object> AssetBundle::Loaded(const Target& target) const {
  const auto found = _loaded.find({target.entry, target.form});
  return found == _loaded.end() ? nullptr : found->second;
}

std::shared_ptr<Object> AssetBundle::Make(const Target& target, EntryContent content, const Type* type) {
  // Looked up again because the content was read beforehand and another load may have made the
  // asset since; this keeps one object for each entry and form.
  if (std::shared_ptr<Object> loaded = Loaded(target)) return Accept(std::move(loaded), type);
  const std::string& entryName = _archive->names()[target.entry];
  // An entry stays in `_making` while it is built. If template A refers to B and B back to A, the
  // second request for A finds it there and throws instead of recursing without end.
  if (!_making.insert(target.entry).second) throw base::Error(entryName + " refers to itself");
  std::shared_ptr<Object> made;
  try {
    if (target.form == AssetForm::Bytes) {
      made = std::make_shared<TextAsset>(std::move(content.bytes));
    } else if (target.form == AssetForm::Sprite) {
      const Target texture{target.entry, target.kind, AssetForm::Natural};
      std::shared_ptr<Object> natural = Loaded(texture);
      // The texture is cached under its natural form as well, so loading the image as a sprite and
      // as a texture shares one Texture. The cast below is unchecked: the sprite form may only go
      // with entries whose natural object is a Texture.
      if (!natural) natural = _loaded[{target.entry, AssetForm::Natural}] = MakeNatural(texture, std::move(content));
      made = Sprite::Covering(std::static_pointer_cast<Texture>(natural));
    } else {
      made = MakeNatural(target, std::move(content));
    }
  } catch (...) {
    // Cleared on failure too; otherwise a later attempt would be mistaken for a circular
    // reference.
    _making.erase(target.entry);
    throw;
  }
  _making.erase(target.entry);
  if (auto* asset = dynamic_cast<Asset*>(made.get())) asset->name = Stem(entryName);
  // Stored before the type check, so an object refused for this type is still there for the next
  // request.
  _loaded[{target.entry, target.form}] = made;
  return Accept(std::move(made), type);
}

std::shared_ptr<Object> AssetBundle::MakeNatural(const Target& target, EntryContent content) {
  switch (target.kind) {
    case AssetKind::Text: return std::make_shared<TextAsset>(std::move(content.bytes));
    // Named here because a texture made on the way to a sprite does not pass the naming step in
    // Make, which names only the sprite.
    case AssetKind::Image: content.texture->name = Stem(_archive->names()[target.entry]); return content.texture;
    case AssetKind::Font: return std::make_shared<Font>(std::move(content.bytes));
    case AssetKind::Audio: return std::make_shared<AudioClip>(std::move(content.bytes));
    case AssetKind::Manifest: return AssetBundleManifest::Parse(content.bytes);
    default: return MakeFromJson(target, content.bytes);
  }
}

std::shared_ptr<Object> AssetBundle::MakeFromJson(const Target& target, std::string_view text) {
  const std::string& entryName = _archive->names()[target.entry];
  reflect::Json json;
  try {
    json = reflect::ParseJson(text);
  } catch (const std::exception& error) {
    // Parse errors do not know the entry, so its name is put in front.
    throw base::Error(entryName + ": " + error.what());
  }
  // References met while reading return to this bundle through the resolver, possibly making
  // further entries before this one is finished.
  const AssetResolver assets = [this](const std::string& name, const Type& type) { return Resolve(name, type); };
  if (target.kind == AssetKind::Template) return ReadTemplate(json, entryName, Stem(entryName), assets);
  if (target.kind == AssetKind::Data) return ReadDataAsset(json, entryName, assets);
  // The size check refuses extra keys: {"roots": []} is a scene without objects, while the same
  // with a "name" beside it throws.
  if (!json.is_object() || !json.contains("roots") || json.size() != 1) {
    throw base::Error(entryName + ": a scene is an object with \"roots\" alone");
  }
  return std::make_shared<SceneAsset>(ReadTemplates(json["roots"], entryName, assets));
}

reflect::Value AssetBundle::Resolve(const std::string& name, const Type& type) {
  // For a byte array the string is the data itself, so no asset is looked up.
  if (&type == &reflect::TypeOf<reflect::ByteArray>()) return std::make_shared<reflect::ByteArray>(name);
  if (std::shared_ptr<Object> found = LoadAsset(name, &type)) return found;
  // This bundle has the first say, then the others in the order they were opened. An entry that
  // exists under the name but has the wrong type counts as not found, and the search goes on.
  for (const auto& other : GetAllOpen()) {
    if (other.get() == this) continue;
    if (std::shared_ptr<Object> found = other->LoadAsset(name, &type)) return found;
  }
  throw base::Error("no open bundle has \"" + name + "\" as " + type.Name());
}

}  // namespace engine

// A bundle of content: a ZIP archive whose entries' names are the names of its assets. A name without a folder also
// finds the first entry with that file name. An asset is made when it is first loaded, by the kind its name ends in,
// and the bundle keeps it until it is unloaded. A bundle stays open until it is unloaded. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/files.h"
#include "engine/content/asset_kind.h"
#include "engine/content/zip_archive.h"
#include "reflect/convert.h"

namespace engine {

class AssetLoading;
class BundleOpening;

class AssetBundle final : public reflect::Object {
 public:
  // These throw `base::Error` with the reason when the bundle cannot be opened. A bundle is named after its file.
  static std::shared_ptr<AssetBundle> OpenFile(const base::Path& file);
  static std::shared_ptr<AssetBundle> OpenMemory(std::string bytes, std::string name = {});

  // The opening is done in a later frame, on the loading thread.
  static std::shared_ptr<BundleOpening> OpenFileAsync(base::Path file);
  static std::shared_ptr<BundleOpening> OpenMemoryAsync(std::string bytes, std::string name = {});

  // A file of the packaged folder, by its path there; a path that leads outside the folder fails the opening.
  static std::shared_ptr<BundleOpening> OpenPackagedAsync(std::string_view path);

  // In the order of opening.
  static std::vector<std::shared_ptr<AssetBundle>> GetAllOpen();
  static void UnloadAll(bool unloadAllLoadedObjects);

  // A bundle over an archive that is already open.
  static std::shared_ptr<AssetBundle> Adopt(std::unique_ptr<ZipArchive> archive, std::string name);

  AssetBundle(std::unique_ptr<ZipArchive> archive, std::string name);

  const std::string& name() const { return _name; }
  bool isOpen() const { return _archive != nullptr; }

  // Empty once unloaded.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const { return Find(name).has_value(); }

  // Null when the bundle has no such asset, or none of this type; any type will do when `type` is null. Throws
  // `base::Error` for an asset that cannot be made, such as a template with an unknown field, naming the place.
  std::shared_ptr<reflect::Object> LoadAsset(std::string_view name, const reflect::Type* type = nullptr);

  // Reads and decodes on the loading thread; the asset is made on the main thread in a later frame.
  std::shared_ptr<AssetLoading> LoadAssetAsync(std::string name, const reflect::Type* type = nullptr);

  // Closes the bundle. With `unloadAllLoadedObjects` the assets it made are destroyed too; otherwise they live on for
  // whoever holds them.
  void Unload(bool unloadAllLoadedObjects);

 private:
  friend class AssetLoading;

  // What a load needs to know of an entry before it reads it.
  struct Target {
    size_t entry;
    AssetKind kind;
    AssetForm form;
  };

  std::optional<size_t> Find(std::string_view name) const;
  std::optional<Target> Choose(std::string_view name, const reflect::Type* type) const;
  std::shared_ptr<reflect::Object> Loaded(const Target& target) const;
  std::shared_ptr<reflect::Object> Make(const Target& target, EntryContent content, const reflect::Type* type);
  std::shared_ptr<reflect::Object> MakeNatural(const Target& target, EntryContent content);
  std::shared_ptr<reflect::Object> MakeFromJson(const Target& target, std::string_view json);
  reflect::Value Resolve(const std::string& name, const reflect::Type& type);

  std::string _name;
  std::shared_ptr<const ZipArchive> _archive;  // Shared with loads under way.
  std::unordered_map<std::string, size_t> _byName;
  std::unordered_map<std::string, size_t> _byFileName;
  std::map<std::pair<size_t, AssetForm>, std::shared_ptr<reflect::Object>> _loaded;
  std::set<size_t> _making;  // Entries being made, so that one that refers to itself is caught.
};

}  // namespace engine

// The two background loads of bundles: opening one, and loading an asset from one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/asset_bundle.h"
#include "engine/content/loading.h"

namespace engine {

class BundleOpening final : public Loading {
 public:
  // `open` runs on the loading thread and throws `base::Error` when it cannot open.
  using Opener = std::function<std::unique_ptr<ZipArchive>()>;

  // Starts it. A failure shows as `error`.
  static std::shared_ptr<BundleOpening> Start(Opener open, std::string name);

  // Null until done, and after a failure.
  const std::shared_ptr<AssetBundle>& bundle() const { return _bundle; }

 private:
  void Work() override { _archive = _open(); }
  void HandOver() override;

  Opener _open;
  std::string _name;
  std::unique_ptr<ZipArchive> _archive;
  std::shared_ptr<AssetBundle> _bundle;
};

class AssetLoading final : public Loading {
 public:
  // Done at once with a null asset when the bundle has no such asset.
  static std::shared_ptr<AssetLoading> Start(std::shared_ptr<AssetBundle> bundle, std::string name,
                                             const reflect::Type* type);

  // Null until done, and when the bundle has no such asset or the load failed.
  const std::shared_ptr<reflect::Object>& asset() const { return _asset; }

 private:
  void Work() override;
  void HandOver() override;

  std::shared_ptr<AssetBundle> _bundle;
  std::shared_ptr<const ZipArchive> _archive;
  std::string _name;
  const reflect::Type* _type = nullptr;
  std::optional<AssetBundle::Target> _target;
  EntryContent _content;
  std::shared_ptr<reflect::Object> _asset;
};

}  // namespace engine

/*
 * Connects bundles to the two stages of `Loading`: the slow stage opens an archive or reads an
 * entry, and the main thread stage turns the result into a bundle or an asset.
 */
#include "engine/content/bundle_requests.h"

#include "base/error.h"

namespace engine {

std::shared_ptr<BundleOpening> BundleOpening::Start(Opener open, std::string name) {
  auto opening = std::make_shared<BundleOpening>();
  opening->_open = std::move(open);
  opening->_name = std::move(name);
  // Qualified because the static `Start` of this class hides the inherited one.
  opening->Loading::Start();
  return opening;
}

void BundleOpening::HandOver() { _bundle = AssetBundle::Adopt(std::move(_archive), _name); }

std::shared_ptr<AssetLoading> AssetLoading::Start(std::shared_ptr<AssetBundle> bundle, std::string name,
                                                  const reflect::Type* type) {
  auto loading = std::make_shared<AssetLoading>();
  loading->_target = bundle->Choose(name, type);
  if (loading->_target) {
    loading->_asset = bundle->Loaded(*loading->_target);
    // Holding the archive here keeps it alive for `Work` even if the bundle is unloaded meanwhile.
    loading->_archive = bundle->_archive;
  }
  loading->_bundle = std::move(bundle);
  loading->_name = std::move(name);
  loading->_type = type;
  loading->Loading::Start();
  return loading;
}

void AssetLoading::Work() {
  if (_target && !_asset) _content = ReadContent(*_archive, _target->entry, _target->kind, _target->form);
}

void AssetLoading::HandOver() {
  if (!_target) return;
  // The bundle may have been unloaded since `Start`, so even an asset found loaded back then is
  // given up.
  if (!_bundle->isOpen()) {
    _asset = nullptr;
    throw base::Error("The bundle " + _bundle->name() + " was unloaded before \"" + _name + "\" was loaded");
  }
  _asset = _asset ? _asset : _bundle->Make(*_target, std::move(_content), _type);
}

}  // namespace engine

// Bundles of text assets in the packaged folder, their asset map and a started asset manager.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/manifest.h"
#include "engine/content/text_asset.h"
#include "engine/content/zip_writer.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_asset_request.h"
#include "support/player_test_base.h"

namespace shell {

class BundleTest : public support::PlayerTest {
 protected:
  // Each asset's text is its path. The bundle is `name` + ".assetbundle" and the map knows its assets.
  void Bundle(const std::string& name, std::initializer_list<std::string> paths) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& path : paths) entries.emplace_back(path, path);
    BundleWith(name, entries);
  }

  // Paths and their contents.
  void BundleWith(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
    engine::ZipWriter writer;
    for (const auto& [path, content] : entries) {
      writer.Add(AssetRequest::PathPrefix + path, content);
      _map += name + "," + Assets::ComputeMD5(path, 16) + "\n";
    }
    base::ReplaceFile(folders.packaged / "assetbundles" / (name + ".assetbundle"), writer.Finish());
  }

  // A map line for a bundle that has no file.
  void Missing(const std::string& name, const std::string& path) {
    _map += name + "," + Assets::ComputeMD5(path, 16) + "\n";
  }

  // `json` maps a bundle's file name to those it needs.
  void Start(const std::string& manifest = "{}") {
    Assets::Manifest() = engine::AssetBundleManifest::Parse(manifest);
    Assets::Initialize(_map, 10);
  }

  static std::shared_ptr<AssetRequest> Load(const std::string& path) {
    return Assets::LoadAsset(path, reflect::TypeOf<engine::TextAsset>());
  }
  static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path) {
    return Assets::LoadAssetAsync(path, reflect::TypeOf<engine::TextAsset>());
  }

  static std::string TextOf(const AssetRequest& request) {
    const auto* text = dynamic_cast<const engine::TextAsset*>(request.asset.get());
    return text ? std::string(text->text()) : "";
  }

  // Whether the manager's tables hold a bundle of this name, with ".assetbundle".
  static bool IsOpen(const std::string& bundle) {
    return Assets::DumpAssets().find("\t" + bundle + "\n") != std::string::npos;
  }

  std::string PackagedBundle(const std::string& name) const {
    return (folders.packaged / "assetbundles").generic_string() + "/" + name + ".assetbundle";
  }

 private:
  std::string _map;
};

}  // namespace shell

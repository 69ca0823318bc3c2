/*
 * Forwards the scripts' loads and unloads to `Assets`, and keeps the set of bundle names that must
 * stay open while nobody holds them. `Init` links the two: `Assets` asks back through a query
 * whether a name is resident. `Update` drives the shared GET queue, so queued transfers depend on
 * this component being updated.
 */
#include "shell/assets/asset_bundle_manager.h"

#include "engine/content/asset_bundle.h"
#include "engine/content/text_asset.h"
#include "shell/assets/asset_request.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_request.h"
#include "shell/assets/file_resource_web_requester.h"

namespace shell {
namespace {

const reflect::Type& TypeOrText(const reflect::Type* assetType) {
  return assetType ? *assetType : reflect::TypeOf<engine::TextAsset>();
}

}  // namespace

void AssetBundleManager::Init() {
  // Captures nothing and looks the manager up at each question, so the query can outlive the
  // manager; with none there, no bundle counts as resident.
  Assets::SetResidencyQuery([](const std::string& name) {
    const AssetBundleManager* manager = Existing();
    return manager && manager->IsBundleResident(name);
  });
}

// No GET of the shell starts before this component exists.
void AssetBundleManager::Update() { FileResourceWebRequester::UpdateRequest(); }

std::shared_ptr<AssetRequest> AssetBundleManager::LoadAsset(const std::string& assetPath,
                                                            const reflect::Type* assetType) {
  return Assets::LoadAsset(assetPath, TypeOrText(assetType));
}

std::shared_ptr<AssetRequest> AssetBundleManager::LoadAssetAsync(const std::string& assetPath,
                                                                 const reflect::Type* assetType) {
  return Assets::LoadAssetAsync(assetPath, TypeOrText(assetType));
}

void AssetBundleManager::UnloadAsset(AssetRequest& request, const std::string& path) {
  Assets::UnloadAsset(request, path);
}

void AssetBundleManager::UnloadAssetAndBundle(AssetRequest& request, const std::string& path) {
  Assets::UnloadAssetBundle(request, path);
}

std::shared_ptr<BundleRequest> AssetBundleManager::LoadAssetBundle(const std::string& name) {
  return Assets::LoadBundle(name);
}

std::shared_ptr<BundleRequest> AssetBundleManager::LoadAssetBundleAsync(const std::string& name) {
  return Assets::LoadBundleAsync(name);
}

void AssetBundleManager::UnloadBundle(BundleRequest& request) { Assets::UnloadBundle(request); }

void AssetBundleManager::UnLoadAllBundle(bool unloadAllObj) {
  // `Assets` lets go of its requests and the Lua cache is emptied before the engine closes the
  // bundles, so neither is left holding a closed one. Resident marks are kept and apply to bundles
  // opened later.
  Assets::ForceCleanUp();
  _luaBundleList.clear();
  engine::AssetBundle::UnloadAll(unloadAllObj);
}

void AssetBundleManager::UnloadAllUnusedResidentAssetBundles() {
  Assets::RemoveUnusedAssets();
  FileResourceWebRequester::ClearRequestWaitingStatus();
}

void AssetBundleManager::SetAssetBundleResident(const std::string& name, bool resident) {
  if (resident) {
    _residentBundleList.insert(name);
  } else {
    _residentBundleList.erase(name);
  }
}

void AssetBundleManager::SetAssetBundlesResident(const std::vector<std::string>& names, bool resident) {
  for (const std::string& name : names) SetAssetBundleResident(name, resident);
}

bool AssetBundleManager::IsBundleResident(const std::string& name) const {
  // The Lua bundle is answered by name and not from the set, so neither `Cleanup` nor unmarking it
  // can make it unloadable.
  return name == "lua.assetbundle" || _residentBundleList.contains(name);
}

engine::Routine AssetBundleManager::Cleanup() {
  _residentBundleList.clear();
  // Makes this function a coroutine; without it there would be no `Routine` to return.
  co_return;
}

}  // namespace shell

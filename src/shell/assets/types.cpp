#include "shell/types.h"

#include "engine/content/asset_bundle.h"
#include "engine/http/request.h"
#include "reflect/describe.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/assets.h"
#include "shell/assets/assets_path_mapping.h"
#include "shell/assets/bundle_asset_request.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/assets/file_downloader.h"
#include "shell/assets/file_path_utils.h"
#include "shell/assets/file_resource_web_requester.h"
#include "shell/assets/initializer.h"
#include "shell/assets/network_monitor.h"
#include "shell/assets/web_asset_request.h"
#include "shell/core/describe_manager.h"

namespace shell {
namespace {

void DescribeRequestBases(reflect::Registry& types) {
  using enum LoadState;
  types.Enum<LoadState>("tarvel.LoadState",
                        {{"Init", Init}, {"Loading", Loading}, {"Loaded", Loaded}, {"Unload", Unload}});

  types.Class<Reference, engine::Waitable>("tarvel.Reference")
      .Doc("A request of the asset manager, counted by its holders. Below 1 it is unused.")
      .Property("name", [](const Reference& self) { return self.name; })
      .Property("refCount", [](const Reference& self) { return self.refCount; })
      .Method("Retain", &Reference::Retain)
      .Method("Release", &Reference::Release)
      .Method("IsUnused", &Reference::IsUnused)
      .Method("Require", &Reference::Require, "object")
      .Doc("Binds the request to an object; the bound objects hold one reference together.")
      .Method("Dequire", &Reference::Dequire, "object")
      .Method("UpdateRequires", &Reference::UpdateRequires)
      .Doc("Forgets the bound objects that are destroyed; once none is left, their reference goes.");

  types.Class<AssetRequest, Reference>("tarvel.AssetRequest")
      .Doc("An asset on its way: done once loaded or failed, when `error` says why.")
      .Constant("PathPrefix", std::string(AssetRequest::PathPrefix))
      .Property("isDone", &AssetRequest::isDone)
      .Property("progress", &AssetRequest::progress)
      .Doc("From 0 to 1.")
      .Property("error", [](const AssetRequest& self) { return self.error; })
      .Property("asset", [](const AssetRequest& self) { return self.asset; })
      .Property("url", [](const AssetRequest& self) { return self.url; })
      .Property("assetType", [](const AssetRequest& self) { return self.assetType; })
      .Property("loadState", &AssetRequest::loadState)
      .Property("text", [](const AssetRequest& self) { return self.text; })
      .Property("bytes", [](const AssetRequest& self) { return self.bytes; })
      .Property("completed", &AssetRequest::completed)
      .Doc("Called once, with the request, when it is loaded.")
      .Method("MoveNext", &AssetRequest::MoveNext)
      .Doc("True while not done.")
      .Property("Current", &AssetRequest::Current)
      .Method("Reset", &AssetRequest::Reset);
}

void DescribeBundleManager(reflect::Registry& types) {
  using M = AssetBundleManager;
  DescribeManager<M>(types, "AssetBundles.AssetBundleManager",
                     "The door to content bundles for scripts, localization and the Lua host.")
      .Constant("MAX_ASSETBUNDLE_CREATE_NUM", M::MAX_ASSETBUNDLE_CREATE_NUM)
      .Constant("PathPrefix", std::string(M::PathPrefix))
      .Method("LoadAsset", &M::LoadAsset, "assetPath, assetType")
      .Defaults(reflect::Value())
      .Doc("Loads at once; without a type, as a text asset. Give the request back with `UnloadAsset`.")
      .Method("LoadAssetAsync", &M::LoadAssetAsync, "assetPath, assetType")
      .Defaults(reflect::Value())
      .Method("UnloadAsset", &M::UnloadAsset, "request, path")
      .Doc("The asset stays loaded until a sweep.")
      .Method("UnloadAssetAndBundle", &M::UnloadAssetAndBundle, "request, path")
      .Doc("Unloads the asset in the next frame when nobody else holds it, and the bundles that it alone held.")
      .Method("LoadAssetBundle", &M::LoadAssetBundle, "name")
      .Method("LoadAssetBundleAsync", &M::LoadAssetBundleAsync, "name")
      .Method("UnloadBundle", &M::UnloadBundle, "request")
      .Method("UnLoadAllBundle", &M::UnLoadAllBundle, "unloadAllObj")
      .Doc("Lets go of everything, resident bundles and script bundles included.")
      .Method("UnloadAllUnusedResidentAssetBundles", &M::UnloadAllUnusedResidentAssetBundles)
      .Method("SetAssetBundleResident", &M::SetAssetBundleResident, "name, resident")
      .Doc("A resident bundle stays open while nobody holds it.")
      .Method("SetAssetBundlesResident", &M::SetAssetBundlesResident, "names, resident")
      .Method("IsBundleResident", &M::IsBundleResident, "name")
      .Doc("Always true for \"lua.assetbundle\".")
      .Method("Cleanup", &M::Cleanup)
      .Doc("A routine that forgets every resident bundle.")
      .Method("LoadLaunchUI", &M::LoadLaunchUI, "loadCallback")
      .Doc("A routine that hands the launch screen's template, or nil, to the callback.")
      .Method("Initialize", &M::Initialize)
      .Doc("A routine that gives the asset manager the asset map.")
      .Method("LoadLuaAssetbundle", &M::LoadLuaAssetbundle, "bundleName")
      .Doc("A routine that opens a script bundle again.")
      .Method("LoadLuaScriptAsset", &M::LoadLuaScriptAsset, "bundleName, path")
      .Doc("The bytes of a script asset, or nil.")
      .Method("GetClientAppVersion", &M::GetClientAppVersion)
      .Method("GetAssetBundleSize", &M::GetAssetBundleSize, "name")
      .Doc("In bytes, from the server's list when there is one; 0 for a bundle that it lacks.")
      .Method("GetRemoteBundleCRC", &M::GetRemoteBundleCRC, "name")
      .Doc("From the server's list when there is one; 0 for a bundle that it lacks.")
      .Method("CheckAssetBundleInInstallPackage", &M::CheckAssetBundleInInstallPackage, "name")
      .Method("CheckDynamicAssetBundleNeedToDownloadNew", &M::CheckDynamicAssetBundleNeedToDownloadNew, "name")
      .Doc("Whether the bundle waits to be fetched.")
      .Method("DeleteBundleDownLoad", &M::DeleteBundleDownLoad, "name")
      .Doc("Marks the bundle to be fetched again; no file is deleted.")
      .Method("HttpDownloadDynamicAssetBundleAsync", &M::HttpDownloadDynamicAssetBundleAsync,
              "fileName, crc, isDynamic, isFragment, fragmentSize")
      .Doc("Queues a bundle download from the server's folder and `isDynamic`, a sub-path; nil without a server.");

  types.Record<ResourcesMapItem>("AssetBundles.ResourcesMapItem")
      .Field("AssetBundleName", &ResourcesMapItem::AssetBundleName)
      .Field("AssetName", &ResourcesMapItem::AssetName);

  types.Class<AssetsPathMapping>("AssetBundles.AssetsPathMapping")
      .Doc("Asset names and their bundles, from lines of a bundle name, a comma and an asset name.")
      .Constructor()
      .Method("Initialize", &AssetsPathMapping::Initialize, "content")
      .Doc("An asset name that an earlier line has raises an error.")
      .Method("MapAssetPath", &AssetsPathMapping::MapAssetPath, "assetPath")
      .Doc("Found, then the bundle's name and the asset's.")
      .Method("GetAllAssetNames", &AssetsPathMapping::GetAllAssetNames, "bundleName")
      .Method("GetPathLookup", &AssetsPathMapping::GetPathLookup)
      .Method("GetAssetsLookup", &AssetsPathMapping::GetAssetsLookup);
}

}  // namespace

void DescribeAssetManager(reflect::Registry& types) {
  DescribeRequestBases(types);

  types.Class<BundleRequest, AssetRequest>("tarvel.BundleRequest")
      .Doc("A bundle being opened; `asset` is the bundle.")
      .Property("assetBundle", &BundleRequest::assetBundle)
      .Doc("The bundle while it is open, else nil.");
  types.Class<BundleAsyncRequest, BundleRequest>("tarvel.BundleAsyncRequest").Doc("Opened in the background.");
  types.Class<WebBundleRequest, BundleRequest>("tarvel.WebBundleRequest").Doc("Fetched from an address.");
  types.Class<WebAssetRequest, AssetRequest>("tarvel.WebAssetRequest")
      .Doc("An audio clip, a texture or plain `bytes` and `text`, fetched from an address.");

  types.Class<BundleAssetRequest, AssetRequest>("tarvel.BundleAssetRequest")
      .Doc("An asset from a bundle, loaded at once.")
      .Property("assetBundleName", [](const BundleAssetRequest& self) { return self.assetBundleName; })
      .Property("bundle", [](const BundleAssetRequest& self) { return self.bundle; })
      .Property("children", [](const BundleAssetRequest& self) { return self.children; })
      .Doc("The requests of the bundle's direct dependencies.");
  types.Class<BundleAssetAsyncRequest, BundleAssetRequest>("tarvel.BundleAssetAsyncRequest")
      .Doc("An asset from a bundle, loaded in the background.");

  types.Component<Assets>("tarvel.Assets").Doc("Runs the asset manager's step in every frame.");

  types.Enum<VerifyBy>("tarvel.VerifyBy", {{"Size", VerifyBy::Size}, {"CRC", VerifyBy::CRC}});
  types.Component<Initializer>("tarvel.Initializer")
      .Doc("Hands its settings to the asset manager when its scene starts.")
      .Field("splash", &Initializer::splash)
      .Field("loggable", &Initializer::loggable)
      .Field("verifyBy", &Initializer::verifyBy)
      .Field("downloadURL", &Initializer::downloadURL)
      .Field("development", &Initializer::development)
      .Field("dontDestroyOnLoad", &Initializer::dontDestroyOnLoad)
      .Field("launchScene", &Initializer::launchScene)
      .Field("searchPaths", &Initializer::searchPaths)
      .Field("patches4Init", &Initializer::patches4Init)
      .Field("updateAll", &Initializer::updateAll);
  types.Component<NetworkMonitor>("tarvel.NetworkMonitor")
      .Doc("Calls back when the network's reachability changes.")
      .Field("sampleTime", &NetworkMonitor::sampleTime);
}

void DescribeAssetsHotUpdate(reflect::Registry& types) {
  types.Static("FilePathUtils")
      .Doc("The bundle folders and the file work of the hot update. A rooted path stands for itself.")
      .StaticMethod("GetPersistentDataPath", &FilePathUtils::GetPersistentDataPath, "assetPath")
      .Defaults("")
      .Doc("Where installed bundles are.")
      .StaticMethod("GetStreamingAssetsFilePath", &FilePathUtils::GetStreamingAssetsFilePath, "assetPath")
      .Defaults("")
      .Doc("Where the bundles shipped with the app are.")
      .StaticMethod("GetTemporaryCachePath", &FilePathUtils::GetTemporaryCachePath, "assetPath")
      .Defaults("")
      .Doc("Where downloads are kept until they are checked.")
      .StaticMethod("CheckPersistentFileExists", &FilePathUtils::CheckPersistentFileExists, "filePath")
      .StaticMethod("CheckAndCreateDir", &FilePathUtils::CheckAndCreateDir, "dirPath")
      .StaticMethod("CheckFileAndCreateDirWhenNeeded", &FilePathUtils::CheckFileAndCreateDirWhenNeeded, "filePath")
      .StaticMethod("SafeDeleteFile", &FilePathUtils::SafeDeleteFile, "filePath")
      .Doc("Removes a link, never what it points at. False when the file could not be deleted.")
      .StaticMethod("SafeClearDir", &FilePathUtils::SafeClearDir, "folderPath")
      .Doc("Empties the folder without following links. False when anything could not be deleted.")
      .StaticMethod("SaveDownloadedFile", &FilePathUtils::SaveDownloadedFile, "fileName, cachePath, itemInfo")
      .Defaults(reflect::Value())
      .Doc("Moves a checked download into place and records it in the list of installed bundles.");

  types.Class<FileResourceWebRequester, WebRequestBase>("AssetBundles.FileResourceWebRequester")
      .Doc("A bundle download, checked against its CRC-32 and tried four times at most.")
      .StaticMethod("Get", &FileResourceWebRequester::Get)
      .Doc("A new download with the next sequence number; `Init` queues it.")
      .StaticMethod("UpdateRequest", &FileResourceWebRequester::UpdateRequest)
      .Doc("The pump of the shared GET queue.")
      .StaticMethod("ClearRequestWaitingStatus", &FileResourceWebRequester::ClearRequestWaitingStatus)
      .Doc("Forgets what is in flight; those requests go on, uncounted.")
      .Property("CRC", &FileResourceWebRequester::CRC)
      .Doc("0 takes any file.")
      .Property("IsFragment", &FileResourceWebRequester::IsFragment);

  types.Class<FileDownLoader>("FileDownLoader")
      .Doc("Passes a response's body on as it arrives. Give it a request that has not been sent.")
      .Constructor<std::string, std::shared_ptr<engine::http::Request>, int>("path, request, bufferSize")
      .Defaults(1 << 20)
      .Method("ReceiveContentLengthHeader", &FileDownLoader::ReceiveContentLengthHeader, "contentLength")
      .Method("ReceiveData", &FileDownLoader::ReceiveData, "data, dataLength")
      .Doc("Refuses an empty piece, and those of a reply whose status is 400 or above.")
      .Method("CompleteContent", &FileDownLoader::CompleteContent)
      .Method("GetProgress", &FileDownLoader::GetProgress)
      .Method("GetData", &FileDownLoader::GetData)
      .Method("GetText", &FileDownLoader::GetText)
      .Field("startDownloadEvent", &FileDownLoader::startDownloadEvent)
      .Field("downloadedSizeUpdateEvent", &FileDownLoader::downloadedSizeUpdateEvent)
      .Doc("Bytes so far.")
      .Field("downloadedProgressUpdateEvent", &FileDownLoader::downloadedProgressUpdateEvent)
      .Doc("Progress, and 0.")
      .Field("receiveDataHandler", &FileDownLoader::receiveDataHandler)
      .Doc("Each piece, and its length.")
      .Field("downloadCompleteEvent", &FileDownLoader::downloadCompleteEvent)
      .Property("curFileSize", &FileDownLoader::curFileSize)
      .Property("totalFileSize", &FileDownLoader::totalFileSize)
      .Property("lastDataSize", &FileDownLoader::lastDataSize)
      .Property("_isComplete", &FileDownLoader::_isComplete);

  DescribeBundleManager(types);
}

}  // namespace shell

#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/assets/file_path_utils.h"
#include "shell/core/describe_manager.h"

namespace shell {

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

  DescribeManager<AssetBundleManager>(types, "AssetBundles.AssetBundleManager",
                                      "The door to content bundles for scripts, localization and the Lua host.")
      .Method("SetAssetBundleResident", &AssetBundleManager::SetAssetBundleResident, "name, resident")
      .Doc("A resident bundle stays open while nobody holds it.")
      .Method("SetAssetBundlesResident", &AssetBundleManager::SetAssetBundlesResident, "names, resident")
      .Method("IsBundleResident", &AssetBundleManager::IsBundleResident, "name")
      .Doc("Always true for \"lua.assetbundle\".")
      .Method("Cleanup", &AssetBundleManager::Cleanup)
      .Doc("A routine that forgets every resident bundle.");
}

}  // namespace shell

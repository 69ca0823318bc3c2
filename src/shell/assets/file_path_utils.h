// The file work of the hot update: the three bundle folders, paths in them, folders made and emptied, files deleted,
// and a finished download moved into place and recorded in the list of installed bundles. Main thread only.
//
// The path builders join as the platform does, so a rooted `assetPath` stands for itself: callers may pass a full
// path of their own. A bundle name that came from a list is checked before it touches the disk.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/files.h"

namespace shell {

class CrcInfoItem;

class FilePathUtils {
 public:
  // The persistent bundle folder: installed bundles, by their list path.
  static std::string GetPersistentDataPath(std::string_view assetPath = {});
  // The packaged bundle folder: the bundles and the list shipped with the app.
  static std::string GetStreamingAssetsFilePath(std::string_view assetPath = {});
  // The download cache folder: downloads in progress, by their list path.
  static std::string GetTemporaryCachePath(std::string_view assetPath = {});

  static bool CheckPersistentFileExists(std::string_view filePath);

  // These two throw when the folder cannot be made.
  static void CheckAndCreateDir(const std::string& dirPath);
  static void CheckFileAndCreateDirWhenNeeded(const std::string& filePath);

  // The `Safe` operations never throw: a failure is logged and answers false. A symbolic link is removed as a link;
  // what it points at is never touched.
  static bool SafeDeleteFile(const std::string& filePath);

  // Deletes everything in the folder and makes it again; the persistent data folder and the temporary-cache folder
  // themselves stay. False when anything could not be deleted or the folder could not be made.
  static bool SafeClearDir(const std::string& folderPath);

  // Renames the file over the destination, which a kill leaves old or new, making its folder; across file systems it
  // copies and then removes. Throws when it cannot.
  static void MoveFileOver(const base::Path& file, const base::Path& destination);

  // Moves the download at `cachePath` over the installed bundle `fileName`, which a kill leaves old or new, and records
  // `itemInfo` in the list of installed bundles. Without an item, the bundle's entry is taken out of the table of
  // bundles left for scripts to fetch; a bundle that is not there is moved and not recorded. False, with nothing
  // logged, when there is no download; false, logged and reported, when the move or the record fails.
  static bool SaveDownloadedFile(const std::string& fileName, const std::string& cachePath,
                                 std::shared_ptr<CrcInfoItem> itemInfo);

 private:
  // Answers whether all of it is gone.
  static bool DeleteDirectory(const base::Path& dirPath);
};

}  // namespace shell

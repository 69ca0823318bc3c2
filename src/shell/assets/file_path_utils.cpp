#include "shell/assets/file_path_utils.h"

#include <system_error>

#include "base/error.h"
#include "engine/system/player.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/core/logger.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundles = "assetbundles";

std::string Join(const base::Path& folder, std::string_view assetPath) {
  return assetPath.empty() ? folder : folder / assetPath;
}

// As text, without a trailing separator.
std::string Normal(const base::Path& path) {
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The two folders that clearing empties but never removes.
bool IsKept(const base::Path& folder) {
  const engine::Folders& folders = engine::Player::Current().folders();
  const std::string text = Normal(folder);
  return text == Normal(folders.cache()) || text == Normal(folders.persistent());
}

bool Failed(const base::Path& path, const std::error_code& error) {
  Logger::LogError("DeleteDirectory failed! path = " + path.string() + " with err = " + error.message());
  return false;
}

// Removes a file, a link or an empty folder.
bool RemoveOne(const base::Path& path) {
  std::error_code error;
  fs::remove(path, error);
  return !error || Failed(path, error);
}

// Renames the file over the destination, which a kill leaves old or new; across file systems, copies it and then
// removes it. Throws when it cannot.
void MoveOver(const base::Path& file, const base::Path& destination) {
  fs::create_directories(destination.parent_path());
  std::error_code error;
  fs::rename(file, destination, error);
  if (error != std::errc::cross_device_link) {
    if (error) throw fs::filesystem_error("Cannot move the download", file, destination, error);
    return;
  }
  const std::optional<std::string> bytes = base::ReadFile(file);
  if (!bytes) throw base::Error("Cannot read " + file.string());
  base::ReplaceFile(destination, *bytes);
  fs::remove(file);
}

std::shared_ptr<CrcInfoItem> TakeDynamicItem(const std::string& fileName) {
  const std::shared_ptr<Assets::DynamicAbTable>& table = Assets::DynamicAbDict();
  if (!table) return nullptr;
  const auto found = table->find(fileName);
  if (found == table->end()) return nullptr;
  std::shared_ptr<CrcInfoItem> item = std::move(found->second);
  table->erase(found);
  return item;
}

}  // namespace

void FilePathUtils::MoveFileOver(const base::Path& file, const base::Path& destination) { MoveOver(file, destination); }

std::string FilePathUtils::GetPersistentDataPath(std::string_view assetPath) {
  return Join(Assets::LOCAL_ASSETBUNDLE_DIR(), assetPath);
}

std::string FilePathUtils::GetStreamingAssetsFilePath(std::string_view assetPath) {
  return Join(engine::Player::Current().folders().packaged / kBundles, assetPath);
}

std::string FilePathUtils::GetTemporaryCachePath(std::string_view assetPath) {
  return Join(engine::Player::Current().folders().cache() / kBundles, assetPath);
}

bool FilePathUtils::CheckPersistentFileExists(std::string_view filePath) {
  std::error_code ignored;
  return fs::is_regular_file(GetPersistentDataPath(filePath), ignored);
}

void FilePathUtils::CheckAndCreateDir(const std::string& dirPath) { fs::create_directories(dirPath); }

void FilePathUtils::CheckFileAndCreateDirWhenNeeded(const std::string& filePath) {
  const base::Path folder = base::Path(filePath).parent_path();
  if (!folder.empty()) fs::create_directories(folder);
}

bool FilePathUtils::SafeDeleteFile(const std::string& filePath) {
  std::error_code error;
  const fs::file_type type = fs::symlink_status(filePath, error).type();
  if (!filePath.empty() && type != fs::file_type::not_found && type != fs::file_type::directory) {
    fs::remove(filePath, error);
  }
  if (!error || type == fs::file_type::not_found) return true;
  Logger::LogError("SafeDeleteFile failed! path = " + filePath + " with err: " + error.message());
  return false;
}

bool FilePathUtils::SafeClearDir(const std::string& folderPath) {
  if (folderPath.empty()) return true;
  std::error_code error;
  const bool cleared =
      fs::symlink_status(folderPath, error).type() == fs::file_type::not_found || DeleteDirectory(folderPath);
  fs::create_directories(folderPath, error);
  if (!error) return cleared;
  Logger::LogError("SafeClearDir failed! path = " + folderPath + " with err = " + error.message());
  return false;
}

bool FilePathUtils::DeleteDirectory(const base::Path& dirPath) {
  std::error_code error;
  if (fs::symlink_status(dirPath, error).type() != fs::file_type::directory) return RemoveOne(dirPath);

  bool complete = true;
  fs::directory_iterator entries(dirPath, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const bool isFolder = entries->symlink_status(error).type() == fs::file_type::directory;
    complete = (isFolder ? DeleteDirectory(entries->path()) : RemoveOne(entries->path())) && complete;
  }
  if (error) complete = Failed(dirPath, error);
  return complete && (IsKept(dirPath) || RemoveOne(dirPath));
}

bool FilePathUtils::SaveDownloadedFile(const std::string& fileName, const std::string& cachePath,
                                       std::shared_ptr<CrcInfoItem> itemInfo) {
  const std::optional<base::Path> destination = base::Confine(GetPersistentDataPath(), fileName);
  if (!destination) {
    Logger::LogWarning("Refused to save a bundle whose name is unsafe: [" + fileName + "]");
    return false;
  }
  std::error_code missing;
  if (cachePath.empty() || !fs::is_regular_file(cachePath, missing)) return false;

  try {
    MoveOver(cachePath, *destination);

    if (!itemInfo) itemInfo = TakeDynamicItem(fileName);
    if (!itemInfo) return true;
    const std::shared_ptr<AssetBundleCrcInfo>& local = Assets::LocalCrcInfo();
    if (!local) throw base::Error("there is no list of installed bundles");
    local->UpdateAndSaveBundleCrc(fileName, std::move(itemInfo));
    return true;
  } catch (const std::exception& error) {
    const std::string destPath = destination->string();
    Logger::LogError("SaveDownloadedFile failed! cachePath=" + cachePath + ", destPath=" + destPath +
                     " with err: " + error.what());
    SplunkManager::Instance().SendSplunkDownload(
        3, "type=error, status=CleanTmpFile,file=" + fileName + ",destPath=" + destPath + ",err=" + error.what());
    return false;
  }
}

}  // namespace shell

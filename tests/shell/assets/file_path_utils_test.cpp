#include "shell/assets/file_path_utils.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "base/descriptor.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/format.h"
#include "shell/assets/assets.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/assets/crc_utils.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

class FilePathUtilsTest : public support::PlayerTest {
 protected:
  static void Write(const base::Path& file, std::string_view bytes = "bytes") { base::ReplaceFile(file, bytes); }

  // Lies outside every folder of the player, and must outlive whatever the helpers do.
  base::Path Precious() {
    base::Path file = root / "outside/precious";
    if (!fs::exists(file)) Write(file, "precious");
    return file;
  }

  static std::string Download(const std::string& name, std::string_view bytes = "bundle") {
    std::string cache = FilePathUtils::GetTemporaryCachePath(name);
    Write(cache, bytes);
    return cache;
  }

  static std::shared_ptr<CrcInfoItem> Item(const std::string& path) {
    return std::make_shared<CrcInfoItem>(std::vector<std::string>{path, "0", "5", "6", "1"});
  }
};

TEST_F(FilePathUtilsTest, NamesTheThreeFoldersAndLetsARootedPathStandForItself) {
  const std::string persistent = folders.persistent() / "assetbundles";
  EXPECT_EQ(FilePathUtils::GetPersistentDataPath(), persistent);
  EXPECT_EQ(FilePathUtils::GetStreamingAssetsFilePath("a.assetbundle"),
            folders.packaged / "assetbundles/a.assetbundle");
  EXPECT_EQ(FilePathUtils::GetTemporaryCachePath(), folders.cache() / "assetbundles");
  Lua(R"(
    local Files = CS.FilePathUtils
    expect(Files.GetPersistentDataPath("themes/t1.assetbundle"), Files.GetPersistentDataPath() .. "/themes/t1.assetbundle")
    expect(Files.GetPersistentDataPath("/elsewhere/x"), "/elsewhere/x")
    Files.CheckAndCreateDir(Files.GetPersistentDataPath("folder.assetbundle"))
    expect(Files.CheckPersistentFileExists("folder.assetbundle"), false)
    Files.CheckFileAndCreateDirWhenNeeded(Files.GetPersistentDataPath("deep/er/a.assetbundle"))
    expect(Files.CheckPersistentFileExists("deep/er"), false))");
  EXPECT_TRUE(fs::is_directory(persistent + "/deep/er"));
  Write(persistent + "/deep/er/a.assetbundle");
  EXPECT_TRUE(FilePathUtils::CheckPersistentFileExists("deep/er/a.assetbundle"));
  EXPECT_TRUE(FilePathUtils::CheckPersistentFileExists(persistent + "/deep/er/a.assetbundle"));
}

TEST_F(FilePathUtilsTest, ClearingDeletesLinksButNeverWhatTheyPointAt) {
  const base::Path data = folders.persistent();
  Write(data / "assetbundles_crc.list");
  Write(data / "assetbundles/themes/t1.assetbundle");
  fs::create_symlink(Precious(), data / "assetbundles/file-link");
  fs::create_directory_symlink(Precious().parent_path(), data / "assetbundles/themes/folder-link");
  fs::create_symlink(root / "nowhere", data / "dangling");

  EXPECT_TRUE(FilePathUtils::SafeClearDir(data));
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(fs::is_empty(data)) << "the persistent data folder itself stays";
  EXPECT_EQ(base::ReadFile(Precious()), "precious");

  const std::string bundles = FilePathUtils::GetTemporaryCachePath();
  Write(bundles + "/a.assetbundle");
  fs::create_directory_symlink(Precious().parent_path(), root / "linked");
  EXPECT_TRUE(FilePathUtils::SafeClearDir(bundles));
  EXPECT_TRUE(fs::is_directory(bundles) && fs::is_empty(bundles));
  EXPECT_TRUE(FilePathUtils::SafeClearDir((root / "linked").string()));
  EXPECT_FALSE(fs::is_symlink(root / "linked")) << "the link itself is replaced by an empty folder";
  EXPECT_EQ(base::ReadFile(Precious()), "precious");
  EXPECT_TRUE(FilePathUtils::SafeClearDir(""));
}

TEST_F(FilePathUtilsTest, ClearingAnswersFalseWhenSomethingStays) {
  const base::Path locked = folders.cache() / "assetbundles/locked";
  Write(locked / "stuck.assetbundle");
  Write(folders.cache() / "assetbundles/free.assetbundle");
  // Root may delete from a read-only folder, but not an immutable file.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  int flags = FS_IMMUTABLE_FL;
  const base::Descriptor stuck(::open((locked / "stuck.assetbundle").c_str(), O_RDONLY));
  const bool immutable = ::geteuid() == 0 && ::ioctl(stuck.get(), FS_IOC_SETFLAGS, &flags) == 0;
  if (::geteuid() == 0 && !immutable) GTEST_SKIP() << "this file system cannot make a file that root cannot delete";

  EXPECT_FALSE(FilePathUtils::SafeClearDir(FilePathUtils::GetTemporaryCachePath()));
  flags = 0;
  if (immutable) ::ioctl(stuck.get(), FS_IOC_SETFLAGS, &flags);
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(locked / "stuck.assetbundle"));
  EXPECT_FALSE(fs::exists(folders.cache() / "assetbundles/free.assetbundle")) << "the rest is still deleted";
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0], HasSubstr("DeleteDirectory failed! path = " + (locked / "stuck.assetbundle").string()));
}

TEST_F(FilePathUtilsTest, DeletingAFileNeverReachesBeyondALink) {
  const std::string link = FilePathUtils::GetPersistentDataPath("link.assetbundle");
  FilePathUtils::CheckFileAndCreateDirWhenNeeded(link);
  fs::create_symlink(Precious(), link);
  EXPECT_TRUE(FilePathUtils::SafeDeleteFile(link));
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(base::ReadFile(Precious()), "precious");

  EXPECT_TRUE(FilePathUtils::SafeDeleteFile(link)) << "nothing there";
  EXPECT_TRUE(FilePathUtils::SafeDeleteFile(""));
  EXPECT_TRUE(FilePathUtils::SafeDeleteFile(Precious().parent_path())) << "a folder is not a file";
  EXPECT_TRUE(fs::exists(Precious()));
}

TEST_F(FilePathUtilsTest, ASavedDownloadReplacesTheBundleAndIsRecorded) {
  Assets::LocalCrcInfo() = std::make_shared<AssetBundleCrcInfo>("old.assetbundle,1,1,1,0\n");
  const std::string installed = FilePathUtils::GetPersistentDataPath("themes/t1.assetbundle");
  Write(installed, "old bundle");
  const auto item = Item("themes/t1.assetbundle");

  EXPECT_TRUE(FilePathUtils::SaveDownloadedFile("themes/t1.assetbundle", Download("themes/t1.assetbundle"), item));
  EXPECT_EQ(base::ReadFile(installed), "bundle");
  EXPECT_FALSE(fs::exists(FilePathUtils::GetTemporaryCachePath("themes/t1.assetbundle")));
  EXPECT_EQ(Assets::LocalCrcInfo()->GetCrcInfoItem("themes/t1.assetbundle"), item);
  EXPECT_EQ(base::ReadFile(Assets::LOCAL_CRC_LIST_FILE_PATH()),
            "old.assetbundle,1,1,1,0\nthemes/t1.assetbundle,0,5,6,1\n");

  // A download on another file system is copied over.
  char elsewhere[] = "/dev/shm/download-XXXXXX";
  const base::Descriptor made(::mkstemp(elsewhere));
  if (!made) GTEST_SKIP() << "no second file system here";
  Write(elsewhere, "from elsewhere");
  EXPECT_TRUE(FilePathUtils::SaveDownloadedFile("themes/t1.assetbundle", elsewhere, item));
  EXPECT_FALSE(fs::exists(elsewhere));
  EXPECT_EQ(base::ReadFile(installed), "from elsewhere");
}

TEST_F(FilePathUtilsTest, AnUnlistedSaveTakesItsEntryFromTheBundlesLeftToFetch) {
  Assets::LocalCrcInfo() = std::make_shared<AssetBundleCrcInfo>();
  Assets::DynamicAbDict() =
      std::make_shared<Assets::DynamicAbTable>(Assets::DynamicAbTable{{"wanted", Item("wanted")}});

  EXPECT_TRUE(FilePathUtils::SaveDownloadedFile("unknown", Download("unknown"), nullptr));
  EXPECT_TRUE(FilePathUtils::CheckPersistentFileExists("unknown"));
  EXPECT_FALSE(fs::exists(Assets::LOCAL_CRC_LIST_FILE_PATH())) << "the list is not touched";

  EXPECT_TRUE(FilePathUtils::SaveDownloadedFile("wanted", Download("wanted"), nullptr));
  EXPECT_THAT(*Assets::DynamicAbDict(), IsEmpty());
  EXPECT_EQ(base::ReadFile(Assets::LOCAL_CRC_LIST_FILE_PATH()), "wanted,0,5,6,1\n");
  EXPECT_FALSE(FilePathUtils::SaveDownloadedFile("wanted", FilePathUtils::GetTemporaryCachePath("gone"), nullptr));
  EXPECT_FALSE(FilePathUtils::SaveDownloadedFile("wanted", "", nullptr));
  EXPECT_THAT(Logged(engine::LogType::Warning), IsEmpty());
}

TEST_F(FilePathUtilsTest, ABundleNameFromOutsideIsNeverSaved) {
  Assets::LocalCrcInfo() = std::make_shared<AssetBundleCrcInfo>();
  const std::string cache = Download("a.assetbundle");
  for (const std::string& name : std::vector<std::string>{"/etc/x.assetbundle", "../x.assetbundle",
                                                          "themes/../../x.assetbundle", "", std::string("a\0b", 3)}) {
    EXPECT_FALSE(FilePathUtils::SaveDownloadedFile(name, cache, Item(name))) << name;
  }
  EXPECT_TRUE(fs::exists(cache));
  EXPECT_FALSE(fs::exists(folders.persistent() / "x.assetbundle"));
  EXPECT_TRUE(Assets::LocalCrcInfo()->CrcDict().empty());
  EXPECT_EQ(Logged(engine::LogType::Warning).size(), 5U);
}

TEST_F(FilePathUtilsTest, AFailedSaveIsLoggedAndReported) {
  const std::string cache = Download("a.assetbundle");
  FilePathUtils::CheckAndCreateDir(FilePathUtils::GetPersistentDataPath("a.assetbundle"));
  EXPECT_FALSE(FilePathUtils::SaveDownloadedFile("a.assetbundle", cache, Item("a.assetbundle")));
  EXPECT_TRUE(fs::exists(cache));

  Assets::LocalCrcInfo() = nullptr;
  EXPECT_FALSE(FilePathUtils::SaveDownloadedFile("b.assetbundle", Download("b.assetbundle"), Item("b.assetbundle")));
  EXPECT_TRUE(FilePathUtils::CheckPersistentFileExists("b.assetbundle")) << "moved before the record failed";

  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_THAT(errors[0], HasSubstr("SaveDownloadedFile failed! cachePath=" + cache + ", destPath=" +
                                   FilePathUtils::GetPersistentDataPath("a.assetbundle") + " with err: "));
  EXPECT_THAT(errors[1], HasSubstr("there is no list of installed bundles"));
}

TEST_F(FilePathUtilsTest, CrcChecksReadTheFileOnlyWhenACrcIsExpected) {
  uint32_t fileCrc = 7;
  EXPECT_TRUE(CrcUtils::CheckCrc((root / "missing").string(), 0, fileCrc));
  EXPECT_EQ(fileCrc, 0U);
  EXPECT_THROW(CrcUtils::GetCrc((root / "missing").string()), base::Error);
  EXPECT_THROW(CrcUtils::GetCrc(root.path().string()), base::Error);

  const std::string file = (root / "bundle").string();
  const std::string bytes(200000, 'x');
  Write(file, bytes);
  const uint32_t crc = base::Crc32(bytes);
  EXPECT_EQ(CrcUtils::GetCrc(file), crc);
  EXPECT_TRUE(CrcUtils::CheckCrc(file, crc, fileCrc));
  EXPECT_FALSE(CrcUtils::CheckCrc(file, crc + 1, fileCrc));
  EXPECT_EQ(fileCrc, crc);
  EXPECT_EQ(Logged(engine::LogType::Warning).back(),
            base::Format("CheckCrc Fail: bundle, curr=[{0}], remote=[{1}] fileCrc[{0}]\n{2}", crc, crc + 1, file));
}

}  // namespace
}  // namespace shell

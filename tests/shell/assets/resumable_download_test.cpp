/*
 * Tests downloads that continue from bytes already on disk, and the binary manifest that lists the
 * bundles. A Download collects its bytes in a temporary file found through the expected hash; a
 * Downloader picks that file up, asks the server for the rest, and installs the result once its
 * check passes. The manifest tests write a Versions object, read it back, and alter or shorten the
 * bytes in between. Assets settings, preferences and the temporary file are shared state that
 * links the steps of a test.
 */
#include <fstream>

#include "base/digest.h"
#include "base/format.h"
#include "engine/system/preferences.h"
#include "shell/assets/assets.h"
#include "shell/assets/download_utility.h"
#include "shell/assets/resumable_downloader.h"
#include "shell/assets/version_manifest.h"
#include "support/http_server.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The first answer ends after 70000 of 200000 bytes, which leaves 130000 for the second request.
constexpr size_t kCut = 70000;

std::string FileBytes() {
  std::string bytes;
  // The values run 0, 7, 14 and so on, and repeat after 251 bytes. 70000 is not a multiple of 251,
  // so a file put together from the wrong offset differs from the original.
  for (size_t index = 0; index < 200000; ++index) bytes += static_cast<char>(index * 7 % 251);
  return bytes;
}

const std::string kFile = FileBytes();

// The server library would answer ranges by itself; these routes answer them their own way.
void AnswerRangesHere(const httplib::Request& request) { const_cast<httplib::Request&>(request).ranges.clear(); }

// A download server of one bundle, "android/big.assetbundle", under two roots: "/dl/" cuts its first whole answer
// short and serves ranges, "/whole/" answers every request with the whole file.
class ResumableDownloadTest : public support::PlayerTest {
 protected:
  ResumableDownloadTest() {
    server.routes.Get(
        "/dl/android/big.assetbundle", [this](const httplib::Request& request, httplib::Response& response) {
          AnswerRangesHere(request);
          const std::string range = request.get_header_value("Range");
          // Skips the six characters of "bytes=". For "bytes=70000-" the number parser stops at
          // the dash and gives 70000; a request without the header starts at 0.
          const size_t from = range.empty() ? 0 : std::stoul(range.substr(6));
          // Only requests from the first byte are counted, and only the first of them is cut. A
          // request that resumes never raises the counter.
          if (from == 0 && _cuts++ == 0) {
            // Announces 200000 bytes but sends 70000; the next call has offset 70000 and returns
            // false, which breaks the transfer.
            return response.set_content_provider(kFile.size(), "application/octet-stream",
                                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                                   if (offset > 0) return false;
                                                   return sink.write(kFile.data(), kCut);
                                                 });
          }
          response.status = 206;
          // The last position is inclusive, hence the minus one: resuming at 70000 gives "bytes
          // 70000-199999/200000".
          response.set_header("Content-Range", base::Format("bytes {0}-{1}/{2}", from, kFile.size() - 1, kFile.size()));
          response.set_content(kFile.substr(from), "application/octet-stream");
        });
    server.routes.Get("/whole/android/big.assetbundle",
                      [](const httplib::Request& request, httplib::Response& response) {
                        AnswerRangesHere(request);
                        // Sends all the bytes without a Content-Range, whatever the request asked
                        // for.
                        response.set_content(kFile, "application/octet-stream");
                      });
    server.Listen();
  }

  void SetUp() override {
    PlayerTest::SetUp();
    Assets::Initialize("", 10);
    // The platform becomes a folder in the download address, between downloadURL and the bundle
    // name, as the routes expect.
    Assets::settings().platform = "android";
  }

  std::string Target() const { return Assets::settings().updatePath + "big.assetbundle"; }
  static std::string Hash() { return Utility::GetCRC32Hash(kFile); }
  // The name depends on the hash of the finished file, so a later downloader with the same hash
  // finds the same partial file.
  static base::Path Temporary() { return *Download::TemporaryFileOf(Hash()); }

  // Steps the asset manager until the downloader is done.
  void RunToTheEnd(std::shared_ptr<Downloader> downloader) {
    // Started first and then handed to the asset manager, which steps it and takes it off the list
    // when it is done. The wait is for the whole list to empty, so one downloader is run at a
    // time.
    downloader->Start();
    Assets::Downloaders().push_back(downloader);
    ASSERT_TRUE(StepUntil([] { return Assets::Downloaders().empty(); }));
  }

  // An installation leaves three traces: the file at its target, no temporary file, and the hash
  // stored in the preferences under the target path.
  void ExpectInstalled() const {
    EXPECT_EQ(base::ReadFile(Target()), kFile);
    EXPECT_FALSE(std::filesystem::exists(Temporary()));
    EXPECT_EQ(engine::Preferences::GetString(Target()), Hash());
  }

  support::HttpServer server;
  int _cuts = 0;
};

TEST_F(ResumableDownloadTest, ADownloadCutOffInTheMiddleResumesFromItsByteAndInstallsTheFile) {
  Assets::settings().downloadURL = server.Url("/dl/");
  // Used without a Downloader, so that the cut stays a failure and its partial file remains, as
  // after a run that was broken off.
  const auto cut = std::make_shared<Download>();
  cut->url = Assets::GetDownloadURL("big.assetbundle");
  cut->filename = Target();
  cut->hash = Hash();
  cut->len = static_cast<int64_t>(kFile.size());
  cut->Start();
  ASSERT_TRUE(StepUntil([&] { return cut->finished(); }));
  cut->Finish();
  EXPECT_THAT(cut->error, HasSubstr("Error downloading [" + cut->url + "]"));
  EXPECT_EQ(cut->position, static_cast<int64_t>(kCut));

  // The next run's downloader finds the bytes so far.
  auto downloader = std::make_shared<Downloader>();
  downloader->AddDownload(cut->url, Target(), Hash(), cut->len);
  // Only what is still to be fetched counts: 200000 - 70000 = 130000. The position checked at the
  // end runs up to this number and not to the full length.
  EXPECT_EQ(downloader->size, static_cast<int64_t>(kFile.size() - kCut));
  RunToTheEnd(downloader);

  // Exactly two requests: the first asks from byte 0, the second from byte 70000, so nothing is
  // fetched twice.
  const std::vector<support::HttpServer::Received> received = server.received();
  ASSERT_THAT(received, SizeIs(2));
  EXPECT_EQ(received[0].headers.find("Range")->second, "bytes=0-");
  EXPECT_EQ(received[1].headers.find("Range")->second, base::Format("bytes={0}-", kCut));
  ExpectInstalled();
  EXPECT_EQ(downloader->position, downloader->size);
}

TEST_F(ResumableDownloadTest, AServerThatAnswersARangeWithTheWholeFileStartsTheTemporaryFileAgain) {
  Assets::settings().downloadURL = server.Url("/whole/");
  // These 70000 bytes make the downloader ask for the rest only. Adding the whole answer to them
  // would give 270000 bytes with a wrong beginning, so the temporary file has to be emptied first.
  base::ReplaceFile(Temporary(), std::string(kCut, 'x'));
  auto downloader = std::make_shared<Downloader>();
  downloader->AddDownload(Assets::GetDownloadURL("big.assetbundle"), Target(), Hash(),
                          static_cast<int64_t>(kFile.size()));
  RunToTheEnd(downloader);
  EXPECT_EQ(server.received().at(0).headers.find("Range")->second, base::Format("bytes={0}-", kCut));
  ExpectInstalled();
}

TEST_F(ResumableDownloadTest, AFileThatFailsItsCheckIsFetchedAgainFromNothing) {
  Assets::settings().downloadURL = server.Url("/whole/");
  Download missing;
  missing.hash = Hash();
  missing.len = 10;
  EXPECT_FALSE(missing.IsValid()) << "no temporary file: nothing was downloaded";
  EXPECT_THAT(missing.error, HasSubstr("missing"));

  // A temporary file of the right size with other bytes.
  base::ReplaceFile(Temporary(), std::string(kFile.size(), 'x'));
  auto downloader = std::make_shared<Downloader>();
  downloader->AddDownload(Assets::GetDownloadURL("big.assetbundle"), Target(), Hash(),
                          static_cast<int64_t>(kFile.size()));
  RunToTheEnd(downloader);
  ExpectInstalled();
  // The logged text says that the file's hash check did not pass, and it appears once: the second
  // fetch is right.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("文件hash校验不通过")));
  EXPECT_EQ(server.received().at(0).headers.count("Range"), 1U);
}

// The numbers are positions in the other lists: the second asset lies in bundle 1 and folder 1,
// the first bundle depends on bundle 1, and the patch "extra" consists of bundle 1 alone.
Versions Sample() {
  Versions versions;
  versions.ver = "1.2.3";
  versions.dirs = {"UI", "Lua"};
  versions.activeVariants = {"hd"};
  versions.assets = {{"UI/a.prefab", 0, 0}, {"Lua/b.lua", 1, 1}};
  versions.bundles = {{"ui.assetbundle", {1}, 1200, "md5a", "0A1B2C3D", 0},
                      {"lua.assetbundle", {}, 5, "md5b", "ff", 1}};
  versions.patches = {{"base", {0, 1}}, {"extra", {1}}};
  versions.patchesInBuild = {};
  return versions;
}

TEST_F(ResumableDownloadTest, AManifestSurvivesSavingAndLoadingAndEveryTruncationGivesTheEmptyManifest) {
  const base::Path file = root / "Versions.bundle";
  Sample().Save(file);
  const std::shared_ptr<Versions> loaded = Assets::LoadVersions(file.string());
  EXPECT_EQ(loaded->ToString(), Sample().ToString());
  // With no patch named as part of the build, each bundle counts as contained.
  for (const BundleRef& bundle : loaded->bundles) EXPECT_TRUE(loaded->Contains(bundle)) << bundle.name;
  EXPECT_EQ(loaded->GetBundle("lua.assetbundle")->id, 1);
  ASSERT_THAT(loaded->GetFiles("extra"), SizeIs(1));
  EXPECT_EQ(loaded->GetFiles("extra")[0].name, "lua.assetbundle");

  // From here only bundles of "extra" count, and that patch lists bundle 1 but not bundle 0.
  loaded->patchesInBuild = {"extra"};
  EXPECT_FALSE(loaded->Contains(loaded->bundles[0])) << "only the patches in the build count";
  EXPECT_TRUE(loaded->Contains(loaded->bundles[1]));

  const std::string bytes = *base::ReadFile(file);
  // Tries each shorter length, from no bytes to one less than the full file. The result must equal
  // a new Versions, so nothing read before the break may be kept, and each attempt logs one error.
  for (size_t length = 0; length < bytes.size(); ++length) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the manifest is loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(length));
    EXPECT_EQ(Assets::LoadVersions(file.string())->ToString(), Versions().ToString()) << length << " bytes";
  }
  EXPECT_THAT(TakeErrors(), SizeIs(bytes.size()));
}

// Pairs of hexadecimal digits; blanks between them are for reading.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  // A blank moves on by one character, a pair by two: once here and once at the end of the body. A
  // blank inside a pair would break the reading.
  for (size_t at = 0; at < hex.size(); ++at) {
    if (hex[at] == ' ') continue;
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    ++at;
  }
  return bytes;
}

TEST_F(ResumableDownloadTest, AManifestIsLittleEndianWithTextLengthsInSevenBitGroups) {
  Versions versions;
  versions.ver = "1.2";
  versions.dirs = {std::string(200, 'd')};
  versions.assets = {{"a", 1, 0}};
  // The second size does not fit in 32 bits, so a length cut to four bytes would show. The ids at
  // the end are not written: reading gives each bundle its position in the list, which is why "e"
  // gets 1.
  versions.bundles = {{"b", {0}, 300, "h", "c", 0}, {"e", {}, 0x0102030405LL, "", "f", 1}};
  versions.patches = {{"p", {1, 0}}};
  versions.patchesInBuild = {"p"};
  // Text starts with its length in groups of seven bits, lowest first, with the top bit set when
  // more follow. 200 is 72 + 1 * 128, so it becomes c8 (72 with the top bit) and 01. Counts and
  // positions take four bytes and bundle sizes eight: 300 is 2c 01 and six zeros.
  const std::string expected = FromHex(
                                   "03 312e32"       // ver
                                   "01000000 c801")  // one dir of 200 bytes
                               + std::string(200, 'd') +
                               FromHex(
                                   "00000000"                                           // no variants
                                   "01000000 0161 01000000 00000000"                    // asset a: bundle 1, dir 0
                                   "02000000"                                           // two bundles
                                   "2c01000000000000 0162 0168 0163 01000000 00000000"  // b: 300 bytes, child 0
                                   "0504030201000000 0165 00 0166 00000000"             // e: 0x0102030405 bytes
                                   "01000000 0170 02000000 01000000 00000000"           // patch p: bundles 1, 0
                                   "01000000 0170");                                    // p is in the build
  ManifestWriter writer;
  versions.Serialize(writer);
  EXPECT_EQ(writer.bytes(), expected);

  ManifestReader reader(expected);
  Versions read;
  read.Deserialize(reader);
  // Nothing may be left over, or the reader and the writer would disagree on the layout.
  EXPECT_EQ(reader.left(), 0U);
  EXPECT_EQ(read.bundles.at(1).len, 0x0102030405LL);
  EXPECT_EQ(read.bundles.at(0).children, std::vector<int32_t>{0});
  EXPECT_EQ(read.GetBundle("e")->id, 1);
  EXPECT_THAT(read.GetFilesInBuild(), SizeIs(2));
  EXPECT_EQ(read.ToString(), versions.ToString());
}

TEST_F(ResumableDownloadTest, HostileNamesAndCountsInAManifestGiveTheEmptyManifest) {
  struct Case {
    const char* what;
    std::function<void(Versions&)> change;
  };
  // Each change spoils one field of a manifest that is otherwise valid. The text with NUL is given
  // its length of 3, as it would otherwise end after "a". The sample has bundles 0 and 1, so
  // position 2 is the first one out of range.
  const Case cases[] = {
      {"a name up the tree", [](Versions& v) { v.bundles[0].name = "../../persistent/evil"; }},
      {"a rooted name", [](Versions& v) { v.bundles[0].name = "/etc/passwd"; }},
      {"a name with NUL", [](Versions& v) { v.bundles[1].name = std::string("a\0b", 3); }},
      {"a checksum up the tree", [](Versions& v) { v.bundles[1].crc = "../x"; }},
      {"an empty checksum", [](Versions& v) { v.bundles[1].crc = ""; }},
      {"a negative size", [](Versions& v) { v.bundles[1].len = -1; }},
      {"a patch past the bundles", [](Versions& v) { v.patches[0].files.push_back(2); }},
  };
  const base::Path file = root / "Versions.bundle";
  for (const Case& item : cases) {
    Versions hostile = Sample();
    item.change(hostile);
    // Saving takes the bad values as they are; it is the loading that refuses them, with one error
    // for each file.
    hostile.Save(file);
    EXPECT_THAT(Assets::LoadVersions(file.string())->bundles, testing::IsEmpty()) << item.what;
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << item.what;
  }

  // A count far beyond the bytes is refused before anything is made for it.
  ManifestWriter writer;
  writer.Text("1.0");
  // Stands where the number of folders is expected, with no bytes behind it. A reader that made
  // room first would ask for over two billion items.
  writer.Int32(INT32_MAX);
  base::ReplaceFile(file, writer.bytes());
  // Even the version text, which was read without trouble, gives way to the default.
  EXPECT_EQ(Assets::LoadVersions(file.string())->ver, "0.0.0");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("counts 2147483647 items")));
}

TEST_F(ResumableDownloadTest, VersionsCompareByNumbersAndSizesReadInUnits) {
  EXPECT_TRUE(Assets::IsNewVersion("0.0.1")) << "nothing stored";
  engine::Preferences::SetString(Assets::KVersions, "1.9.0");
  // Compared as numbers 10 is more than 9, while as text "1.10" would come before "1.9.0".
  EXPECT_TRUE(Assets::IsNewVersion("1.10"));
  // The missing third part does not make "1.9" newer than the stored "1.9.0".
  EXPECT_FALSE(Assets::IsNewVersion("1.9"));
  EXPECT_FALSE(Assets::IsNewVersion("1.8.12"));

  // 1536 / 1024 is 1.5. A size drops the fraction before it is printed with two decimals, while a
  // speed keeps it and shows 1.50.
  EXPECT_EQ(Downloader::GetDisplaySize(1536), "1.00KB") << "whole kilobytes";
  EXPECT_EQ(Downloader::GetDisplaySize(2097152), "2.00MB");
  EXPECT_EQ(Downloader::GetDisplaySize(12), "12.00B");
  EXPECT_EQ(Downloader::GetDisplaySpeed(1536), "1.50KB/s");
}

}  // namespace
}  // namespace shell

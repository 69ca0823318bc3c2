#include "shell/assets/bundle_crc_list.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/assets.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CrcListTest = support::PlayerTest;

std::vector<std::string> Paths(const AssetBundleCrcInfo& list) {
  std::vector<std::string> paths;
  for (const auto& entry : list.CrcDict()) paths.push_back(entry.path);
  return paths;
}

TEST_F(CrcListTest, ReadsEveryLineEndingAndKeepsFieldsAsTheyStand) {
  const AssetBundleCrcInfo list(
      "a.assetbundle,1,11,100,1\r\n"
      "two,fields\n"
      "\n"
      "b.assetbundle,0,22,200\r"
      " c.assetbundle,true,33,300,1,extra\n"
      "a.assetbundle,0,44,400,0");

  EXPECT_THAT(Paths(list), ElementsAre("a.assetbundle", "b.assetbundle", " c.assetbundle"));
  const auto a = list.GetCrcInfoItem("a.assetbundle");
  EXPECT_EQ(a->CRC, "44") << "the later line wins and keeps the first place";
  EXPECT_FALSE(a->Include());
  const auto b = list.GetCrcInfoItem("b.assetbundle");
  EXPECT_EQ(b->_inLoading, "");
  EXPECT_FALSE(b->InLoading());
  EXPECT_EQ(b->Size(), 200);
  const auto c = list.GetCrcInfoItem(" c.assetbundle");
  EXPECT_FALSE(c->Include()) << "only \"1\" is true";
  EXPECT_TRUE(c->InLoading());
  EXPECT_EQ(list.GetAssetBundleCrcUint(" c.assetbundle"), 33U);

  EXPECT_EQ(list.GetAssetBundleCrc("absent"), "0");
  EXPECT_EQ(list.GetAssetBundleCrcUint("absent"), 0U);
  EXPECT_EQ(list.GetAssetBundleSize("absent"), 0);
  EXPECT_FALSE(list.GetAssetBundleInclude("absent"));
  EXPECT_THAT(list.SelectAssetBundles(false), ElementsAre("a.assetbundle", "b.assetbundle", " c.assetbundle"));
  EXPECT_THAT(list.FindBundleListInLoading(), ElementsAre(c));
}

TEST_F(CrcListTest, SkipsErrorPagesBadNumbersAndNamesOutsideTheFolder) {
  const AssetBundleCrcInfo list(
      "<html><body>Not found, sorry, try, later</body></html>\n"
      "minus.assetbundle,1,-1,10\n"
      "wide.assetbundle,1,4294967296,10\n"
      "empty.assetbundle,1,,10\n"
      "blank.assetbundle,1, 12,10\n"
      "size.assetbundle,1,12,ten\n"
      "/etc/passwd,1,12,10\n"
      "../up.assetbundle,1,12,10\n"
      "deep/../../up.assetbundle,1,12,10\n"
      ",1,12,10\n"
      "ok/sub.assetbundle,1,4294967295,10\n");

  EXPECT_THAT(Paths(list), ElementsAre("ok/sub.assetbundle"));
  EXPECT_EQ(list.GetAssetBundleCrcUint("ok/sub.assetbundle"), 4294967295U);
  const std::vector<std::string> warnings = Logged(engine::LogType::Warning);
  EXPECT_EQ(std::ranges::count_if(warnings, [](const std::string& line) { return line.find("unsafe") != line.npos; }),
            4);
  EXPECT_THAT(warnings.back(), HasSubstr("Skipped 6 lines"));
}

TEST_F(CrcListTest, WritesFiveFieldsAndReadsBackWhatItWrote) {
  AssetBundleCrcInfo list("a,1,11,100\nb,0,22,200,1\n");
  EXPECT_EQ(list.ToText(), "a,1,11,100,\nb,0,22,200,1\n");
  EXPECT_EQ(AssetBundleCrcInfo(list.ToText()).ToText(), list.ToText());
  EXPECT_EQ(list.GetCrcInfoItem("a")->ToString(), "a,1,11,100,");

  const auto shared = std::make_shared<CrcInfoItem>(std::vector<std::string>{"c", "0", "33", "300", "0"});
  list.UpdateAndSaveBundleCrc("c", shared);
  shared->CRC = "34";
  EXPECT_EQ(list.GetAssetBundleCrc("c"), "34") << "the list holds the caller's very item";
  EXPECT_EQ(base::ReadFile(Assets::LOCAL_CRC_LIST_FILE_PATH()), "a,1,11,100,\nb,0,22,200,1\nc,0,33,300,0\n");

  list.SetAssetBundleCrc("a", nullptr);
  EXPECT_EQ(list.GetAssetBundleCrc("a"), "11");
  list.PrintCrcList("now");
  EXPECT_EQ(Logged().back(), "@halvane [PrintCrcList] ==> now\na,1,11,100,\nb,0,22,200,1\nc,0,34,300,0");
}

TEST_F(CrcListTest, AFailedFlushThrowsAndKeepsTheOldList) {
  AssetBundleCrcInfo list("a,1,11,100,1\n");
  list.FlushLocalAssetBundleCrcList();
  std::filesystem::create_directories(Assets::LOCAL_CRC_LIST_FILE_PATH() + ".new");
  list.SetAssetBundleCrc("b", std::make_shared<CrcInfoItem>(true, false));
  EXPECT_THROW(list.FlushLocalAssetBundleCrcList(), base::Error);
  EXPECT_EQ(base::ReadFile(Assets::LOCAL_CRC_LIST_FILE_PATH()), "a,1,11,100,1\n");
}

TEST_F(CrcListTest, ItemsCompareByTextAndSortShippedThenLoadingThenPath) {
  const auto item = [](std::string path, bool include, bool inLoading) {
    CrcInfoItem made(include, inLoading);
    made.Path = std::move(path);
    return made;
  };
  std::vector<CrcInfoItem> items = {item("b", false, false), item("z", true, false), item("a", false, true),
                                    item("y", true, true), item("a", false, false)};
  std::ranges::sort(items, [](const CrcInfoItem& x, const CrcInfoItem& y) { return x.CompareTo(y) < 0; });
  std::vector<std::string> order;
  order.reserve(items.size());
  for (const CrcInfoItem& sorted : items) order.push_back(sorted.Path);
  EXPECT_THAT(order, ElementsAre("y", "z", "a", "a", "b"));

  const AssetBundleCrcInfo list("one,1,7,0\nzero,1,07,0\n");
  EXPECT_FALSE(list.GetCrcInfoItem("one")->CheckCrcEquals(list.GetCrcInfoItem("zero").get()));
  EXPECT_TRUE(CrcInfoItem(true, true).CheckCrcEquals(nullptr));
  EXPECT_FALSE(list.GetCrcInfoItem("one")->CheckCrcEquals(nullptr));

  CrcInfoItem odd(true, false);
  odd._size = "big";
  EXPECT_THROW(odd.Size(), base::Error);
  odd.SetSize(-5);
  EXPECT_EQ(odd.Size(), -5);
}

TEST_F(CrcListTest, ALongListIsReadFiveHundredEntriesAFrame) {
  std::string content;
  for (int entry = 0; entry < 1001; ++entry) content += std::to_string(entry) + ".assetbundle,0,1,2\nskipped\n";
  struct Host final : engine::Component {};
  const auto list = std::make_shared<AssetBundleCrcInfo>();
  const auto run = engine::SceneObject::Create("host").AddComponent<Host>().StartRoutine(list->InitCrcDict(content));

  std::vector<size_t> counts = {list->CrcDict().size()};
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(run->IsDone());
    Step();
    counts.push_back(list->CrcDict().size());
  }
  EXPECT_THAT(counts, ElementsAre(500, 1000, 1001, 1001));
  EXPECT_TRUE(run->IsDone());
}

}  // namespace
}  // namespace shell

/*
 * Exercises the bundle manager from Lua and C++: resident marks, opening and giving back, the
 * launch screen, the asset map, script bundles and the hot update lists. Bundles are placed in the
 * packaged folder or, through Install, in the persistent one, which the manager prefers. Longer
 * work runs as routines that the tests wait for with StepUntil. A bundle given back closes by the
 * next frame, so a Step comes before the check that it is gone.
 */
#include "shell/assets/asset_bundle_manager.h"

#include "bundle_fixture.h"
#include "engine/content/asset_bundle.h"
#include "shell/assets/bundle_crc_list.h"
#include "shell/facade/sdk_manager.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetBundleManagerTest : public BundleTest {
 protected:
  // The bundle as if the update check had installed it.
  void Install(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
    // Entries are stored under the full path, while callers use the short one. A test therefore
    // passes "Lua2/GameMain.lua.bytes" both here and to the manager.
    engine::ZipWriter writer;
    for (const auto& [path, content] : entries) writer.Add(AssetRequest::PathPrefix + path, content);
    base::ReplaceFile(folders.persistent() / "assetbundles" / (name + ".assetbundle"), writer.Finish());
  }

  static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }

  // The messages that the crash reporter has been given, oldest first.
  std::vector<std::string> CrashReports() {
    // Eval takes an expression, so the loop is wrapped in a function that is called on the spot.
    // The first argument of a RecordException call is its message.
    return Eval<std::vector<std::string>>(R"((function()
      local messages = {}
      for _, args in ipairs(calls("CrashReports", "RecordException")) do messages[#messages + 1] = args[1] end
      return messages
    end)())");
  }
};

TEST_F(AssetBundleManagerTest, ResidentBundlesAreASetThatCleanupEmpties) {
  // "a" is marked twice and unmarked once, and is then no longer resident: marks are not counted.
  // An empty list changes nothing. lua.assetbundle is resident from the start and stays so after
  // Cleanup, which empties the rest in its first run, as no frame passes before the check.
  Lua(R"(
    local manager = CS.AssetBundles.AssetBundleManager.Instance
    expect(manager:IsBundleResident("lua.assetbundle"), true)
    expect(manager:IsBundleResident("lua2.assetbundle"), false)
    manager:SetAssetBundleResident("a.assetbundle", true)
    manager:SetAssetBundlesResident({"a.assetbundle", "b.assetbundle"}, true)
    manager:SetAssetBundlesResident({}, false)
    expect(manager:IsBundleResident("a.assetbundle"), true)
    manager:SetAssetBundleResident("a.assetbundle", false)
    expect(manager:IsBundleResident("a.assetbundle"), false)
    expect(manager:IsBundleResident("b.assetbundle"), true)
    manager:StartRoutine(manager:Cleanup())
    expect(manager:IsBundleResident("b.assetbundle"), false)
    expect(manager:IsBundleResident("lua.assetbundle"), true))");
}

TEST_F(AssetBundleManagerTest, TheAssetManagerSparesWhatScriptsMarkResident) {
  Bundle("keep", {"k.txt"});
  Bundle("free", {"f.txt"});
  Start();
  // Marks use the file name with its suffix, unlike the short names given to Bundle.
  Lua(R"(CS.AssetBundles.AssetBundleManager.Instance:SetAssetBundleResident("keep.assetbundle", true))");
  // Both bundles are loaded and given back in the same way, so the mark is the only thing that can
  // keep one open.
  for (const char* path : {"k.txt", "f.txt"}) {
    const auto request = Load(path);
    Assets::UnloadAssetBundle(*request, path);
  }
  Step();
  EXPECT_TRUE(IsOpen("keep.assetbundle"));
  EXPECT_FALSE(IsOpen("free.assetbundle"));
}

TEST_F(AssetBundleManagerTest, ScriptsOpenBundlesAndGiveThemBack) {
  Bundle("ui", {"UI/a.txt"});
  Start();
  // `manager` and `request` are globals because a later Eval reads `request` again. The load is
  // finished when the call returns, with one reference, which UnloadBundle gives back; an empty
  // name yields nil.
  Lua(R"(
    manager = CS.AssetBundles.AssetBundleManager.Instance
    request = manager:LoadAssetBundle("ui.assetbundle")
    expect({request.isDone, request.error, request.refCount, request.assetBundle.name}, {true, "", 1, "ui.assetbundle"})
    expect(manager:LoadAssetBundle(""), nil)
    manager:UnloadBundle(request))");
  EXPECT_THAT(TakeErrors(), ElementsAre("bundle == null"));
  Step();
  EXPECT_FALSE(IsOpen("ui.assetbundle"));
  // The request is still there, but its bundle compares equal to nil once closed.
  EXPECT_TRUE(Eval<bool>("request.assetBundle == nil"));
}

TEST_F(AssetBundleManagerTest, TheLaunchScreenComesFromTheInstalledBundleElseThePackagedOneAndOutlivesIt) {
  // The child's name tells which copy of the prefab was loaded.
  const auto screen = [](const char* child) {
    return std::string(R"({"name": "UILaunch", "children": [{"name": ")") + child + R"("}]})";
  };
  BundleWith("launch", {{"UI/UILaunch.prefab", screen("Packaged")}});
  // `shown` counts the callbacks apart from the list, because a failed load passes nil and would
  // leave #screens at 0.
  Lua(R"(
    manager = CS.AssetBundles.AssetBundleManager.Instance
    function show()
      screens, shown = {}, 0
      manager:StartRoutine(manager:LoadLaunchUI(function(screen) shown = shown + 1 screens[shown] = screen end))
    end
    show())");
  ASSERT_TRUE(StepUntil("shown == 1"));
  EXPECT_TRUE(Eval<bool>("screens[1].transform:Find('Packaged') ~= nil"));
  // The callback runs while the bundle is still open; the template has to survive the closing that
  // follows.
  EXPECT_EQ(engine::AssetBundle::GetAllOpen().size(), 1U);
  Step();
  EXPECT_TRUE(engine::AssetBundle::GetAllOpen().empty()) << "the bundle goes a frame later";
  EXPECT_EQ(Eval<std::string>("screens[1].name"), "UILaunch") << "the template stays";

  // The packaged copy is still in place, so finding the "Installed" child proves which folder
  // comes first.
  Install("launch", {{"UI/UILaunch.prefab", screen("Installed")}});
  Lua("show()");
  ASSERT_TRUE(StepUntil("shown == 1"));
  EXPECT_TRUE(Eval<bool>("screens[1].transform:Find('Installed') ~= nil"));

  // With both copies gone the callback must still come, with nil, or a caller waiting for the
  // screen would hang.
  std::filesystem::remove_all(folders.persistent() / "assetbundles");
  std::filesystem::remove_all(folders.packaged / "assetbundles");
  Lua("show()");
  ASSERT_TRUE(StepUntil("shown == 1"));
  EXPECT_TRUE(Eval<bool>("screens[1] == nil"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("launch.assetbundle")));
}

TEST_F(AssetBundleManagerTest, InitializeGivesTheAssetManagerTheMapOrLogsWhyItCannot) {
  Manager().SetAssetBundleResident("a.assetbundle", true);
  // The resident marks are dropped before the first wait of the routine, so the check needs no
  // frame.
  Manager().StartRoutine(Manager().Initialize());
  EXPECT_FALSE(Manager().IsBundleResident("a.assetbundle"));
  // The missing map bundle brings two errors, and the test waits for both so that none is left
  // over for the second half.
  ASSERT_TRUE(StepUntil([&] { return Logged(engine::LogType::Error).size() == 2; }));
  EXPECT_FALSE(Manager().initialized());
  EXPECT_THAT(TakeErrors(),
              testing::Contains("The asset map cannot be read: assets_mapshort_v2.assetbundle does not open"));

  // A map line holds the bundle name without its suffix, a comma and a hash of the asset path.
  // "lua2," with the key of GameMain thus leads back to "lua2.assetbundle". The carriage return
  // must not become part of the key, and the malformed line is logged without stopping the rest.
  const std::string key = Assets::ComputeMD5("Lua2/GameMain.lua.bytes", 12);
  BundleWith("assets_mapshort_v2", {{"AssetsMapShortV2.bytes", "lua2," + key + "\r\nbad line\n"}});
  // A failed Initialize can be repeated once the map is there.
  Manager().StartRoutine(Manager().Initialize());
  ASSERT_TRUE(StepUntil([] { return Manager().initialized(); }));
  std::string bundle;
  EXPECT_TRUE(Assets::GetAssetBundleName("Lua2/GameMain.lua.bytes", bundle));
  EXPECT_EQ(bundle, "lua2.assetbundle");
  // The map's bundle is needed only while it is being read and is closed again afterwards.
  EXPECT_TRUE(engine::AssetBundle::GetAllOpen().empty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid line: bad line")));
}

TEST_F(AssetBundleManagerTest, ScriptBundlesAreCachedAndAPackagedOneArrivesAFewFramesLater) {
  SDKManager::statics().firebaseInitialized = true;
  Install("lua2", {{"Lua2/GameMain.lua.bytes", "installed"}});
  BundleWith("lua2t1", {{"Lua2T1/Reel.lua.bytes", "packaged"}});
  // A null result becomes "none", so a missing script can be compared like any text.
  const auto text = [](const std::shared_ptr<reflect::ByteArray>& bytes) {
    return bytes ? std::string(bytes->view()) : "none";
  };
  // An installed bundle can be read in the first call. An asset that it lacks gives null but no
  // crash report, unlike a bundle that is not there.
  EXPECT_EQ(text(Manager().LoadLuaScriptAsset("lua2.assetbundle", "Lua2/GameMain.lua.bytes")), "installed");
  EXPECT_EQ(text(Manager().LoadLuaScriptAsset("lua2.assetbundle", "Lua2/Nowhere.lua.bytes")), "none");
  EXPECT_THAT(CrashReports(), testing::IsEmpty());

  // A packaged bundle cannot be read within the call, so the first request returns null, reports
  // it and starts the load. Once luaBundles holds the bundle, the same request succeeds.
  EXPECT_EQ(text(Manager().LoadLuaScriptAsset("lua2t1.assetbundle", "Lua2T1/Reel.lua.bytes")), "none");
  EXPECT_THAT(CrashReports(), ElementsAre("Error! Object 'lua2t1.assetbundle' is null, can't load lua script"));
  ASSERT_TRUE(StepUntil([] { return Manager().luaBundles().contains("lua2t1.assetbundle"); }));
  EXPECT_EQ(text(Manager().LoadLuaScriptAsset("lua2t1.assetbundle", "Lua2T1/Reel.lua.bytes")), "packaged");

  // A bundle that is nowhere, and a name that would leave the bundle folders.
  for (const std::string name : {"gone.assetbundle", "../lua2t1.assetbundle"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(text(Manager().LoadLuaScriptAsset(name, "Lua2/GameMain.lua.bytes")), "none");
    // A bundle that fails to open is entered in luaBundles too, so this wait ends. The second call
    // finds that entry and does not try again, which is why only one error is logged.
    ASSERT_TRUE(StepUntil([&] { return Manager().luaBundles().contains(name); }));
    EXPECT_EQ(text(Manager().LoadLuaScriptAsset(name, "Lua2/GameMain.lua.bytes")), "none");
    EXPECT_THAT(CrashReports(), testing::Contains("Failed to load AssetBundle: " + name));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot open the bundle")));
  }

  // The two are lua2 and lua2t1; the failed names hold nothing open. UnLoadAllBundle closes them
  // within the call, with no frame in between.
  EXPECT_EQ(engine::AssetBundle::GetAllOpen().size(), 2U);
  Manager().UnLoadAllBundle(true);
  EXPECT_TRUE(Manager().luaBundles().empty());
  EXPECT_TRUE(engine::AssetBundle::GetAllOpen().empty());
}

TEST_F(AssetBundleManagerTest, HotUpdateQuestionsReadTheServersListWhileThereIsOne) {
  // With neither list present, sizes and checksums are 0 and nothing counts as packaged.
  Lua(R"(
    manager = CS.AssetBundles.AssetBundleManager.Instance
    expect(manager:GetAssetBundleSize("a.assetbundle"), 0)
    expect(manager:GetRemoteBundleCRC("a.assetbundle"), 0)
    expect(manager:CheckAssetBundleInInstallPackage("a.assetbundle"), false)
    expect(manager:GetClientAppVersion(), "1.0.0"))");
  // A line gives the name, 1 if the install package has the bundle, the checksum and the size, so
  // "a" has checksum 111 and size 10. This list answers for sizes until the server's list arrives.
  Assets::LocalCrcInfo() = std::make_shared<AssetBundleCrcInfo>("a.assetbundle,1,111,10,0\nb.assetbundle,1,222,20,0");
  EXPECT_EQ(Eval<int>("manager:GetAssetBundleSize('a.assetbundle')"), 10);
  // The size of "a" now comes from here, 15 instead of 10. 4294967295 is the largest unsigned
  // 32-bit value and must not reach Lua as -1. The line for "c" leaves out the last number and is
  // still accepted.
  Assets::RemoteCrcInfo() =
      std::make_shared<AssetBundleCrcInfo>("a.assetbundle,1,4294967295,15,0\nc.assetbundle,0,3,5");
  Lua(R"(
    expect(manager:GetAssetBundleSize("a.assetbundle"), 15)
    expect(manager:GetRemoteBundleCRC("a.assetbundle"), 4294967295)
    expect(manager:GetRemoteBundleCRC("b.assetbundle"), 0)  -- The installed list is not asked.
    expect(manager:CheckAssetBundleInInstallPackage("a.assetbundle"), true)
    expect(manager:CheckAssetBundleInInstallPackage("c.assetbundle"), false)

    expect(manager:CheckDynamicAssetBundleNeedToDownloadNew("b.assetbundle"), false)
    manager:DeleteBundleDownLoad("b.assetbundle")
    manager:DeleteBundleDownLoad("x.assetbundle")
    expect(manager:CheckDynamicAssetBundleNeedToDownloadNew("b.assetbundle"), true))");
  // Marking a bundle for download stores its entry from the installed list. "x" is in neither
  // list, so its entry is null, yet it has a place in the table.
  const auto& table = *Assets::DynamicAbDict();
  EXPECT_EQ(table.at("b.assetbundle"), Assets::LocalCrcInfo()->GetCrcInfoItem("b.assetbundle"));
  EXPECT_EQ(table.at("x.assetbundle"), nullptr);
  // A distinct object put in the place of b's entry would reveal a second DeleteBundleDownLoad
  // that overwrote it.
  const auto replaced = std::make_shared<CrcInfoItem>(true, false);
  Assets::DynamicAbDict()->at("b.assetbundle") = replaced;
  Manager().DeleteBundleDownLoad("b.assetbundle");
  EXPECT_EQ(table.at("b.assetbundle"), replaced) << "a bundle already waiting keeps its entry";
}

TEST_F(AssetBundleManagerTest, APathMappingReadsLinesOfBundleAndAssetNames) {
  // A line is a bundle name and an asset name; a third part, a carriage return and blank lines are
  // ignored, and "lonely", with one part, is logged and skipped. MapAssetPath returns whether it
  // found the asset, then the two names. The second Initialize adds to the entries of the first,
  // so "Reel.png", already in "reels", cannot go to "other" as well. Empty text is logged and does
  // not fail.
  Lua(R"(
    local mapping = CS.AssetBundles.AssetsPathMapping()
    mapping:Initialize("ui,Launch.prefab\r\nui,Bar.png,ignored\n\nlonely\nreels,Reel.png\n")
    expect({mapping:MapAssetPath("Bar.png")}, {true, "ui", "Bar.png"})
    expect({mapping:MapAssetPath("Nowhere.png")}, {false})
    expect(mapping:GetAllAssetNames("ui"), {"Launch.prefab", "Bar.png"})
    expect(mapping:GetAllAssetNames("nowhere"), {})
    expect(mapping:GetPathLookup()["Reel.png"].AssetBundleName, "reels")
    expect(mapping:GetAssetsLookup().reels, {"Reel.png"})
    fails(function() mapping:Initialize("other,Reel.png") end, "Reel.png is mapped twice")
    CS.AssetBundles.AssetsPathMapping():Initialize(""))");
  EXPECT_THAT(Logged(),
              testing::IsSupersetOf({HasSubstr("splitArr length < 2 : lonely"), HasSubstr("ResourceNameMap empty!!")}));
}

}  // namespace
}  // namespace shell

#include "shell/assets/asset_bundle_manager.h"

#include "bundle_fixture.h"

namespace shell {
namespace {

using AssetBundleManagerTest = BundleTest;

TEST_F(AssetBundleManagerTest, ResidentBundlesAreASetThatCleanupEmpties) {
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
  Lua(R"(CS.AssetBundles.AssetBundleManager.Instance:SetAssetBundleResident("keep.assetbundle", true))");
  for (const char* path : {"k.txt", "f.txt"}) {
    const auto request = Load(path);
    Assets::UnloadAssetBundle(*request, path);
  }
  Step();
  EXPECT_TRUE(IsOpen("keep.assetbundle"));
  EXPECT_FALSE(IsOpen("free.assetbundle"));
}

}  // namespace
}  // namespace shell

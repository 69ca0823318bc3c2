#include "shell/assets/asset_bundle_manager.h"

#include "support/player_test_base.h"

namespace shell {
namespace {

using AssetBundleManagerTest = support::PlayerTest;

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

}  // namespace
}  // namespace shell

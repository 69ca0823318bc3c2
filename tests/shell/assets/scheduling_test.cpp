#include "bundle_fixture.h"
#include "engine/scene/asset.h"
#include "shell/assets/scene_asset_request.h"

namespace shell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using SchedulingTest = BundleTest;

TEST_F(SchedulingTest, HoldersCountAndOnlyASweepTakesWhatNobodyHolds) {
  Bundle("b1", {"a.txt", "c.txt"});
  Start();
  const auto first = Load("a.txt");
  const auto second = Load("a.txt");
  ASSERT_EQ(first, second);
  EXPECT_EQ(first->refCount, 2);
  EXPECT_EQ(TextOf(*first), "a.txt");
  const auto& bundle = static_cast<BundleAssetRequest&>(*first).bundle;
  EXPECT_EQ(bundle->refCount, 1);
  const reflect::Handle<reflect::Object> asset(first->asset);

  Assets::UnloadAsset(*first, "a.txt");
  Assets::RemoveUnusedAssets();
  Step();
  EXPECT_EQ(first->loadState(), LoadState::Loaded);

  Assets::UnloadAsset(*first, "a.txt");
  Step(3);
  EXPECT_EQ(first->loadState(), LoadState::Loaded) << "unused assets wait for a sweep";
  EXPECT_TRUE(IsOpen("b1.assetbundle"));

  Assets::RemoveUnusedAssets();
  Step();
  EXPECT_EQ(first->loadState(), LoadState::Unload);
  EXPECT_FALSE(asset) << "the bundle went with its objects";
  EXPECT_FALSE(IsOpen("b1.assetbundle"));
  EXPECT_NE(Load("a.txt"), first);
}

TEST_F(SchedulingTest, ResidentBundlesStayUntilAForcedCleanUp) {
  Bundle("keep", {"k.txt"});
  Bundle("free", {"f.txt"});
  Start();
  Assets::SetResidencyQuery([](const std::string& name) { return name == "keep.assetbundle"; });
  for (const char* path : {"k.txt", "f.txt"}) {
    const auto request = Load(path);
    Assets::UnloadAssetBundle(*request, path);
  }
  Step();
  EXPECT_TRUE(IsOpen("keep.assetbundle"));
  EXPECT_FALSE(IsOpen("free.assetbundle"));

  const auto direct = Assets::LoadBundle("free.assetbundle");
  Step();
  EXPECT_TRUE(IsOpen("free.assetbundle"));
  Assets::UnloadBundle(*direct);
  Step();
  EXPECT_FALSE(IsOpen("free.assetbundle"));

  Assets::ForceCleanUp();
  EXPECT_TRUE(IsOpen("keep.assetbundle")) << "until the next step";
  Step();
  EXPECT_FALSE(IsOpen("keep.assetbundle"));
}

TEST_F(SchedulingTest, BackgroundOpensWaitForTheirTurnUnderTheCap) {
  std::vector<std::string> paths;
  for (int index = 0; index < 12; ++index) {
    paths.push_back("asset" + std::to_string(index) + ".txt");
    Bundle("bundle" + std::to_string(index), {paths.back()});
  }
  Start();
  std::vector<std::string> heard;
  Assets::settings().onAssetLoaded = [&](const std::string& path) { heard.push_back(path); };
  std::vector<std::shared_ptr<AssetRequest>> requests;
  int completions = 0;
  for (const std::string& path : paths) {
    requests.push_back(LoadAsync(path));
    requests.back()->completed = [&](AssetRequest&) { ++completions; };
  }
  // Its bundle opens at once while the background open waits, so that leaves the queue without a start.
  EXPECT_EQ(TextOf(*Load(paths[3])), paths[3]);

  Step();
  std::map<LoadState, int> states;
  for (const auto& request : requests) ++states[static_cast<BundleAssetRequest&>(*request).bundle->loadState()];
  EXPECT_EQ(states, (std::map<LoadState, int>{{LoadState::Init, 1}, {LoadState::Loading, 10}, {LoadState::Loaded, 1}}));
  EXPECT_FLOAT_EQ(requests[0]->progress(), 0);

  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(requests, [](const auto& r) { return r->isDone(); }); }));
  for (size_t index = 0; index < paths.size(); ++index) {
    EXPECT_EQ(TextOf(*requests[index]), paths[index]);
    EXPECT_FLOAT_EQ(requests[index]->progress(), 1);
  }
  EXPECT_EQ(completions, 12);
  EXPECT_EQ(requests[3]->refCount, 2) << "the load at once took the waiting request";
  Step();
  EXPECT_EQ(heard.size(), 12);
  EXPECT_THAT(Logged(engine::LogType::Warning), Contains("LoadImmediate:bundle3.assetbundle"));
}

TEST_F(SchedulingTest, DependenciesAreHeldAsLongAsTheAsset) {
  Bundle("scene", {"s.txt"});
  Bundle("shared", {"common.txt"});
  Bundle("icons", {"i.txt"});
  Start(R"({"scene.assetbundle": ["shared.assetbundle", "icons.assetbundle"]})");
  const auto scene = Load("s.txt");
  const auto common = Load("common.txt");
  const auto& children = static_cast<BundleAssetRequest&>(*scene).children;
  ASSERT_EQ(children.size(), 2);
  EXPECT_EQ(children[0]->name, "shared.assetbundle");
  EXPECT_EQ(children[0]->refCount, 2);

  Assets::UnloadAssetBundle(*scene, "s.txt");
  Step();
  EXPECT_EQ(scene->loadState(), LoadState::Unload);
  EXPECT_FALSE(IsOpen("scene.assetbundle"));
  EXPECT_FALSE(IsOpen("icons.assetbundle"));
  EXPECT_TRUE(IsOpen("shared.assetbundle"));
  EXPECT_EQ(TextOf(*common), "common.txt");
}

TEST_F(SchedulingTest, FailuresSayWhyAndGiveBackTheSchedulersReference) {
  Bundle("ok", {"here.txt"});
  Bundle("needs", {"n.txt"});
  Missing("gone", "g.txt");
  Missing("ok", "absent.txt");
  Start(R"({"needs.assetbundle": ["lost.assetbundle"]})");
  const struct {
    std::shared_ptr<AssetRequest> request;
    std::string error;
  } cases[] = {
      {Load("g.txt"), PackagedBundle("gone") + " LoadFromFile failed."},
      {LoadAsync("n.txt"), "unable to load assetBundle:" + PackagedBundle("lost")},
      {LoadAsync("absent.txt"), "asset == null"},
      {Load("Nowhere/x.txt"), "error! file not exist:Nowhere/x.txt"},
  };
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(cases, [](const auto& c) { return c.request->isDone(); }); }));
  Step();
  for (const auto& [request, error] : cases) {
    EXPECT_EQ(request->error, error) << request->url;
    EXPECT_EQ(request->refCount, 0) << request->url;
  }
  EXPECT_FALSE(IsOpen("needs.assetbundle"));
  EXPECT_THAT(Logged(engine::LogType::Warning), Contains("@halvane Didn't find assetBundleName for [Nowhere/x.txt]"));
  EXPECT_THAT(Assets::DumpAssets(), Not(HasSubstr("g.txt")));

  const auto twice = Load("g.txt");
  EXPECT_EQ(Load("g.txt"), twice);
  Step();
  EXPECT_EQ(twice->refCount, 1) << "one holder is left";
  EXPECT_THAT(Assets::DumpAssets(), HasSubstr("\tg.txt\n"));

  const auto unmapped = Load("Nowhere/x.txt");
  EXPECT_NE(Load("Nowhere/x.txt"), unmapped) << "a path without a bundle is never reused";
}

TEST_F(SchedulingTest, AHolderThatComesBackKeepsItsAsset) {
  Bundle("b", {"a.txt"});
  Start();
  const auto request = Load("a.txt");
  Assets::UnloadAssetBundle(*request, "a.txt");
  EXPECT_EQ(Load("a.txt"), request);
  Step(2);
  EXPECT_EQ(TextOf(*request), "a.txt");
  EXPECT_EQ(request->loadState(), LoadState::Loaded);

  Assets::ForceCleanUp();
  const auto newer = Load("a.txt");
  EXPECT_NE(newer, request);
  Step();
  EXPECT_EQ(request->loadState(), LoadState::Unload);
  EXPECT_EQ(Load("a.txt"), newer) << "the old request's end leaves the newer one in the table";
  EXPECT_EQ(TextOf(*newer), "a.txt");
}

TEST_F(SchedulingTest, LowMemorySweepsInTheNextStep) {
  Bundle("b", {"a.txt"});
  Start();
  const auto request = Load("a.txt");
  Assets::UnloadAsset(*request, "a.txt");
  Step();
  EXPECT_EQ(request->loadState(), LoadState::Loaded);
  player().NotifyLowMemory();
  Step();
  EXPECT_EQ(request->loadState(), LoadState::Unload);
}

TEST_F(SchedulingTest, BundleNamesStayInTheirFolders) {
  Start();
  EXPECT_EQ(Assets::LoadBundle(""), nullptr);
  const auto outside = Assets::LoadBundle("../data/preferences.json");
  ASSERT_TRUE(outside);
  EXPECT_THAT(outside->error, EndsWith(" LoadFromFile failed."));
  EXPECT_THAT(TakeErrors(), ElementsAre("bundle == null", "A bundle name leaves its folder: ../data/preferences.json"));
}

TEST_F(SchedulingTest, ScenesComeFromTheirBundlesAndGoWhenReplaced) {
  BundleWith("levels", {{"Scenes/Bonus.scene", R"({"roots": [{"name": "BonusRoot"}]})"},
                        {"Scenes/Hud.scene", R"({"roots": [{"name": "HudRoot"}]})"},
                        {"Scenes/Lobby.scene", R"({"roots": [{"name": "LobbyRoot"}]})"}});
  Start();
  const auto bonus = Assets::LoadSceneAsync("Scenes/Bonus.scene", false);
  const auto hud = Assets::LoadSceneAsync("Scenes/Hud.scene", true);
  ASSERT_TRUE(StepUntil([&] { return bonus->isDone() && hud->isDone(); }));
  EXPECT_EQ(bonus->error, "");
  EXPECT_TRUE(engine::SceneObject::Find("BonusRoot"));
  EXPECT_TRUE(engine::SceneObject::Find("HudRoot"));
  EXPECT_THAT(Assets::DumpAssets(), testing::StartsWith("Scene:Bonus\nAdditive:1\n\tHud\n"));

  const auto lobby = Assets::LoadSceneAsync("Scenes/Lobby.scene", false);
  ASSERT_TRUE(StepUntil([&] { return lobby->isDone(); }));
  Step(2);
  EXPECT_EQ(bonus->loadState(), LoadState::Unload);
  EXPECT_FALSE(engine::SceneObject::Find("BonusRoot"));
  EXPECT_TRUE(engine::SceneObject::Find("LobbyRoot"));
  EXPECT_TRUE(IsOpen("levels.assetbundle")) << "the lobby holds it";

  Assets::UnloadScene(*lobby);
  Assets::UnloadScene(*hud);
  Step(2);
  EXPECT_FALSE(engine::SceneObject::Find("LobbyRoot"));
  EXPECT_FALSE(IsOpen("levels.assetbundle"));
}

}  // namespace
}  // namespace shell

/*
 * Follows asset requests through counting, loading, completion and unloading. Most tests pack a
 * bundle, call Start, and step the player until the request is done; web asset requests are
 * instead driven by hand through Update. Others read plain files through a loader function or
 * fetch from a local HTTP server. The asset settings are shared state that decides where a load
 * looks, so tests change them before they ask for anything.
 */
#include "bundle_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/web_asset_request.h"
#include "support/http_server.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using RequestsTest = BundleTest;

TEST_F(RequestsTest, CountsMayFallBelowZeroAndBoundObjectsHoldOneTogether) {
  const auto request = std::make_shared<AssetRequest>();
  Reference& reference = *request;
  reference.name = "counted";
  // A release too many is not stopped at 0: the count goes to -1 and a warning names the request.
  reference.Release();
  EXPECT_EQ(reference.refCount, -1);
  EXPECT_THAT(Logged(engine::LogType::Warning), ElementsAre("Release: counted refCount < 0"));

  // Starts the trace as if one caller held the request. Binding the first object leaves 1, binding
  // the second drops it to 0, and the end of both objects takes it to -1: together they own a
  // single reference.
  reference.refCount = 1;
  engine::SceneObject& first = engine::SceneObject::Create("first");
  engine::SceneObject& second = engine::SceneObject::Create("second");
  reference.Require(first);
  EXPECT_EQ(reference.refCount, 1) << "the caller's reference became the objects'";
  reference.Require(second);
  EXPECT_EQ(reference.refCount, 0);
  reference.UpdateRequires();
  EXPECT_EQ(reference.refCount, 0) << "the objects live";
  first.Destroy();
  second.Destroy();
  // A frame passes between destroying the objects and asking for them again.
  Step();
  reference.UpdateRequires();
  EXPECT_EQ(reference.refCount, -1);
  TakeErrors();
}

TEST_F(RequestsTest, ACompletionCallbackRunsOnceEvenWhenItFails) {
  Bundle("b", {"a.txt"});
  Start();
  const auto request = LoadAsync("a.txt");
  int calls = 0;
  // The throw must neither reach the player's loop nor undo the load: the error is logged, and the
  // asset can still be read afterwards.
  request->completed = [&](AssetRequest& done) {
    ++calls;
    EXPECT_EQ(&done, request.get());
    throw base::Error("the callback broke");
  };
  ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
  // Two further frames would show a callback that is called again after its failure.
  Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TextOf(*request), "a.txt");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the callback broke")));
}

TEST_F(RequestsTest, ScriptsHoldAndReadRequests) {
  Bundle("b", {"a.txt"});
  Start();
  // The first request is still loading when the script sees it; the second was loaded on the spot
  // and has already failed.
  lua().SetGlobal("request", reflect::ToValue(LoadAsync("a.txt")));
  lua().SetGlobal("failed", reflect::ToValue(Load("Nowhere/x.txt")));
  Lua(R"(
    expect({request.isDone, request.progress, request.error, request.url, request.refCount}, {false, 0, "", "a.txt", 1})
    expect(request:MoveNext(), true)
    request.completed = function(done) heard = done.asset.text end
    expect({failed.isDone, failed.error, failed.loadState}, {true, "error! file not exist:Nowhere/x.txt", CS.tarvel.LoadState.Loaded}))");
  ASSERT_TRUE(StepUntil("request.isDone"));
  // MoveNext is true while the request loads and false once it is done, as a script waiting on it
  // needs. The load gave the request its one reference, so a single Release leaves it unused.
  Lua(R"(
    expect({heard, request.progress, request:MoveNext(), request.bundle.name, #request.children}, {"a.txt", 1, false, "b.assetbundle", 0})
    request:Release()
    expect(request:IsUnused(), true))");
}

// The server outlives the player, whose connections to it would hold it up.
class AddressedRequestsTest : public RequestsTest {
 protected:
  support::HttpServer server;
};

TEST_F(AddressedRequestsTest, AnAddressIsFetchedAndOpenedInTheBackground) {
  Bundle("b", {"a.txt"});
  Start();
  server.routes.Get("/cdn/b.assetbundle", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(*base::ReadFile(PackagedBundle("b")), "application/octet-stream");
  });
  server.Listen();
  // Each folder ends in a slash, because the bundle name is added straight after it.
  const struct {
    std::string folder;
    std::string error;
  } cases[] = {
      {"file://" + (folders.packaged / "assetbundles").string() + "/", ""},
      {server.Url("/cdn/"), ""},
      {server.Url("/nowhere/"), "assetBundle = null"},
  };
  for (const auto& [folder, error] : cases) {
    SCOPED_TRACE(folder);
    Assets::settings().basePath = folder;
    const auto bundle = Assets::LoadBundleAsync("b.assetbundle");
    ASSERT_TRUE(dynamic_cast<WebBundleRequest*>(bundle.get()));
    ASSERT_TRUE(StepUntil([&] { return bundle->isDone(); }));
    EXPECT_EQ(bundle->error, error);
    // Without a bundle the left side is false before Contains is reached, which matches a case
    // that expects an error.
    EXPECT_EQ(bundle->assetBundle() && bundle->assetBundle()->Contains("Assets/AssetsPackage/a.txt"), error.empty());
    // Unloaded before the next round, which asks for the same bundle name from another folder.
    Assets::UnloadBundle(*bundle);
    Step();
  }
}

TEST_F(AddressedRequestsTest, AnAssetAtAnAddressArrivesAsAClipATextureOrItsBytes) {
  const std::string png = engine::Texture(4, 2).EncodePng();
  server.routes.Get("/win.ogg", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("noise", "audio/ogg");
  });
  // The route keeps its own copy: the server's threads may read it after the test's last look at the server.
  server.routes.Get("/face.png", [png](const httplib::Request&, httplib::Response& response) {
    response.set_content(png, "image/png");
  });
  server.Listen();
  // Does the asset manager's part by hand: Load starts the request, and Update is called at each
  // step until it returns false. A failed fetch also ends as Loaded, with its error set.
  const auto fetch = [&](const std::string& path, const reflect::Type& type) {
    auto request = std::make_shared<WebAssetRequest>();
    request->url = server.Url(path);
    request->assetType = &type;
    request->Load();
    EXPECT_TRUE(StepUntil([&] { return !request->Update(); })) << path;
    EXPECT_EQ(request->loadState(), LoadState::Loaded);
    return request;
  };

  const auto clip = fetch("/win.ogg", reflect::TypeOf<engine::AudioClip>());
  // The clip keeps the bytes as they came: "noise" is no real audio, and still no error arises at
  // this point.
  EXPECT_EQ(std::dynamic_pointer_cast<engine::AudioClip>(clip->asset)->bytes, "noise");
  const auto texture = fetch("/face.png", reflect::TypeOf<engine::Texture>());
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Texture>(texture->asset)->width(), 4);
  // The same picture asked for as a text asset is not decoded, and both text and bytes give the
  // file unchanged.
  const auto data = fetch("/face.png", reflect::TypeOf<engine::TextAsset>());
  EXPECT_EQ(data->text, png);
  EXPECT_EQ(data->bytes->view(), png);
  // No route exists for "/gone", so the server library answers 404 itself.
  EXPECT_THAT(fetch("/gone", reflect::TypeOf<engine::TextAsset>())->error, HasSubstr("404"));
  // This transfer succeeds, and it is the decoding that fails, as "noise" is not an image.
  EXPECT_THAT(fetch("/win.ogg", reflect::TypeOf<engine::Texture>())->error, Not(testing::IsEmpty()));

  // The extra pointer keeps the object's memory, so it can still be asked whether it is alive
  // after Unload has destroyed the texture.
  const std::shared_ptr<reflect::Object> made = texture->asset;
  texture->Unload();
  EXPECT_FALSE(made->IsAlive());
  EXPECT_EQ(texture->loadState(), LoadState::Unload);
}

TEST_F(RequestsTest, DevelopmentLoadsPlainFilesThroughTheLoader) {
  Start();
  const std::string file = (folders.packaged / "loose.txt").string();
  base::ReplaceFile(file, "loose");
  Assets::Settings& settings = Assets::settings();
  settings.development = true;
  // In development mode this function makes the asset from the path, with no bundle involved.
  settings.assetLoader = [](const std::string& path, const reflect::Type&) -> std::shared_ptr<reflect::Object> {
    return std::make_shared<engine::TextAsset>(*base::ReadFile(path));
  };
  const auto loose = Load(file);
  EXPECT_EQ(TextOf(*loose), "loose");
  EXPECT_EQ(Load(file + ".gone")->error, "error! file not exist:" + file + ".gone");
  TakeErrors();
}

}  // namespace
}  // namespace shell

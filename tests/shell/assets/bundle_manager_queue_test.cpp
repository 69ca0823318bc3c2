#include "shell/assets/asset_bundle_manager.h"
#include "shell/net/web_request_base.h"
#include "support/http_server.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using BundleManagerQueueTest = support::PlayerTest;

TEST_F(BundleManagerQueueTest, TheShellsGetsWaitForTheManagerThatPumpsThemAndItsClearanceForgetsThoseInFlight) {
  support::HttpServer server;
  server.routes.Get("/hold", [&](const httplib::Request&, httplib::Response& response) {
    server.Hold();
    response.set_content("held", "text/plain");
  });
  server.routes.Get("/free", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("free", "text/plain");
  });
  server.Listen();
  Lua("held, free = '" + server.Url("/hold") + "', '" + server.Url("/free") + "'");
  Lua(R"(
    local net = CS.Pavex.Network.HttpNetwork.Instance
    net:SendStringHttpRequest(held, nil, function(text) heldText = text end)
    net:SendStringHttpRequest(free, nil, function(text) freeText = text end))");
  Step(5);
  EXPECT_TRUE(server.received().empty());

  AssetBundleManager::Instance();
  ASSERT_TRUE(StepUntil("freeText == 'free'"));
  EXPECT_EQ(WebRequestBase::queue()._downLoadingDict.size(), 1U) << "the held one";
  Lua("CS.AssetBundles.AssetBundleManager.Instance:UnloadAllUnusedResidentAssetBundles()");
  EXPECT_TRUE(WebRequestBase::queue()._downLoadingDict.empty());
  server.Release();
  ASSERT_TRUE(StepUntil("heldText == 'held'")) << "forgotten by the table, it goes on";
}

}  // namespace
}  // namespace shell

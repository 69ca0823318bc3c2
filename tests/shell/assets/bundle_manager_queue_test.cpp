#include "shell/assets/asset_bundle_manager.h"
#include "support/http_server.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

class BundleManagerQueueTest : public support::PlayerTest {
 protected:
  support::HttpServer server;  // Ends after the player, whose connection it would wait for.
};

TEST_F(BundleManagerQueueTest, TheShellsGetsWaitForTheManagerThatPumpsThem) {
  server.routes.Get("/reel", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("reel", "text/plain");
  });
  server.Listen();
  Lua("CS.Pavex.Network.HttpNetwork.Instance:SendStringHttpRequest('" + server.Url("/reel") +
      "', nil, function(text) heard = text end)");
  Step(5);
  EXPECT_TRUE(server.received().empty());

  AssetBundleManager::Instance();
  ASSERT_TRUE(StepUntil("heard == 'reel'"));
}

}  // namespace
}  // namespace shell

// A player with a loopback server and the GET queue pumped once a frame, as the bundle manager will pump it.
#pragma once

#include "engine/system/player.h"
#include "shell/net/web_request_base.h"
#include "support/http_server.h"
#include "support/player_test_base.h"

namespace shell {

class HttpTest : public support::PlayerTest {
 protected:
  HttpTest() {
    httplib::Server& routes = server.routes;
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.method + " " + request.body, "text/plain");
    };
    const std::string anyEcho = R"(/echo/(\w+))";
    routes.Get(anyEcho, echo).Post(anyEcho, echo).Put(anyEcho, echo).Delete(anyEcho, echo).Patch(anyEcho, echo);
    const auto status = [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.matches[1]);
      if (response.status != 304) response.set_content("status " + std::string(request.matches[1]), "text/plain");
    };
    routes.Get(R"(/status/(\d+))", status).Post(R"(/status/(\d+))", status);
    routes.Get(R"(/hold/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
      server.Hold();
      response.set_content(request.matches[1], "text/plain");
    });
    server.Listen();
  }

  void SetUp() override {
    PlayerTest::SetUp();
    player().Hook(engine::Phase::Input, [] { WebRequestBase::UpdateRequest(); });
    Lua("base = '" + server.Url("") + "'");
    Lua("Net, Methods = CS.Pavex.Network.HttpNetwork.Instance, CS.Pavex.Network.HTTPMethods");
  }

  static bool QueueIsEmpty() {
    const WebRequestBase::Queue& queue = WebRequestBase::queue();
    return queue._downLoadingPool.empty() && queue._downLoadingDict.empty();
  }

  support::HttpServer server;
};

}  // namespace shell

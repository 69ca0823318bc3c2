#include <future>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/system/preferences.h"
#include "reflect/json.h"
#include "shell/debug/debugger_manager.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The debug tools as the launch starts them, with the stored flags on and the inspector on a free port.
class DebugToolsTest : public support::PlayerTest {
 protected:
  DebugToolsTest() { settings.texts["DEBUG_INSPECTOR_PORT"] = "0"; }

  void SetUp() override {
    PlayerTest::SetUp();
    engine::Preferences::SetInt("DEBUG_LOG", 1);
    engine::Preferences::SetInt("DEBUG_SHOW_FPS", 1);
    tools = DebuggerManager::Instance();
    tools->Startup();
    Step();
    ASSERT_TRUE(tools->mRemoteInspector);
    address = tools->mRemoteInspector->connectAddress();
    const size_t key = address.find("?key=");
    ASSERT_NE(key, std::string::npos);
    password = address.substr(key + 5);
    client = std::make_unique<httplib::Client>(address.substr(0, address.find('/', 7)));
  }

  // Sends from another thread and runs frames until the answer is there.
  httplib::Result Send(std::function<httplib::Result(httplib::Client&)> send) {
    std::future<httplib::Result> answer = std::async(std::launch::async, [&] { return send(*client); });
    EXPECT_TRUE(StepUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return answer.get();
  }

  httplib::Result Command(const std::string& alias, const std::vector<std::string>& args,
                          httplib::Headers headers = {}) {
    if (!headers.contains("X-Inspector-Key")) headers.emplace("X-Inspector-Key", password);
    const std::string body = reflect::Json{{"alias", alias}, {"args", args}}.dump();
    return Send([=](httplib::Client& to) { return to.Post("/api/command", headers, body, "application/json"); });
  }

  static std::string ResultOf(const httplib::Result& answer) {
    return reflect::ParseJson(answer->body).at("result").get<std::string>();
  }

  Handle<DebuggerManager> tools;
  std::string address;
  std::string password;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(DebugToolsTest, TheInspectorRunsBothCommandsOnTheMainThreadForItsPasswordOnly) {
  EXPECT_THAT(address, StartsWith("http://127.0.0.1:")) << "loopback, unless a setting says otherwise";
  EXPECT_TRUE(tools->mLogConsoleManager);
  EXPECT_EQ(tools->mFpsMonitor->extraInfo(), address.substr(7)) << "the overlay shows where to connect";
  const engine::Text& overlay = *tools->mFpsMonitor->label;
  EXPECT_LE(overlay.preferredWidth(), overlay.transform().rect().size().x) << "the whole address can be read";

  httplib::Result ran = Command("cc_1", {"CS.Engine.Preferences.SetInt('inspected', 41 + 1)"});
  ASSERT_TRUE(ran);
  EXPECT_EQ(ran->status, 200);
  EXPECT_EQ(ResultOf(ran), "True");
  EXPECT_EQ(engine::Preferences::GetInt("inspected"), 42);
  EXPECT_THAT(Logged(), testing::Contains(HasSubstr("RunLuaCode: CS.Engine.Preferences")));

  httplib::Result failed = Command("cc_1", {"error('inspected failure')"});
  EXPECT_EQ(ResultOf(failed), "True") << "a Lua error is the host's to log";
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("inspected failure")));

  httplib::Result report = Command("cc_2", {});
  EXPECT_THAT(ResultOf(report), StartsWith("App Name:           slotshell\n"));
  EXPECT_THAT(ResultOf(report), HasSubstr("\n[System]\nUUID:               "));

  struct Refused {
    const char* what;
    httplib::Headers headers;
    int status;
  };
  const Refused refusals[] = {
      {"a wrong password", {{"X-Inspector-Key", password + "0"}}, 401},
      {"no password", {{"X-Inspector-Key", ""}}, 401},
      {"another site's page", {{"Origin", "http://evil.example"}}, 403},
      {"a name that was made to point here", {{"Host", "evil.example" + address.substr(address.rfind(':'), 6)}}, 403},
  };
  for (const Refused& refused : refusals) {
    httplib::Result answer = Command("cc_1", {"CS.Engine.Preferences.SetInt('inspected', 0)"}, refused.headers);
    ASSERT_TRUE(answer) << refused.what;
    EXPECT_EQ(answer->status, refused.status) << refused.what;
    EXPECT_FALSE(answer->has_header("Access-Control-Allow-Origin")) << refused.what;
  }
  Step();
  EXPECT_EQ(engine::Preferences::GetInt("inspected"), 42) << "nothing refused ran";
  EXPECT_EQ(Command("cc_9", {})->status, 404);
}

TEST_F(DebugToolsTest, ThePageShowsTheSceneWithItsNamesEscaped) {
  engine::SceneObject::Create("<img src=x onerror=alert(1)>");
  const std::string path = address.substr(address.find('/', 7));
  httplib::Result page = Send([&](httplib::Client& to) { return to.Get(path); });
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_THAT(page->body, HasSubstr("&lt;img src=x onerror=alert(1)&gt;"));
  EXPECT_THAT(page->body, Not(HasSubstr("<img")));
  EXPECT_THAT(page->body, HasSubstr("DebuggerManager"));
  EXPECT_THAT(page->body, HasSubstr("Halvane / RunLuaCode (cc_1)"));
  EXPECT_EQ(Send([](httplib::Client& to) { return to.Get("/"); })->status, 401);
}

// Told to listen on every interface, as for a phone on the desk's network.
class EveryInterfaceTest : public DebugToolsTest {
 protected:
  EveryInterfaceTest() { settings.texts["DEBUG_INSPECTOR_HOST"] = "0.0.0.0"; }
};

TEST_F(EveryInterfaceTest, TheInspectorAnswersToTheDevicesAddressesButNotToNames) {
  const std::string port = address.substr(address.rfind(':'), address.find('/', 7) - address.rfind(':'));
  struct Case {
    std::string host;
    int status;
  };
  const Case cases[] = {
      {"127.0.0.1" + port, 200},    {"[::1]" + port, 200}, {"192.168.1.20" + port, 200},
      {"evil.example" + port, 403}, {"127.0.0.1:1", 403},  {"[not-an-address]" + port, 403},
  };
  for (const Case& sent : cases) {
    httplib::Result answer = Command("cc_2", {}, {{"Host", sent.host}});
    ASSERT_TRUE(answer) << sent.host;
    EXPECT_EQ(answer->status, sent.status) << sent.host;
  }
}

TEST_F(DebugToolsTest, ARequestThatWaitsForTheMainThreadDoesNotHoldUpTheEnd) {
  std::future<httplib::Result> waiting = std::async(std::launch::async, [&] {
    return client->Post("/api/command", {{"X-Inspector-Key", password}}, R"({"alias": "cc_2"})", "application/json");
  });
  const RemoteInspector& inspector = *tools->mRemoteInspector;
  for (int tries = 0; inspector.waitingRequests() == 0 && tries < 10000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(inspector.waitingRequests(), 1);
  Quit();
  ASSERT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  const httplib::Result answer = waiting.get();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 503);
}

TEST_F(DebugToolsTest, ACommandThatTheAppDidNotTakeUpBeforeAStopNeverRuns) {
  const std::string body = R"json({"alias": "cc_1", "args": ["CS.Engine.Preferences.SetInt('late', 1)"]})json";
  std::future<httplib::Result> waiting = std::async(std::launch::async, [&] {
    return client->Post("/api/command", {{"X-Inspector-Key", password}}, body, "application/json");
  });
  RemoteInspector& inspector = *tools->mRemoteInspector;
  for (int tries = 0; inspector.waitingRequests() == 0 && tries < 10000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(inspector.waitingRequests(), 1);
  inspector.Stop();
  ASSERT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(waiting.get()->status, 503);
  Step(2);
  EXPECT_FALSE(engine::Preferences::HasKey("late")) << "answered as not run, so not run";

  // A command may stop the inspector itself.
  inspector.Run();
  client =
      std::make_unique<httplib::Client>(inspector.connectAddress().substr(0, inspector.connectAddress().find('/', 7)));
  const httplib::Result stopped = Command("cc_1", {"CS.Pavex.Debugger.DebuggerManager.Instance:Disable()"});
  EXPECT_FALSE(inspector.isRunning());
  Step();
  EXPECT_THAT(Logged(), testing::Contains(HasSubstr("RunLuaCode: CS.Pavex.Debugger.DebuggerManager")));
}

TEST_F(DebugToolsTest, DisablingHidesTheToolsAndEnablingShowsTheSameOnes) {
  const RemoteInspector* inspector = tools->mRemoteInspector.get();
  tools->Disable();
  Step();
  EXPECT_FALSE(inspector->isRunning()) << "no port while hidden";
  tools->Enable();
  Step();
  EXPECT_EQ(tools->mRemoteInspector.get(), inspector);
  EXPECT_TRUE(inspector->isRunning());
  EXPECT_EQ(tools->sceneObject().transform().childCount(), 3);
}

using NoDebugFlagsTest = support::PlayerTest;

TEST_F(NoDebugFlagsTest, WithoutTheFlagsNothingIsMade) {
  DebuggerManager& tools = DebuggerManager::Instance();
  tools.Startup();
  Step();
  EXPECT_FALSE(tools.mRemoteInspector);
  EXPECT_FALSE(tools.mFpsMonitor);
  EXPECT_EQ(tools.sceneObject().transform().childCount(), 0);
  EXPECT_FALSE(Eval<bool>("CS.Pavex.Debugger.DebuggerManager.DebugEnabled"));
}

}  // namespace
}  // namespace shell

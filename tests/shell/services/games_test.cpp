#include "shell/core/halvane_utils.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

// Scripts have `Kits`, `Games` and `heard`, where `note(name)` makes a callback that files its arguments under the
// name.
class GamesTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Lua(R"(
      Kits, Games, Device, heard = CS.Pavex.SDK.CSMobileGameKits.Instance, CS.Pavex.SDK.CSGooglePlayGamesAdapter, CS.Desktop.Device, {}
      function note(name) return function(...) heard[name] = heard[name] or {}; table.insert(heard[name], {...}) end end)");
  }

  void PlayGoogleBuild() { engine::Slot<Build>().channel = StoreChannel::GOOGLE; }
};

TEST_F(GamesTest, OffTheGoogleChannelEveryGamesCallAnswersFailureAtOnce) {
  Lua(R"(
    Kits:Startup()
    Kits:RegisterAuthStatusChangeEvent(note("status"))
    Kits:GameCenterAuth(true)
    Kits:RequestPlayerAchievements(note("achievements"))
    Kits:RequestServerAuthCode(false, note("code"))
    Kits:SaveCloudGame("slot1", "{}", note("saved"))
    local player = Kits:PlayerAuthInfo()
    expect({heard, Kits:IsGameCenterAuthenticated(), Games.IsAvailable, player.Identifier, player.IsAuthenticated},
           {{status = {{0}}, achievements = {{false}}, code = {{false}}, saved = {{false}}}, false, false, "", false})
    expect({Kits:RecordGameStatsInt("spin", "bet", 5, true), Kits:RequestGameStatsUpload()}, {false, false})
    Kits:UnlockAchievement("first_win", 100); Kits:ShowAchievements(); Kits:LoadAchievementDescriptions()
    for _, call in ipairs(Device.Calls()) do assert(call.target ~= "GamesServices", call.method) end)");
}

TEST_F(GamesTest, OnTheGoogleChannelThePlayerSignsInAndUsesAchievementsEventsAndSavedGames) {
  PlayGoogleBuild();
  Lua(R"(
    Kits:Startup(); Kits:Startup()
    expect(#calls("GamesServices", "Activate"), 1)
    Kits:RegisterAuthStatusChangeEvent(note("status"))
    Kits:GameCenterAuth(true)
    expect(heard.status, {{1}}))");
  Step();
  Lua(R"(
    expect({heard.status, Kits:IsGameCenterAuthenticated(), #calls("GamesServices", "ManuallyAuthenticate")}, {{{1}, {2}}, true, 1})
    local player = Kits:PlayerAuthInfo()
    expect({player.IsAuthenticated, player.DisplayName, player.Alias, player.LegacyId == player.Identifier, #player.Id > 1},
           {true, "DesktopPlayer", "DesktopPlayer", true, true})
    player:LoadImage(note("image")); player:AddFriend("x", note("friend"))
    expect({heard.image, heard.friend}, {{{nil, "Play Games adapter does not load player image"}}, {{false, "Friends are not integrated"}}})

    Kits:UnlockAchievement("first_win", 100); Kits:UnlockAchievement("high_roller", 37.5)
    expect({Kits:RecordGameStatsDouble("spin", "bet", 0 / 0, false), Kits:RecordGameStatsDouble("spin", "bet", math.huge, false),
            Kits:RecordGameStatsString("spin", "theme", nil, false)}, {false, false, false})
    expect({Kits:RecordGameStatsInt("spin", "bet", 5, true), Kits:RecordGameStatsBool("spin", "won", true, false),
            Kits:RecordGameStatsString("spin", "theme", "gold", false)}, {true, true, true})
    Device.FailNext("GamesServices", "RecordEvent", 1)
    expect(Kits:RecordGameStatsDouble("spin", "bet", 2.5, false), false)
    expect(calls("GamesServices", "RecordEvent"), {{"spin", "bet", 5}, {"spin", "won", true}, {"spin", "theme", "gold"}, {"spin", "bet", 2.5}})
    expect({#calls("GamesServices", "UploadEvents"), Kits:RequestGameStatsUpload()}, {1, true})

    Kits:RequestServerAuthCode(true, note("code"))
    Device.FailNext("GamesServices", "RequestServerSideAccess", 1)
    Kits:RequestServerAuthCode(false, note("code"))
    Kits:SaveCloudGame("", "x", note("unnamed"))
    Kits:SaveCloudGame("slot1", '{"coins":5}', note("saved"))
    Device.FailNext("GamesServices", "OpenSavedGame", 1)
    Kits:LoadCloudGame("slot1", note("unopened")))");
  Step(2);
  Lua(R"lua(
    Kits:LoadCloudGame("slot1", note("loaded"))
    Kits:LoadCloudGame("slot2", note("empty"))
    Kits:RequestPlayerAchievements(note("achievements")))lua");
  Step(2);
  Lua(R"lua(
    expect({#heard.code, heard.code[1], heard.code[2][1], heard.code[2][2]:sub(1, 2)}, {2, {false}, true, "4/"})
    expect({heard.unnamed, heard.saved, heard.unopened, heard.loaded, heard.empty},
           {{{false}}, {{true}}, {{false}}, {{true, '{"coins":5}'}}, {{true, ""}}})
    expect(calls("GamesServices", "CommitSavedGame")[1][3]:match("^Saved at %d%d/%d%d/%d%d%d%d %d%d:%d%d:%d%d$") ~= nil, true)
    expect(heard.achievements, {{true, '[{"achievementId":"first_win","progress":100.0,"isCompleted":true},' ..
                                       '{"achievementId":"high_roller","progress":37.5,"isCompleted":false}]'}}))lua");
}

TEST_F(GamesTest, ConnectivityAndTheWebViewReachTheirCallbacksOnceRegistered) {
  Lua(R"(
    Kits:Startup()
    Device.Connectivity(false, false)
    Kits:ConfigureNetworkServices("10.0.0.7", 9100)
    Device.Connectivity(false, true))");
  Step();
  Lua(R"(
    expect(heard, {})
    expect(calls("MobileServicesKit", "InitializeNetworkServices"), {{{enabled = true, hostIpv4 = "10.0.0.7", hostIpv6 = "",
      autoStartNotifier = false, maxRetryCount = 3, pollIntervalSeconds = 2, timeoutSeconds = 60, port = 9100}}})
    Kits:RegisterInternetStateChangeEvent(note("internet"))
    Kits:RegisterHostReachabilityChangeEvent(note("host"))
    Kits:RegisterWebViewEvent(note("web"))
    Device.Connectivity(true, false)
    Kits:CloseWebView()
    Kits:OpenWebView("https://help.example.invalid/faq"))");
  Step();
  Lua(R"(
    expect(heard, {internet = {{true}}, host = {{false}}, web = {{true}}})
    expect({calls("WebView1", "SetStyle"), calls("WebView1", "LoadUrl")}, {{{"Browser"}}, {{"https://help.example.invalid/faq"}}})
    Kits:CloseWebView(); Kits:CloseWebView()
    Kits:StopNetworkNotifier()
    Device.Connectivity(false, true)
    Kits:RateApp(true)
    Kits:OpenNotificationSettings()
    expect({calls("MobileServicesKit", "RequestReview"), #calls("com.halvane.tools.HalvaneAndroidNative", "openNotificationSettings"),
            Kits:IsRateAppAvailable()}, {{{true}}, 1, true}))");
  Step();
  Lua("expect(heard, {internet = {{true}}, host = {{false}}, web = {{true}, {false}}})");
}

}  // namespace
}  // namespace shell

#include "launch_fixture.h"
#include "support/http_server.h"

namespace shell {
namespace {

TEST_F(LaunchTest, TheBarRunsUpAtItsSpeedAndIsDoneTheFrameAfterItReachesTheEnd) {
  ShowLaunchScreen();
  Lua("launch:SetProgress(1.5) expect(bar.targetValue, 1)");
  Step(60);
  // The template's speed is 0.5 a second, not the default 0.3.
  EXPECT_NEAR(Eval<double>("bar.slider.fillAmount"), 0.5, 1e-3);

  int frames = 60;
  while (Eval<double>("bar.slider.fillAmount") < 1 && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 120, 1);
  EXPECT_FALSE(Eval<bool>("launch:IsLoadingDone()"));
  Step();
  EXPECT_TRUE(Eval<bool>("launch:IsLoadingDone()"));

  Lua("bar:SetValue(0.2)");
  Step();
  Lua("expect({bar.slider.fillAmount, bar.needChange}, {0.2, false})");
  Lua("bar:ResetValue() bar:testValue() bar:testValue() expect(bar.targetValue, 0.1)");
}

TEST_F(LaunchTest, TheTextCountsThousandsOfBytesInSixtyFourBitsAndTheMarkerFollowsTheBar) {
  ShowLaunchScreen();
  Lua(R"(
    local tip = "Welcome to Plenvo!"
    local marker = part("board/loading/progress_bar/progress_effect").transform
    launch:SetTotalAbSize(12345678)
    expect(text.text, tip .. "\n0 / 12,345KB")
    launch:UpdateTextProgress(0.475)
    expect(text.text, tip .. "\n6,172 / 12,345KB")
    expect({marker.localPosition.x, marker.localPosition.y}, {0.475 * 607 - 303.5, -10})
    launch:UpdateTextProgress(0.05)
    expect({text.text, marker.localPosition.x}, {tip .. "\n6,172 / 12,345KB", -273.15})
    launch:UpdateTextProgress(0.86)
    expect(text.text, tip)

    launch:SetTotalAbSize(6 * 1024 * 1024 * 1024)
    expect(text.text, tip .. "\n0 / 6,442,450KB")
    launch:UpdateTextProgress(0.85)
    expect(text.text, tip .. "\n6,442,450 / 6,442,450KB")

    launch:SetTotalAbSize(900)
    expect(text.text, tip)
    launch:UpdateTextProgress(0.5)
    expect(text.text, tip))");
}

TEST_F(LaunchTest, TipsTurnEveryIntervalToADifferentOneAndStayWhenThereIsNoOther) {
  ShowLaunchScreen();
  Lua(R"(
    config = screen:GetComponent(typeof(CS.LaunchConfig))
    config.TipsArr = {"one", "two", "three"}
    function shown() launch:SetTotalAbSize(0) return text.text end
    expect(shown(), "one"))");
  Step(170);  // Under the 3 s of the interval.
  Lua(R"(expect(shown(), "one"))");
  for (int turn = 0; turn < 6; ++turn) {
    Lua("before = shown()");
    Step(180);
    Lua(R"(
      local now = shown()
      assert(now ~= before, "the tip stayed " .. now)
      assert(now == "one" or now == "two" or now == "three", now))");
  }

  Lua(R"(config.TipsArr = {"only"} config.tipIndex = 4)");
  Step(600);
  Lua(R"(expect(shown(), "only"))");
  Lua(R"(config.TipsArr = {})");
  Step(600);
  Lua(R"(expect({shown(), config:AcquireRandomTips()}, {"Welcome to Plenvo!", "Welcome to Plenvo!"}))");
}

TEST_F(LaunchTest, ATemplateWithoutItsConfigGetsOneThatFindsTheBackgroundsByPath) {
  engine::Preferences::SetInt("SP_LEVEL", 21);
  ShowLaunchScreen(false);
  Lua(R"(
    local config = screen:GetComponent(typeof(CS.LaunchConfig))
    expect({config.defBgLevel, config.tipsInterval, #config.TipsArr, config:AcquireLoadingTips()}, {20, 3, 5, "Welcome to Plenvo!"})
    expect({part("board/launch_idle/bg").activeSelf, part("board/launch_idle/bg_act").activeSelf}, {false, true})
    expect(part("board/launch_idle/title_holder").activeSelf, false)
    config.defBgLevel = 21
    config:InitLaunchBg()
    expect({part("board/launch_idle/bg").activeSelf, part("board/launch_idle/bg_act").activeSelf}, {true, false})
    expect(part("board/launch_idle/title_holder").activeSelf, true))");
}

TEST_F(LaunchTest, TheOpeningMusicFollowsTheMusicSetting) {
  for (const int music : {1, 0}) {
    Restart();
    SetUp();
    engine::Preferences::SetInt("setting_music", music);
    engine::Preferences::SetFloat("BGM_VOLUME", 0.5F);
    ShowLaunchScreen();
    Step();
    Lua(R"(source = part("music"):GetComponent(typeof(CS.Engine.AudioSource)))");
    EXPECT_EQ(Eval<bool>("source.isPlaying"), music == 1);
    if (music == 1) {
      EXPECT_NEAR(Eval<double>("source.volume"), 0.4, 1e-6);
    }
  }
}

TEST_F(LaunchTest, LuaHidesTheScreenAndTurnsToTheFacebookPanel) {
  ShowLaunchScreen();
  Lua(R"(
    expect({launch:GetLaunchLayer().name, launch:GetFacebookTrans().name}, {"LaunchLayer", "facebook"})
    expect({part("board/loading").activeSelf, part("board/facebook").activeSelf}, {true, false})
    launch:ShowFacebook()
    expect({part("board/loading").activeSelf, part("board/facebook").activeSelf}, {false, true})
    launch.IsReCheck, launch.IsServerConfigLoaded = true, true
    expect({launch.IsReCheck, launch.IsServerConfigLoaded}, {true, true})
    launch:Dispose()
    expect(launch:GetLaunchLayer().sceneObject.activeSelf, false))");
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

TEST_F(LaunchTest, TheContactButtonOpensTheHelpDeskForThisPlayerAndReportsIt) {
  support::HttpServer collector;
  collector.routes.Post("/services/collector/event", [](const httplib::Request&, httplib::Response&) {});
  collector.Listen();
  settings.texts = {{"CDN_URL", "http://cdn.test/"}, {"SPLUNK_POST_URL", collector.Url("/services/collector/event")}};
  settings.app.version = "2.4.1";
  Restart();
  SetUp();
  ShowLaunchScreen();
  Lua(R"(
    local user = CS.Pavex.CS_UserData.Instance
    user.UserId, user.Nickname, user.Email, user.PlVip = "8061", "Mara", "mara@example.com", "pl-vip3"
    expect(part("board/launch_idle/btnContact").activeSelf, true))");
  Step();
  for (const bool pressed : {true, false}) {
    Lua(std::string("CS.Desktop.Device.Pointer(310, 702, ") + (pressed ? "true)" : "false)"));
    Step();
  }
  Lua(R"(
    expect(calls("HelpDesk", "Login"), {{{userId = "8061", userName = "Mara", userEmail = "mara@example.com"}}})
    local faqs = calls("HelpDesk", "ShowFAQs")[1][1]
    expect(faqs.tags, {"pl-loading", "pl-vip3"})
    expect(faqs.customMetadata, {appVersion = "2.4.1", uuid = CS.SDKManager.Instance:GetUUID()}))");
  ASSERT_TRUE(StepUntil([&] { return !collector.received().empty(); }));
  EXPECT_THAT(collector.received()[0].body, testing::HasSubstr(R"("sourcetype":"helpshift")"));
}

}  // namespace
}  // namespace shell

#include "desktop/device.h"
#include "desktop/java_runtime.h"
#include "engine/scene/world.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "shell/core/describe_manager.h"
#include "shell/core/halvane_utils.h"
#include "shell/core/logger.h"
#include "shell/core/logger_helper.h"
#include "shell/core/samsung_helper.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using engine::SceneObject;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using CoreTest = support::PlayerTest;

constexpr std::string_view kNative = "com.halvane.tools.HalvaneAndroidNative";

struct Counter final : MonoSingleton<Counter> {
  void Init() override { ++inits; }
  void Dispose() override { EXPECT_EQ(&Instance(), this); }
  int inits = 0;
};

void DescribeCounter(reflect::Registry& types) { DescribeManager<Counter>(types, "Test.Counter", ""); }

TEST_F(CoreTest, AManagerComponentIsMadeOnceUnderBootAndAnewAfterItsEnd) {
  reflect::Types().Include(DescribeCounter);
  const Handle<Counter> first = Counter::Instance();
  EXPECT_EQ(first->sceneObject().path(), "Boot/Counter");
  EXPECT_EQ(LoggerHelper::Instance().transform().parent(), first->transform().parent());

  first->DestroySelf();
  const Handle<Counter> second = Counter::Instance();
  EXPECT_NE(second, first);

  const Handle<Counter> placed = SceneObject::Create("placed").AddComponent<Counter>();
  engine::Slot<engine::World>().LoadScene("Next", engine::LoadSceneMode::Single, [] {});
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(&Counter::Instance(), second.get());

  second->sceneObject().Destroy();
  Step();
  EXPECT_EQ(Counter::Instance().sceneObject().path(), "placed") << "adopted where it is";
  EXPECT_EQ(placed->inits, 1);
}

TEST_F(CoreTest, APlainManagerLivesUntilItIsReleased) {
  Lua(R"(
    local Helper = CS.AndroidSDKHelper
    Helper.Release()
    local first = Helper.instance
    assert(Helper.Instance == first and first.TAG == "@Singleton")
    Helper.Release()
    assert(Helper.Instance ~= first and first:GetAndroidId() ~= ""))");
}

TEST_F(CoreTest, ErrorsReachTheLogAndTheScriptsHandler) {
  Lua(R"(
    CS.Logger.LogError("creates the helper {0}")
    CS.Logger.Log("filtered from now on")
    local helper, heard = CS.LoggerHelper.Instance, {}
    helper:RegisterCustomerLoggerError(function(text) heard[#heard + 1] = text; CS.Logger.LogError("from the handler") end)
    CS.Logger.LogError("{0:N0} coins: {1}", 12000, true)
    CS.Logger.LogError("{as it stands}")
    fails(function() CS.Logger.LogError("{1}", 1) end, "Logger.LogError: Format error")
    helper.mOnShowLoggerError = function() error("handler broke") end
    fails(function() CS.Logger.Assert(false, "why") end, "handler broke")
    helper:RegisterCustomerLoggerError(nil)
    local function culprit() CS.Logger.LogStackTrace("here") end
    culprit()
    expect(heard, {"12,000 coins: True", "{as it stands}"}))");
  EXPECT_THAT(Logged(), ElementsAre(MatchesRegex(R"(Nimb: [0-9/]{10} [0-9:]{8}\.[0-9]{3} -- creates the helper \{0\})"),
                                    EndsWith("12,000 coins: True"), EndsWith("from the handler"),
                                    EndsWith("{as it stands}"), EndsWith("from the handler"),
                                    EndsWith("Assert failed! Message:\nwhy"), HasSubstr("\r\ntest culprit\r\n")));
  TakeErrors();
}

TEST_F(CoreTest, TheDebugFlagLetsEveryLineThrough) {
  engine::Preferences::SetInt("DEBUG_LOG", 1);
  Lua(R"(
    CS.LoggerHelper.Instance:LogToCustomer("{0}", 1)
    CS.Logger.Log(42)
    CS.Logger.LogLong("aéc", "cut", 2); CS.Logger.LogLong("", "empty", 2); CS.Logger.LogLong("abc", "whole", 0))");
  EXPECT_THAT(Logged(), ElementsAre("LogToCustomer: {0}", "Nimb: 42", EndsWith("cut [1] aé"), EndsWith("cut [2] c"),
                                    EndsWith("empty [1] "), EndsWith("whole [1] abc")));
}

TEST_F(CoreTest, LinesFromOtherThreadsAreBoundedAndWaitForAHelperToWriteThem) {
  std::thread([] {
    for (int line = 1; line <= 1500; ++line) Logger::LogErrorToMainThread(std::to_string(line));
  }).join();
  Step();
  EXPECT_THAT(Logged(), testing::IsEmpty()) << "only the main thread makes the helper";
  Logger::LogErrorToMainThread("main");
  EXPECT_THAT(Logged(), testing::IsEmpty());
  Step();
  const std::vector<std::string> lines = TakeErrors();
  ASSERT_EQ(lines.size(), 1000);
  EXPECT_THAT(lines.front(), EndsWith(" 502"));
  EXPECT_THAT(lines.back(), EndsWith(" main"));
}

TEST_F(CoreTest, TheBuildKnowsItsChannelSettingsAndDevice) {
  settings.texts = {{"CDN_URL", "http://cdn"}, {"ADMOB_GP_APP_ID", "gp"}};
  Restart();
  Lua(R"(
    local Const, Utils = CS.Pavex.AppConst, CS.Pavex.HalvaneUtils
    expect({Const.CDN_URL, Const.DEV_URL, Const.ADMOB_APTOIDE_APP_ID}, {"http://cdn", "", "gp"})
    expect({Utils.ChannelId, Utils.ChannelName, Utils.GetBuildPackInfo()}, {4, "APTOIDE", "{}"})
    expect({Utils.GetStreamingAssetsFilePath(""), Utils.GetStreamingAssetsFilePath()}, {CS.Engine.Application.packagedPath, CS.Engine.Application.packagedPath})
    local file = io.open(Utils.GetStreamingAssetsFilePath("BuildPackInfo.json"), "w")
    file:write("[1]"):close()
    expect(Utils.GetBuildPackInfo(), "[1]"))");
  for (const auto& [memoryMb, level] : {std::pair{3100, 1}, {3101, 2}, {6000, 2}, {6001, 3}, {8000, 3}, {8001, 4}}) {
    engine::Slot<engine::DeviceFacts>().memoryMb = memoryMb;
    EXPECT_EQ(Eval<int>("CS.Pavex.HalvaneUtils.GetDeviceLevel()"), level) << memoryMb;
  }
}

TEST_F(CoreTest, OnlyTheDurationOfAVibrationReachesTheDevice) {
  Lua(R"(
    Tools = CS.Pavex.Tools.VibratorTools
    Tools.PlayVeryShort(); Tools.PlayShort(); Tools.PlayNormal(); Tools.PlayLong(); Tools.PlayVeryLong(); Tools.PlayLoop(7, 3, 40)
    expect(calls("android.os.Vibrator", "vibrate"), {{1}, {20}, {200}, {500}, {900}, {40}})
    CS.Desktop.Device.FailNext("android.os.Vibrator", "vibrate", 9)
    fails(Tools.PlayShort, "code 9"))");
  engine::Slot<engine::DeviceFacts>().supportsVibration = false;
  Lua("Tools.PlayLong(); expect(#calls('android.os.Vibrator', 'vibrate'), 7)");
}

TEST_F(CoreTest, AFailingJavaSideGivesNeutralAnswers) {
  desktop::Java()
      .Define(kNative)
      ->Method("GetTotalSpace", [](const desktop::JavaCall&) { return int64_t{1048575}; })
      .Method("getAndroidId");  // Answers null.
  lua().SetGlobal("native", kNative);
  Lua(R"(
    helper = CS.AndroidSDKHelper.instance
    expect({helper:GetTotalSpace(), helper:GetAndroidId(), helper:GetInternalBuildNumber()}, {1023, "", "17811"})
    CS.Logger.DebugShowToast("hi", true)
    expect(calls(native, "showToast"), {{"hi", true}})
    helper:FuncCall("noSuchMethod", {1, "a"})
    expect(calls("android.app.Activity", "noSuchMethod"), {{1, "a"}})
    for _, method in ipairs({"getAndroidId", "getInternalBuildNumber", "GetLeftSpace"}) do CS.Desktop.Device.FailNext(native, method) end
    expect({helper:GetAndroidId(), helper:GetInternalBuildNumber(), helper:GetLeftSpace()}, {"", "", 0})

    CS.Desktop.Device.FailNext("com.slotshell.player.Player", "currentActivity")
    expect(CS.HalvaneSDK.AgeSignal.AndroidAgeSignalHelper.GetAgeSignalDataJson(), "{}")
    helper:Dispose()
    expect(helper:GetInternalBuildNumber(), "0"))");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("获取AndroidId出错: java"), HasSubstr("获取VersionCode出错: "),
                          HasSubstr("Error getting available disk space: "), HasSubstr("获取 Activity 失败: ")));
  engine::Slot<engine::DeviceFacts>().platform = engine::Platform::IOS;
  Lua("helper:Init(); expect({helper:GetInternalBuildNumber(), helper:GetAndroidId()}, {'', ''})");
}

TEST_F(CoreTest, OnlyTheJavaSidesAnswersReachTheSamsungHelper) {
  Lua(R"(fails(function() return CS.SamsungHelper end, "CS.SamsungHelper is neither a class nor a namespace"))");
  SamsungHelper& helper = SamsungHelper::Instance();
  EXPECT_EQ(helper.sceneObject().path(), "Boot/SamsungHelper");
  EXPECT_EQ(helper.GetVersionCode(), "");
  helper.Startup();
  EXPECT_EQ(helper.GetGaidToUUid(), std::nullopt);
  Step();
  EXPECT_THAT(helper.GetGaidToUUid(), testing::Optional(MatchesRegex("[0-9a-f]{32}")));
  EXPECT_EQ(helper.GetVersionCode(), "17811");
  Lua("for _, text in ipairs({'a_b_c', 'plain'}) do CS.Desktop.Device.Send('SamsungHelper', "
      "'OnGetGaidFromSamsungSuccess', text) end");
  Step();
  EXPECT_EQ(helper.GetGaidToUUid(), "b");
  Lua("CS.Desktop.Device.Send('SamsungHelper', 'OnGetGaidFromSamsungFailed', 'why')");
  Step();
  EXPECT_EQ(helper.GetGaidToUUid(), std::nullopt);
}

}  // namespace
}  // namespace shell

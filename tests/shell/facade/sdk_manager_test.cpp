#include "shell/facade/sdk_manager.h"

#include "engine/system/device.h"
#include "support/http_server.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using SDKManagerTest = support::PlayerTest;

TEST_F(SDKManagerTest, CollectorSendsLeaveInALaterFrameWithTheCollectorsHeaders) {
  support::HttpServer server;
  server.routes.Post(R"(/c/(\d))", [](const httplib::Request&, httplib::Response&) {});
  server.Listen();
  const auto send = [&] {
    lua().SetGlobal("base", server.Url("/c/"));
    Lua(R"(
      local sdk = CS.SDKManager.Instance
      sdk:SendSplunkRecordV2({Authorization = "Basic old", ["X-Trace"] = "7"}, ' {"n":1}', nil, "tok-1", base .. "1")
      sdk:SendSplunkRecordV2(nil, ' {"n":2}', function() answered = true end, "tok-2", base .. "2"))");
  };
  send();
  Quit();
  EXPECT_TRUE(server.received().empty()) << "nothing leaves in the frame of the call";

  send();
  ASSERT_TRUE(StepUntil("answered"));
  ASSERT_TRUE(StepUntil([&] { return server.received().size() == 2; }));
  std::map<std::string, support::HttpServer::Received> byPath;
  for (const auto& request : server.received()) byPath[request.path] = request;
  const auto header = [&](const std::string& path, const std::string& name) {
    std::vector<std::string> values;
    const auto [from, to] = byPath[path].headers.equal_range(name);
    for (auto found = from; found != to; ++found) values.push_back(found->second);
    return values;
  };
  EXPECT_EQ(byPath["/c/1"].method, "POST");
  EXPECT_EQ(byPath["/c/1"].body, R"( {"n":1})");
  EXPECT_THAT(header("/c/1", "Authorization"), ElementsAre("Splunk tok-1"));
  EXPECT_THAT(header("/c/1", "Content-Type"), ElementsAre("application/json"));
  EXPECT_THAT(header("/c/1", "X-Trace"), ElementsAre("7"));
  EXPECT_THAT(header("/c/2", "Authorization"), ElementsAre("Splunk tok-2"));
  EXPECT_THAT(header("/c/2", "X-Trace"), testing::IsEmpty());
}

TEST_F(SDKManagerTest, CrashReportsAndAnalyticsWaitForTheAnalyticsService) {
  lua().SetGlobal("sdk", Share(SDKManager::Instance()));
  Lua(R"(
    sdk:FirebaseSetCustomKey("level", "3"); sdk:FirebaseCrashLogException("boom"); sdk:FirebaseLogEvent("RewardVideo", "state", "shown")
    expect({calls("CrashReports", "SetCustomKey"), calls("CrashReports", "RecordException"), calls("Analytics", "LogEvent")},
           {{}, {}, {}}))");
  SDKManager::statics().firebaseInitialized = true;
  Lua(R"(
    sdk:FirebaseSetCustomKey("level", ""); sdk:FirebaseSetCustomKey("", "3"); sdk:FirebaseSetCustomKey("level", "3")
    sdk:FirebaseCrashLogException("boom")
    sdk:FirebaseLogEvent("RewardVideo", "state", "shown"); sdk:FirebaseLogEvent("Login")
    expect(calls("CrashReports", "SetCustomKey"), {{"level", "3"}})
    expect(calls("CrashReports", "RecordException"), {{"boom", ""}})
    expect(calls("Analytics", "LogEvent"), {{"RewardVideo", "state", "shown"}, {"Login"}})
    CS.Desktop.Device.FailNext("CrashReports", "SetCustomKey", 5)
    fails(function() sdk:FirebaseSetCustomKey("a", "b") end, "CrashReports.SetCustomKey failed with code 5"))");
}

TEST_F(SDKManagerTest, TheHelpDeskLogsThePlayerInAfreshAndShowsTaggedQuestions) {
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    sdk:HelpShiftLogin("42", "Ann", "ann@example.invalid")
    local journal = CS.Desktop.Device.Calls()
    expect({journal[#journal - 1], journal[#journal]}, {
      {target = "HelpDesk", method = "Logout", args = {}},
      {target = "HelpDesk", method = "Login", args = {{userId = "42", userName = "Ann", userEmail = "ann@example.invalid"}}}})
    sdk:CustomHelpShiftShowFaQs("coins, ,vip,", {uid = "42"})
    sdk:CustomHelpShiftShowFaQs("", nil)
    expect(calls("HelpDesk", "ShowFAQs"), {{{tags = {"coins", " ", "vip", ""}, customMetadata = {uid = "42"}}}, {{tags = {""}}}}))");
}

TEST_F(SDKManagerTest, TheAttributionIdIsFetchedOnlyOnceTheServiceRunsAndIsThenCached) {
  Lua(R"(
    sdk = CS.SDKManager.Instance
    expect(sdk:GetAdid(), "")
    heard = {}
    CS.Desktop.Device.FailNext("Attribution", "GetAdid")
    sdk:GetAdidCallback(function(id) heard[#heard + 1] = id end))");
  Step();
  Lua("expect(heard, {''}); expect(#calls('Attribution', 'GetAdid'), 1)");
  SDKManager::statics()._isAdjustInitialized = true;
  Lua("expect(sdk:GetAdid(), ''); sdk:GetAdidCallback(function(id) heard[#heard + 1] = id end)");
  Step();
  Lua("local id = sdk:GetAdid(); expect({#id, heard[2]}, {32, id}); sdk:GetAdid(); "
      "expect(#calls('Attribution', 'GetAdid'), 3)");
  SDKManager::Instance().Dispose();
  EXPECT_FALSE(SDKManager::statics()._isAdjustInitialized);
}

TEST_F(SDKManagerTest, DeviceFactsAndTheFixedAnswersOfThisPlatformReachScripts) {
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    expect(sdk:GetUUID(), CS.AndroidSDKHelper.Instance:GetAndroidId())
    expect(sdk:HasPackage("com.facebook.katana"), false)
    expect(CS.SDKManager.ReferrerJson, nil)
    CS.SDKManager.ReferrerJson = '{"utm_source":"x"}'
    expect(CS.SDKManager.ReferrerJson, '{"utm_source":"x"}')
    sdk:EndConnectGPInstallReferrer()
    local device = sdk.PlatformSDKManager
    expect({sdk:GetInternalBuildNumber(), device:GetATTrackingStatus(), sdk:GetStorefrontId(), sdk:GetStorefrontCountry(),
            sdk:IsAppleLogin(), sdk:IsPlatformSupportedAppleLogin(), CS.SDKManager.firebaseInitialized},
           {"17811", 0, "", "", false, false, false})
    local answered = false
    sdk:AppleLogin(function() answered = true end)
    sdk:Update()
    assert(not answered))");
}

}  // namespace
}  // namespace shell

#include "desktop/device.h"
#include "desktop/java_runtime.h"
#include "facade_fixture.h"

namespace shell {
namespace {

using AttributionTest = FacadeTest;

TEST_F(AttributionTest, TheServiceStartsOnlyWhenAskedAndItsRecordIsCachedAndFollowsChanges) {
  Lua(R"(
    sdk = CS.SDKManager.Instance
    expect({sdk:GetAdjustAttribution(), #calls("Attribution", "GetAttribution")}, {nil, 0})
    sdk:AddAdjustAttrChangedListener(function(record) changed = record end)
    sdk:InitAdjust("app-token", 1, 4)
    expect(calls("Attribution", "Start"), {{"app-token", 1, 4, false, true, "123456789012345"}})
    expect({#calls("Attribution", "GetAdid"), #calls("Attribution", "GetAttribution")}, {1, 1}))");
  Step();
  Lua(R"(
    expect({#sdk:GetAdid(), sdk:GetAdjustAttribution().network, #calls("Attribution", "GetAttribution")}, {32, "Organic", 1})
    CS.Desktop.Device.Attribute("Meta", "spring", "slot://bonus?coins=5"))");
  Step();
  Lua(R"(
    expect({changed.network, changed.campaign, sdk:GetAdjustAttribution().trackerName}, {"Meta", "spring", "Meta::spring"})
    sdk:GetAdjustAttrCallback(function(record) fetched = record.campaign end))");
  Step();
  Lua("expect(fetched, 'spring')");
  EXPECT_THAT(Logged(), testing::IsSupersetOf({testing::HasSubstr("adjust  Attribution changed!"),
                                               testing::HasSubstr(" adjust  Deferred deeplink reported!")}));
}

TEST_F(AttributionTest, EventsAndParametersReachTheServiceAsTheyAreMeant) {
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    sdk:TrackSimpleEvent("e1")
    sdk:TrackRevenueEvent("e2", 1.99, "USD", {b = "2", a = "1"})
    sdk:TrackCallbackEvent("e3", {k = "v"})
    sdk:TrackPartnerEvent("e4", nil)
    expect(calls("Attribution", "TrackEvent"), {
      {"e1", nil, "", {}, {}},
      {"e2", 1.99, "USD", {{"a", "1"}, {"b", "2"}}, {{"a", "1"}, {"b", "2"}}},
      {"e3", nil, "", {{"k", "v"}}, {}},
      {"e4", nil, "", {}, {}},
    })
    sdk:AdjustSetDMA(true, false, true)
    expect(calls("Attribution", "TrackThirdPartySharing"),
           {{nil, {google_dma = {eea = "1", ad_personalization = "0", ad_user_data = "1"}}}})
    sdk:AddGlobalCallbackParameter("uid", "42"); sdk:AddGlobalCallbackParameter("uid", ""); sdk:AddGlobalCallbackParameter("vip", nil)
    sdk:AddGlobalPartnerParameter("p", "1"); sdk:AddGlobalPartnerParameter("p", "")
    sdk:RemoveGlobalCallbackParameters(); sdk:RemoveGlobalPartnerParameters()
    expect({calls("Attribution", "AddGlobalCallbackParameter"), calls("Attribution", "RemoveGlobalCallbackParameter"),
            calls("Attribution", "AddGlobalPartnerParameter"), calls("Attribution", "RemoveGlobalPartnerParameter"),
            #calls("Attribution", "RemoveGlobalCallbackParameters"), #calls("Attribution", "RemoveGlobalPartnerParameters")},
           {{{"uid", "42"}}, {{"uid"}, {"vip"}}, {{"p", "1"}}, {{"p"}}, 1, 1}))");
}

TEST_F(AttributionTest, AnswersFromOtherThreadsReachScriptsOnTheMainThreadInALaterFrame) {
  Lua(R"(
    sdk = CS.SDKManager.Instance
    heard = {}
    CS.Desktop.Device.FailNext("Attribution", "GetGoogleAdId")
    sdk:GetGoogleAdId(function(id) heard[#heard + 1] = id end)
    sdk:SetShareCallBack(function(result, target) heard[#heard + 1] = {result, target} end)
    sdk:ShareUrl("https://example.invalid/invite")
    expect(heard, {}))");
  Step();
  Lua(R"(
    expect(heard, {"", {1, ""}})
    sdk:GetGoogleAdId(function(id) heard[#heard + 1] = id end))");
  Step();
  Lua(R"(
    local id = heard[3]
    expect({#id, id:sub(9, 9), #calls("Attribution", "GetGoogleAdId")}, {36, "-", 3})
    sdk:GetGoogleAdId(function(again) heard[#heard + 1] = again end)
    expect({heard[4], #calls("Attribution", "GetGoogleAdId")}, {id, 3}))");
}

TEST_F(AttributionTest, AnImageIsSharedToItsTargetAppOnlyWhenThatIsInstalled) {
  desktop::Java()
      .Define("com.halvane.tools.HalvaneAndroidNative")
      ->Method("hasPackage",
               [](const desktop::JavaCall& call) { return call.Argument<std::string>(0) == "com.chat.app"; });
  Lua(R"(
    sdk = CS.SDKManager.Instance
    heard = {}
    sdk:SetShareCallBack(function(result, target) heard[#heard + 1] = {result, target} end)
    sdk:ShareImage("/tmp/win.png", "https://example.invalid/w", "com.chat.app", "Big win!")
    sdk:ShareImage("/tmp/win.png", "https://example.invalid/w", "com.absent.app", "Big win!")
    CS.Desktop.Device.FailNext("ShareSheet", "Share", 2)
    sdk:ShareImage("/tmp/win.png", "https://example.invalid/w", "", "Big win!")
    expect(calls("ShareSheet", "Share"), {
      {"/tmp/win.png", "Big win!", "https://example.invalid/w", "com.chat.app"},
      {"/tmp/win.png", "Big win!", "https://example.invalid/w"},
      {"/tmp/win.png", "Big win!", "https://example.invalid/w"},
    }))");
  Step();
  Lua("expect(heard, {{1, 'com.chat.app'}, {1, ''}, {2, ''}})");
}

}  // namespace
}  // namespace shell

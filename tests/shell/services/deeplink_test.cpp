#include "support/loopback_collector.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class DeeplinkTest : public support::PlayerTest {
 protected:
  DeeplinkTest() { settings.texts = {{"SPLUNK_POST_URL", collector.url()}}; }

  support::LoopbackCollector collector;
};

TEST_F(DeeplinkTest, ALinkIsKeptForALateListenerReportedEachTimeAndPassedOnDecoded) {
  Lua(R"(
    Links = CS.Pavex.SDK.CSDeeplinkManager.Instance
    CS.Desktop.Device.OpenLink("slots://bonus?gift=100%20coins+now"))");
  Step();
  Lua(R"(
    expect(Links:ObtainDeeplinkData(), "slots://bonus?gift=100%20coins+now")
    heard = {}
    Links:AddListener(function(url) heard[#heard + 1] = url end)
    expect(heard, {})
    CS.Desktop.Device.OpenLink("https://play.example.invalid/x?y=%E2%82%AC")
    CS.Desktop.Device.OpenLink("https://play.example.invalid/x?y=%E2%82%AC")
    CS.Desktop.Device.OpenLink(""))");
  Step(2);
  Lua(R"(
    expect(heard, {"https://play.example.invalid/x?y=€", "https://play.example.invalid/x?y=€"})
    Links:RemoveListener(function() end)
    Links:OnDeeplink("slots://after")
    expect({#heard, Links:ObtainDeeplinkData()}, {2, "slots://after"})
    Links:ClearDeeplinkData()
    expect(Links:ObtainDeeplinkData(), ""))");
  ASSERT_TRUE(StepUntil([&] { return collector.Events("deeplink").size() >= 4; }));
  std::vector<std::string> records;
  for (const std::string& event : collector.Events("deeplink"))
    records.push_back(event.substr(0, event.find(",code=")));
  EXPECT_THAT(records, ElementsAre(EndsWith("url=slots://bonus?gift=100%20coins+now,dp_data_str=,equal_url=False"),
                                   EndsWith("url=https://play.example.invalid/x?y=%E2%82%AC,dp_data_str=slots://"
                                            "bonus?gift=100%20coins+now,equal_url=False"),
                                   EndsWith("dp_data_str=https://play.example.invalid/x?y=%E2%82%AC,equal_url=True"),
                                   EndsWith("url=slots://after,dp_data_str=https://play.example.invalid/x?y=%E2%82%AC,"
                                            "equal_url=False")));
  EXPECT_TRUE(records[0].starts_with("eid=2,"));
}

TEST_F(DeeplinkTest, MalformedEscapesAndLoneSurrogatesDecodeWithoutHarm) {
  Lua(R"(
    Links = CS.Pavex.SDK.CSDeeplinkManager.Instance
    local heard
    Links:AddListener(function(url) heard = url end)
    for _, case in ipairs({
      {"a+b%20c", "a b c"}, {"%zz%4%", "%zz%4%"}, {"%u20AC%u12", "€%u12"}, {"%uD83D%uDE00", "😀"},
      {"x%uD83Dy", "x\u{FFFD}y"}, {"%uDE00%uD83D", "\u{FFFD}\u{FFFD}"}, {"%C3%A9%FF%C3", "é\u{FFFD}\u{FFFD}"},
      {"%ED%A0%BD", "\u{FFFD}\u{FFFD}\u{FFFD}"}, {"%00", "\0"}}) do
      heard = nil
      Links:OnDeeplink(case[1])
      expect(heard, case[2])
    end
    Links:OnDeeplink(nil)
    expect(Links:ObtainDeeplinkData(), "%00"))");
}

}  // namespace
}  // namespace shell

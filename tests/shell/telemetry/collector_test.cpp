#include "base/date_time.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "shell/core/user_data.h"
#include "telemetry_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Pair;
using CollectorTest = TelemetryTest;

TEST_F(CollectorTest, EachRecordIsOneCollectorLineInALaterFrameThatParsesWhateverItHolds) {
  engine::Slot<SharedValues>().LAUNCH_TS = "0102_030405";
  clock->Advance(2.25);
  const std::string dt = engine::Time::LocalNow().ToString("HH:mm:ss");
  Telemetry();
  engine::Slot<SharedValues>().LAUNCH_TS = "later";
  Lua(R"(
    local user = CS.Pavex.CS_UserData.Instance
    user.UserId = "42"; user.Level = 7; user.IpV4Address = "10.0.0.1"
    telemetry:SendSplunkLoginRecord(1, 'say="hi"\\ ok' .. "\1\n\31\xff")
    telemetry:SendSplunkDownload(3))");
  EXPECT_TRUE(Sent(kCollector).empty());
  Step();

  const auto sent = Sent(kCollector);
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_THAT(*sent[0].headers, ElementsAre(Pair("Authorization", "Splunk " + std::string(kCollectorToken)),
                                            Pair("Content-Type", "application/json")));
  const std::string envelope = ",code=Nimb,launch_ts=0102_030405,index=client,source=http:client," +
                               CS_DeviceInfo::Instance().SplunkStaticInfo() +
                               ",id=42,lv=7,uuid=" + engine::Slot<engine::DeviceFacts>().id +
                               ",adid=,idfa=,ip=10.0.0.1,dur=2.25,cnt=";
  const auto lines = CollectorLines();
  EXPECT_EQ(lines[0],
            reflect::Json({{"sourcetype", "login"},
                           {"event", "eid=1,dt=" + dt + ",say=\"hi\"\\ ok\1\n\37\uFFFD" + envelope + "10000"}}));
  EXPECT_EQ(lines[1].at("event"), "eid=3,dt=" + dt + "," + envelope + "10001") << "an empty text leaves two commas";
  EXPECT_EQ(lines[0].begin().key(), "sourcetype");
}

TEST_F(CollectorTest, RecordNumbersStartAgainBelowTheLimitAndEachOutputCountsItsOwn) {
  GiveToken();
  Lua(R"(
    telemetry._reporterSplunk._logCounter = 2147473646
    telemetry._reporterBigQuery._bigQueryCounter = 2147473646
    telemetry:SendSplunkLoginRecord(1, "")
    telemetry:SendSplunkLoginRecord(1, "")
    telemetry:SendSplunkLoginRecord(1, ""))");
  Step();
  std::vector<std::string> collector;
  for (const auto& line : CollectorLines()) {
    const std::string event = line.at("event");
    collector.push_back(event.substr(event.rfind("cnt=") + 4));
  }
  EXPECT_THAT(collector, ElementsAre("2147473646", "10000", "10001"));
  std::vector<std::string> cloud;
  for (const auto& entry : Entries()) cloud.push_back(entry.at("cnt"));
  EXPECT_THAT(cloud, ElementsAre("2147473646", "10000", "10001"));
}

TEST_F(CollectorTest, KeyValueTextBecomesJsonMembers) {
  const std::pair<std::string, std::string> cases[] = {
      {"a=,=b,c,d=1=2, e = f ", R"("d":"1=2","e":"f")"},
      {"update=1, login_dur=2, loading_resource=3", R"("update":"1","login_dur":"2","loading_resource":"3")"},
      {"k= ", R"("k":"")"},
      {" =x, , ,,", ""},
      {"", ""},
      {"q=\"\\\x01\xc3", R"("q":"\"\\\u0001�")"},
  };
  for (const auto& [text, members] : cases) {
    lua().SetGlobal("text", text);
    EXPECT_EQ(Eval<std::string>("CS.Pavex.Report.SplunkManager.ConvertKeyValueToJson(text)"), members) << text;
  }
}

TEST_F(CollectorTest, LaunchRecordsCarryTheStepAndExceptionsStopAfterTheLimit) {
  Telemetry();
  Lua(R"(
    telemetry:SendSplunkLaunchRecord(6, 2, "")
    CS.Engine.Preferences.SetInt("user_current_login_time", 1700000000)
    telemetry:SendSplunkLaunchRecord(5, 1, "msg=tovik_mgr_onstart")
    for i = 1, 302 do telemetry:SendSplunkException("oops " .. i) end
    expect(telemetry._exceptionCount, 302))");
  Step();
  const auto lines = CollectorLines();
  ASSERT_EQ(lines.size(), 2 + 301);
  EXPECT_EQ(lines[0].at("sourcetype"), "launch");
  EXPECT_THAT(lines[0].at("event").get<std::string>(), testing::HasSubstr(",step=2,last_login=0,login_type=1,code="));
  EXPECT_THAT(lines[1].at("event").get<std::string>(),
              testing::HasSubstr(",step=1,last_login=1700000000,login_type=1,msg=tovik_mgr_onstart,code="));
  EXPECT_EQ(lines[2].at("sourcetype"), "exception");
  EXPECT_THAT(lines.back().at("event").get<std::string>(), testing::StartsWith("eid=1,dt="));
  EXPECT_THAT(lines.back().at("event").get<std::string>(), testing::HasSubstr(",msg=oops 301,"));
}

TEST_F(CollectorTest, WithoutAnAddressNothingLeaves) {
  settings.texts.erase("SPLUNK_POST_URL");
  settings.texts.erase("BIGQUERY_TOKEN_URL");
  Restart();
  Capture();
  Lua("CS.Pavex.Report.SplunkManager.Instance:SendSplunkPurchase(1001, 'sku=coins')");
  Step();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(BigQueryTokenHolder::Instance().GetCachedLogs().size(), 1);
}

}  // namespace
}  // namespace shell

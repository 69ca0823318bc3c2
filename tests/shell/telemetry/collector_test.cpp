#include "engine/system/device.h"
#include "engine/system/time.h"
#include "shell/core/user_data.h"
#include "telemetry_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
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
  ASSERT_TRUE(WaitFor(kCollectorPath, 2));

  for (const Received& request : Arrived(kCollectorPath)) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(HeaderOf(request, "Authorization"), "Splunk " + std::string(kCollectorToken));
    EXPECT_EQ(HeaderOf(request, "Content-Type"), "application/json");
  }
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

  Telemetry().SendSplunkDownload(3, "last=1");
  Quit();
  EXPECT_EQ(Arrived(kCollectorPath).size(), 2) << "a record of the last frame would leave in the next";
}

TEST_F(CollectorTest, RecordNumbersStartAgainBelowTheLimitAndEachOutputCountsItsOwn) {
  GiveToken();
  Lua(R"(
    telemetry._reporterSplunk._logCounter = 2147473646
    telemetry._reporterBigQuery._bigQueryCounter = 2147473646
    telemetry:SendSplunkLoginRecord(1, "")
    telemetry:SendSplunkLoginRecord(1, "")
    telemetry:SendSplunkLoginRecord(1, ""))");
  ASSERT_TRUE(WaitFor(kCollectorPath, 3));
  ASSERT_TRUE(WaitFor(kLoggingPath, 3));
  std::vector<int64_t> collector;
  for (const auto& line : CollectorLines()) collector.push_back(RecordNumber(line.at("event")));
  EXPECT_THAT(collector, ElementsAre(10000, 10001, 2147473646));
  std::vector<std::string> cloud;
  for (const auto& entry : Entries()) cloud.push_back(entry.at("cnt"));
  EXPECT_THAT(cloud, ElementsAre("10000", "10001", "2147473646"));

  // A number that a script set at the very top still starts again, without passing the top.
  Lua(R"(
    telemetry._reporterSplunk._logCounter = 2147483647
    telemetry:SendSplunkLoginRecord(1, "")
    expect(telemetry._reporterSplunk._logCounter, 10000))");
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
    EXPECT_EQ(Eval<std::string>("CS.Pavex.Report.SplunkManager.Instance:ConvertKeyValueToJson(text)"), members) << text;
  }
}

TEST_F(CollectorTest, LaunchRecordsCarryTheStepAndExceptionsStopAfterTheLimit) {
  Telemetry();
  Lua(R"(
    telemetry:SendSplunkLaunchRecord(6, 2, "")
    CS.Engine.Preferences.SetInt("user_current_login_time", 1700000000)
    telemetry:SendSplunkLaunchRecord(5, 1, "msg=tovik_mgr_onstart")
    telemetry:SendSplunkException("oops"))");
  ASSERT_TRUE(WaitFor(kCollectorPath, 3));
  const auto lines = CollectorLines();
  EXPECT_EQ(lines[0].at("sourcetype"), "launch");
  EXPECT_THAT(
      lines[0].at("event").get<std::string>(),
      HasSubstr(",dt=" + engine::Time::LocalNow().ToString("HH:mm:ss") + ",step=2,last_login=0,login_type=1,code="));
  EXPECT_THAT(lines[1].at("event").get<std::string>(),
              HasSubstr(",step=1,last_login=1700000000,login_type=1,msg=tovik_mgr_onstart,code="));
  EXPECT_EQ(lines[2].at("sourcetype"), "exception");
  EXPECT_THAT(lines[2].at("event").get<std::string>(), HasSubstr(",msg=oops,code="));

  // Each record sent takes a number.
  Lua(R"(
    for i = 2, 302 do telemetry:SendSplunkException("oops " .. i) end
    expect({telemetry._exceptionCount, telemetry._reporterSplunk._logCounter}, {302, 10000 + 2 + 301}))");
}

TEST_F(CollectorTest, WithoutAnAddressNothingLeaves) {
  settings.texts.erase("SPLUNK_POST_URL");
  settings.texts.erase("BIGQUERY_TOKEN_URL");
  Restart();
  PumpTheQueue();
  Lua("CS.Pavex.Report.SplunkManager.Instance:SendSplunkPurchase(1001, 'sku=coins')");
  Step(5);
  EXPECT_TRUE(server.received().empty());
  EXPECT_EQ(BigQueryTokenHolder::Instance().GetCachedLogs().size(), 1);
  EXPECT_FALSE(BigQueryTokenHolder::Instance().isRequestingToken());
}

}  // namespace
}  // namespace shell

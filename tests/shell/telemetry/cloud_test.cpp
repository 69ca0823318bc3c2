#include "engine/system/device.h"
#include "shell/core/user_data.h"
#include "telemetry_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using CloudTest = TelemetryTest;

std::vector<std::string> Keys(const reflect::Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST_F(CloudTest, AnEntryHoldsTheRecordTheDeviceAndThePlayerInOneBatchOfFixedForm) {
  engine::Slot<SharedValues>().LAUNCH_TS = "0102_030405";
  GiveToken();
  Lua(R"(
    CS.Pavex.CS_UserData.Instance.UserId = 'a"b'
    telemetry:SendSplunkPurchase(1001, 'sku=coins_1, "order"=x\\y' .. "\0\xfe")
    expect(telemetry._reporterBigQuery.pendingCount, 0))");
  ASSERT_TRUE(WaitFor(kLoggingPath, 1));

  const Received sent = Arrived(kLoggingPath)[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(HeaderOf(sent, "Authorization"), "Bearer " + std::string(kToken));
  EXPECT_EQ(HeaderOf(sent, "Content-Type"), "application/json");
  EXPECT_THAT(sent.body,
              testing::StartsWith(R"({"logName":"projects/quenby-123456/logs/log_from_client","resource":{"type":)"
                                  R"("generic_node","labels":{"project_id":"quenby-123456","game_name":"quenby"}},)"
                                  R"("entries":[{"jsonPayload":{"sourcetype":"purchase","eid":"1001","code":"Nimb",)"));
  EXPECT_THAT(sent.body, testing::EndsWith(R"(,"sku":"coins_1","\"order\"":"x\\y\u0000�"}}]})"));
  const reflect::Json batch = reflect::ParseJson(sent.body);
  ASSERT_EQ(batch.at("entries").size(), 1);
  const reflect::Json entry = batch.at("entries")[0].at("jsonPayload");
  EXPECT_THAT(Keys(entry),
              ElementsAre("sourcetype", "eid", "code", "launch_ts", "index", "source", "platform", "app_version",
                          "build_number", "dev", "sys", "memory", "language_sys", "language", "id", "lv", "uuid",
                          "adid", "idfa", "ip", "dur", "cnt", "sku", "\"order\""));
  EXPECT_EQ(entry.at("launch_ts"), "0102_030405");
  EXPECT_EQ(entry.at("memory"), "4096");
  EXPECT_EQ(entry.at("id"), "a\"b");
  EXPECT_EQ(entry.at("lv"), "1");
  EXPECT_EQ(entry.at("uuid"), engine::Slot<engine::DeviceFacts>().id);
  EXPECT_EQ(entry.at("ip"), "0.0.0.0");
  EXPECT_EQ(entry.at("cnt"), "10000");
}

TEST_F(CloudTest, EntriesLeaveAtTheTenthOrAfterHalfASecondAndClientActionsWait) {
  GiveToken();
  ReporterBigQuery& reporter = *Telemetry().reporterBigQuery();
  for (int record = 1; record <= 9; ++record) Telemetry().SendSplunkDownload(1, "n=" + std::to_string(record));
  Lua("CS.Pavex.CS_DeviceInfo.Instance:ReportDeviceInfo()");
  EXPECT_EQ(reporter.pendingCount(), 10) << "a client action does not flush";
  Step();
  EXPECT_EQ(reporter.pendingCount(), 0);
  ASSERT_TRUE(WaitFor(kLoggingPath, 1));
  ASSERT_TRUE(WaitFor(kCollectorPath, 9));
  EXPECT_EQ(Batches()[0].at("entries").size(), 10);
  const reflect::Json device = Entries().back();
  EXPECT_EQ(device.at("sourcetype"), "client_action");
  EXPECT_EQ(device.at("eid"), "2");
  EXPECT_EQ(device.at("mem_total"), "4096");
  EXPECT_GT(std::stoll(device.at("disk_total").get<std::string>()), 0);
  EXPECT_TRUE(device.contains("disk_free") && device.contains("mem_used"));

  Telemetry().SendSplunkDownload(1, "n=11");
  Step(29);
  EXPECT_EQ(reporter.pendingCount(), 1);
  Step();
  EXPECT_EQ(reporter.pendingCount(), 0) << "0.5 s after the last send";
  ASSERT_TRUE(WaitFor(kLoggingPath, 2));
  EXPECT_EQ(Entries().back().at("n"), "11");
  // Each collector line travels on a connection of its own, so the last may come after the cloud's batch.
  ASSERT_TRUE(WaitFor(kCollectorPath, 10));
  EXPECT_EQ(Arrived(kCollectorPath).size(), 10) << "no collector line for a client action";
}

TEST_F(CloudTest, TheBatchIntervalCanSendEachEntryAloneOrWaitLonger) {
  GiveToken();
  Lua(R"(
    telemetry:SetBigQueryBatchInterval(0)
    telemetry:SendSplunkDownload(1, 'n=1'); telemetry:SendSplunkDownload(1, 'n=2')
    expect(telemetry._reporterBigQuery.pendingCount, 0))");
  ASSERT_TRUE(WaitFor(kLoggingPath, 2));
  for (const reflect::Json& batch : Batches()) EXPECT_EQ(batch.at("entries").size(), 1);
  Lua(R"(
    telemetry:SetBigQueryBatchInterval(2000)
    local reporter = telemetry._reporterBigQuery
    expect({reporter._batchInterval, reporter._batchSizeThreshold}, {2, 10})
    telemetry:SendSplunkDownload(1, 'n=3'))");
  Step(119);
  EXPECT_EQ(Telemetry().reporterBigQuery()->pendingCount(), 1);
  Step();
  EXPECT_EQ(Telemetry().reporterBigQuery()->pendingCount(), 0);
  ASSERT_TRUE(WaitFor(kLoggingPath, 3));
}

TEST_F(CloudTest, PausingAndQuittingSendWhatWaitsButResumingDoesNot) {
  GiveToken();
  ReporterBigQuery& reporter = *Telemetry().reporterBigQuery();
  Telemetry().SendSplunkDownload(1, "n=1");
  player().SetPaused(true);
  EXPECT_EQ(reporter.pendingCount(), 0);
  Telemetry().SendSplunkDownload(1, "n=2");
  player().SetPaused(false);
  EXPECT_EQ(reporter.pendingCount(), 1);
  Quit();
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 2) << "the batch made at quit has left";
  EXPECT_EQ(entries[1].at("n"), "2");
}

TEST_F(CloudTest, EntriesThatAreNotJsonAreDroppedAndTheBatchStaysValid) {
  GiveToken();
  Lua(R"(
    telemetry:SendBigQueryLog("download", 1, '"ok":"1"')
    telemetry:SendBigQueryLog("download", 2, '"broken":')
    telemetry:SendBigQueryRawJson("download", 3, '{"raw":true}')
    telemetry:SendBigQueryRawJson("download", 4, '[1, 2]')
    telemetry:SendBigQueryRawJson("download", 5, '{"bad":"\xff"}')
    telemetry:SendBigQueryRawJson("download", 6, '')
    telemetry:ForceFlushBigQuery())");
  ASSERT_TRUE(WaitFor(kLoggingPath, 1));
  const reflect::Json entries = Batches()[0].at("entries");
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].at("jsonPayload").at("ok"), "1");
  EXPECT_EQ(entries[1].at("jsonPayload"), reflect::Json({{"raw", true}}));
  EXPECT_EQ(Logged(engine::LogType::Warning).size(), 3);
}

TEST_F(CloudTest, RawEntriesNeedAValidTokenAndTheCurrentTokenIsShownOnlyThen) {
  SetTokenReply(200, TokenReply());
  Telemetry();
  Lua(R"(
    expect(telemetry:GetBigQueryToken(), "")
    telemetry:SendBigQueryRawJson("purchase", 1, '{"raw":1}'))");
  ASSERT_TRUE(StepUntil("telemetry:GetBigQueryToken() ~= ''"));
  EXPECT_EQ(Eval<std::string>("telemetry:GetBigQueryToken()"), "Bearer " + std::string(kToken));
  EXPECT_EQ(Telemetry().reporterBigQuery()->pendingCount(), 0);
}

}  // namespace
}  // namespace shell

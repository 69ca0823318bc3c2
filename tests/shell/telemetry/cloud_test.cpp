#include "engine/system/device.h"
#include "shell/core/user_data.h"
#include "telemetry_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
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
    telemetry:SendSplunkPurchase(1001, 'sku=coins_1, "order"=x\\y' .. "\0\xfe"))");

  const auto sent = Sent(kLogging);
  ASSERT_EQ(sent.size(), 1) << "a purchase leaves in the same call";
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_THAT(*sent[0].headers, ElementsAre(Pair("Authorization", "Bearer " + std::string(kToken)),
                                            Pair("Content-Type", "application/json")));
  const reflect::Json batch = reflect::ParseJson(*sent[0].body);
  EXPECT_THAT(Keys(batch), ElementsAre("logName", "resource", "entries"));
  EXPECT_EQ(batch.at("logName"), "projects/quenby-123456/logs/log_from_client");
  EXPECT_EQ(batch.at("resource").dump(),
            R"({"type":"generic_node","labels":{"project_id":"quenby-123456","game_name":"quenby"}})");
  ASSERT_EQ(batch.at("entries").size(), 1);
  const reflect::Json entry = batch.at("entries")[0].at("jsonPayload");
  EXPECT_THAT(Keys(entry),
              ElementsAre("sourcetype", "eid", "code", "launch_ts", "index", "source", "platform", "app_version",
                          "build_number", "dev", "sys", "memory", "language_sys", "language", "id", "lv", "uuid",
                          "adid", "idfa", "ip", "dur", "cnt", "sku", "\"order\""));
  EXPECT_EQ(entry.at("sourcetype"), "purchase");
  EXPECT_EQ(entry.at("eid"), "1001");
  EXPECT_EQ(entry.at("launch_ts"), "0102_030405");
  EXPECT_EQ(entry.at("memory"), "4096");
  EXPECT_EQ(entry.at("id"), "a\"b");
  EXPECT_EQ(entry.at("lv"), "1");
  EXPECT_EQ(entry.at("uuid"), engine::Slot<engine::DeviceFacts>().id);
  EXPECT_EQ(entry.at("ip"), "0.0.0.0");
  EXPECT_EQ(entry.at("cnt"), "10000");
  EXPECT_EQ(entry.at("\"order\""), std::string("x\\y") + '\0' + "\uFFFD");
  EXPECT_THAT(*sent[0].body,
              testing::StartsWith(R"({"logName":"projects/quenby-123456/logs/log_from_client","resource":{"type":)"
                                  R"("generic_node","labels":{"project_id":"quenby-123456","game_name":"quenby"}},)"
                                  R"("entries":[{"jsonPayload":{"sourcetype":"purchase","eid":"1001","code":"Nimb",)"));
  EXPECT_THAT(*sent[0].body, testing::EndsWith(R"(,"sku":"coins_1","\"order\"":"x\\y\u0000�"}}]})"));
}

TEST_F(CloudTest, EntriesLeaveAtTheTenthOrAfterHalfASecondAndClientActionsWait) {
  GiveToken();
  for (int record = 1; record <= 9; ++record) Telemetry().SendSplunkDownload(1, "n=" + std::to_string(record));
  CS_DeviceInfo::Instance().ReportDeviceInfo();
  EXPECT_THAT(Batches(), IsEmpty());
  EXPECT_EQ(Sent(kCollector).size(), 0);
  Step();
  EXPECT_EQ(Sent(kCollector).size(), 9) << "no collector line for a client action";
  ASSERT_EQ(Batches().size(), 1);
  EXPECT_EQ(Batches()[0].at("entries").size(), 10);
  const reflect::Json device = Entries().back();
  EXPECT_EQ(device.at("sourcetype"), "client_action");
  EXPECT_EQ(device.at("eid"), "2");
  EXPECT_EQ(device.at("mem_total"), "4096");
  EXPECT_GT(std::stoll(device.at("disk_total").get<std::string>()), 0);
  EXPECT_TRUE(device.contains("disk_free") && device.contains("mem_used"));

  Telemetry().SendSplunkDownload(1, "n=11");
  Step(29);
  EXPECT_EQ(Batches().size(), 1);
  Step();
  ASSERT_EQ(Batches().size(), 2) << "0.5 s after the last send";
  EXPECT_EQ(Entries().back().at("n"), "11");
}

TEST_F(CloudTest, TheBatchIntervalCanSendEachEntryAloneOrWaitLonger) {
  GiveToken();
  Lua("telemetry:SetBigQueryBatchInterval(0); telemetry:SendSplunkDownload(1, 'n=1'); telemetry:SendSplunkDownload(1, "
      "'n=2')");
  EXPECT_EQ(Batches().size(), 2) << "each alone, inside the call";
  Lua(R"(
    telemetry:SetBigQueryBatchInterval(2000)
    expect({telemetry._reporterBigQuery._batchInterval, telemetry._reporterBigQuery._batchSizeThreshold}, {2, 10})
    telemetry:SendSplunkDownload(1, 'n=3'))");
  Step(119);
  EXPECT_EQ(Batches().size(), 2);
  Step();
  EXPECT_EQ(Batches().size(), 3);
}

TEST_F(CloudTest, PausingAndQuittingSendWhatWaitsButResumingDoesNot) {
  GiveToken();
  Telemetry().SendSplunkDownload(1, "n=1");
  player().SetPaused(false);
  player().SetPaused(true);
  EXPECT_EQ(Batches().size(), 1);
  player().SetPaused(false);
  Telemetry().SendSplunkDownload(1, "n=2");
  player().SetPaused(false);
  EXPECT_EQ(Batches().size(), 1);
  Quit();
  EXPECT_EQ(Batches().size(), 2);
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
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].at("ok"), "1");
  EXPECT_EQ(entries[1], reflect::Json({{"raw", true}}));
  EXPECT_EQ(Logged(engine::LogType::Warning).size(), 3);
}

TEST_F(CloudTest, RawEntriesNeedAValidTokenAndTheCurrentTokenIsShownOnlyThen) {
  Telemetry();
  Lua(R"(
    expect(telemetry:GetBigQueryToken(), "")
    telemetry:SendBigQueryRawJson("purchase", 1, '{"raw":1}'))");
  AnswerToken(200, TokenReply());
  EXPECT_THAT(Batches(), IsEmpty());
  EXPECT_EQ(Eval<std::string>("telemetry:GetBigQueryToken()"), "Bearer " + std::string(kToken));
}

}  // namespace
}  // namespace shell

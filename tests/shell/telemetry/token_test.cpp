#include "shell/net/web_request_response.h"
#include "shell/telemetry/big_query_token_holder.h"
#include "telemetry_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TokenTest = TelemetryTest;

BigQueryTokenHolder& Holder() { return BigQueryTokenHolder::Instance(); }

TEST_F(TokenTest, TheFirstRequestLeavesAtCreationWithTheAccessKeyAndRecordsWaitInABoundedCache) {
  settings.texts.erase("SPLUNK_POST_URL");  // A burst of collector lines would only slow the test server down.
  Restart();
  PumpTheQueue();
  SetTokenReply(200, TokenReply());
  Telemetry();
  EXPECT_TRUE(Holder().isRequestingToken());
  for (int record = 1; record <= 201; ++record) Telemetry().SendSplunkDownload(1, "n=" + std::to_string(record));
  Telemetry().SendSplunkPurchase(1001, "n=202");
  EXPECT_EQ(Holder().GetCachedLogs().size(), 200) << "nothing is sent without a token, not even a purchase";
  Lua("CS.Pavex.CS_UserData.Instance.Level = 9");

  ASSERT_TRUE(WaitFor(kLoggingPath, 1));
  EXPECT_THAT(TokenKeys(), ElementsAre(kAccessKey)) << "one request at a time";
  const Received asked = Arrived(kTokenPath)[0];
  EXPECT_EQ(asked.method, "GET");
  EXPECT_EQ(asked.body, "");
  ASSERT_EQ(Batches().size(), 1) << "the whole cache in one request";
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 200);
  EXPECT_EQ(entries.front().at("n"), "3");
  EXPECT_EQ(entries.front().at("cnt"), "10000");
  EXPECT_EQ(entries.front().at("lv"), "9") << "the player of the moment of sending";
  EXPECT_EQ(entries.back().at("n"), "202");
  EXPECT_EQ(entries.back().at("cnt"), "10199");
  EXPECT_THAT(Holder().GetCachedLogs(), IsEmpty());
}

TEST_F(TokenTest, ARequestWithoutAnswerIsRetriedAfterTwentySecondsAndLateAnswersStillCount) {
  Telemetry();  // The endpoint refuses, and a refused GET calls nothing back.
  ASSERT_TRUE(StepUntil([&] { return TokenKeys().size() == 1; }));
  Step(14, 1);
  EXPECT_TRUE(Holder().isRequestingToken());
  Step(1, 1);
  EXPECT_FALSE(Holder().isRequestingToken()) << "the watchdog gave up on it";
  SetTokenReply(200, TokenReply(), true);
  Step(4, 1);
  EXPECT_FALSE(Holder().isRequestingToken());
  Step(1, 1);
  EXPECT_TRUE(Holder().isRequestingToken());
  ASSERT_TRUE(StepUntil([&] { return server.held() == 1; }));
  Step(15, 1);
  Step(5, 1);
  ASSERT_TRUE(StepUntil([&] { return server.held() == 2; })) << "two requests in flight";

  Lua(R"(
    heard = 0
    CS.Pavex.Report.BigQueryTokenHolder.Instance.OnTokenRefreshed:Add(function() heard = heard + 1 end))");
  Telemetry().SendSplunkDownload(1, "n=1");
  server.Release();
  ASSERT_TRUE(StepUntil("heard == 2"));
  ASSERT_TRUE(WaitFor(kLoggingPath, 1));
  EXPECT_EQ(Entries().size(), 1);
}

TEST_F(TokenTest, AnUnsuccessfulReplyIsLoggedAndRetriedAfterFiveSeconds) {
  Telemetry();
  Holder().OnTokenResponse(nullptr, [] {
    auto response = std::make_shared<WebRequestResponse>(std::make_shared<reflect::ByteArray>("moved {0}"));
    response->StatusCode = 302;
    return response;
  }());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RequestBigQueryToken请求失败: StatusCode=302, Message=moved {0}")));
  EXPECT_FALSE(Holder().isRequestingToken());
  Step(4, 1);
  EXPECT_FALSE(Holder().isRequestingToken());
  Step(1, 1);
  EXPECT_TRUE(Holder().isRequestingToken());
}

TEST_F(TokenTest, UnreadableRepliesAreLoggedWithoutTheirTextAndAskedAgainAtTheNextCheck) {
  const std::string bodies[] = {"{\"access_token\":\"" + std::string(kToken), "[1]", R"({"access_token":7})",
                                R"({"expires_in":1e3})", R"({"expires_in":4294967296})"};
  for (const std::string& body : bodies) {
    SetTokenReply(200, body);
    Telemetry().SendSplunkDownload(1, "n=1");
    Holder().RequestToken();
    ASSERT_TRUE(StepUntil([&] { return !Logged(engine::LogType::Error).empty(); })) << body;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RequestBigQueryToken解析错误: "))) << body;
    EXPECT_FALSE(Holder().isRequestingToken());
  }
  EXPECT_EQ(Holder().GetCachedLogs().size(), 5);
  Step(29, 1);
  EXPECT_FALSE(Holder().isRequestingToken()) << "no retry of its own";
  Step(1, 1);
  EXPECT_TRUE(Holder().isRequestingToken()) << "the periodic check";
}

TEST_F(TokenTest, AReplyWithoutATokenKeepsTheCacheAndOneThatExpiresAtOnceSendsIt) {
  SetTokenReply(200, R"({"expires_in":3600,"token_type":"Bearer"})");
  Telemetry().SendSplunkDownload(1, "n=1");
  ASSERT_TRUE(StepUntil([&] { return !Holder().isRequestingToken(); }));
  EXPECT_EQ(Holder().GetCachedLogs().size(), 1);

  SetTokenReply(200, TokenReply(kToken, 0));
  Holder().RequestToken();
  ASSERT_TRUE(WaitFor(kLoggingPath, 1));
  EXPECT_EQ(HeaderOf(Arrived(kLoggingPath)[0], "Authorization"), "Bearer " + std::string(kToken));
  EXPECT_FALSE(Holder().IsTokenValid());
  Telemetry().SendSplunkDownload(1, "n=2");
  EXPECT_EQ(Holder().GetCachedLogs().size(), 1);
  Step(30, 1);
  EXPECT_TRUE(Holder().isRequestingToken());
}

TEST_F(TokenTest, ATokenIsRenewedWhenThirtySecondsOrLessAreLeftAndTheHeaderFollows) {
  GiveToken(75);
  SetTokenReply(200, TokenReply("fresh", 3600), true);
  Step(30, 1);
  EXPECT_FALSE(Holder().isRequestingToken()) << "45 s left";
  Step(30, 1);
  EXPECT_TRUE(Holder().isRequestingToken()) << "15 s left";
  Telemetry().SendSplunkDownload(1, "n=1");
  Telemetry().ForceFlushBigQuery();
  ASSERT_TRUE(WaitFor(kLoggingPath, 1));
  EXPECT_EQ(HeaderOf(Arrived(kLoggingPath)[0], "Authorization"), "Bearer " + std::string(kToken));

  ASSERT_TRUE(StepUntil([&] { return server.held() == 1; }));
  Step(15, 1);
  Telemetry().SendSplunkDownload(1, "n=2");
  EXPECT_EQ(Holder().GetCachedLogs().size(), 1) << "expired while the new one is asked for";
  server.Release();
  ASSERT_TRUE(WaitFor(kLoggingPath, 2));
  EXPECT_EQ(HeaderOf(Arrived(kLoggingPath)[1], "Authorization"), "Bearer fresh");
}

TEST_F(TokenTest, OneListenerHearsTheTokenAndTheHolderStopsAskingOnceDisposed) {
  GiveToken(60);
  Lua(R"(
    local holder, heard = CS.Pavex.Report.BigQueryTokenHolder.Instance, {}
    local function reply(text)
      local response = CS.Pavex.Network.WebRequestResponse(text)
      response.StatusCode = 200
      return response
    end
    holder:RegisterTokenRefreshCallback(function(token) heard[#heard + 1] = token end)
    holder.OnTokenRefreshed:Add(function(token) heard[#heard + 1] = "also " .. token end)
    holder:OnTokenResponse(nil, reply('{"access_token":"t","expires_in":60,"token_type":"B"}'))
    holder:UnregisterTokenRefreshCallback(nil)
    holder:OnTokenResponse(nil, reply('{"access_token":"u","expires_in":60,"token_type":"B"}'))
    expect(heard, {"B t", "also B t"})
    expect(holder:GetTokenData().access_token, "u"))");
  Holder().Dispose();
  Step(120, 1);
  EXPECT_FALSE(Holder().isRequestingToken()) << "the check at 30 s would have asked";
  EXPECT_EQ(TokenKeys().size(), 1);
}

TEST_F(TokenTest, ATokenThatCannotBeAHeaderCostsItsBatchButThrowsNothingAndShowsNothing) {
  SetTokenReply(200, TokenReply(std::string(kToken) + "\n", 3600));
  Telemetry();
  ASSERT_TRUE(StepUntil([] { return BigQueryTokenHolder::Instance().IsTokenValid(); }));
  Lua("telemetry:SendSplunkPurchase(1001, 'sku=coins')");
  EXPECT_THAT(TakeErrors(), ElementsAre("The header Authorization holds a line break"));
  EXPECT_EQ(Telemetry().reporterBigQuery()->pendingCount(), 0);
}

}  // namespace
}  // namespace shell

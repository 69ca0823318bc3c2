#include "shell/telemetry/big_query_token_holder.h"
#include "telemetry_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TokenTest = TelemetryTest;

TEST_F(TokenTest, TheFirstRequestLeavesAtCreationWithTheAccessKeyAndRecordsWaitInABoundedCache) {
  Telemetry();
  ASSERT_EQ(TokenRequests().size(), 1);
  EXPECT_EQ(TokenRequests()[0].url, std::string(kTokenEndpoint) + "?key=" + std::string(kAccessKey));
  EXPECT_EQ(TokenRequests()[0].method, "GET");
  EXPECT_FALSE(TokenRequests()[0].headers);
  EXPECT_FALSE(TokenRequests()[0].body);

  for (int record = 1; record <= 201; ++record) Telemetry().SendSplunkDownload(1, "n=" + std::to_string(record));
  Telemetry().SendSplunkPurchase(1001, "n=202");
  EXPECT_THAT(Batches(), IsEmpty()) << "nothing leaves without a token, not even a purchase";
  EXPECT_EQ(TokenRequests().size(), 1) << "one request at a time";
  EXPECT_EQ(BigQueryTokenHolder::Instance().GetCachedLogs().size(), 200);

  Lua("CS.Pavex.CS_UserData.Instance.Level = 9");
  AnswerToken(200, TokenReply());
  ASSERT_EQ(Batches().size(), 1) << "the whole cache in one request";
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 200);
  EXPECT_EQ(entries.front().at("n"), "3");
  EXPECT_EQ(entries.front().at("cnt"), "10000");
  EXPECT_EQ(entries.front().at("lv"), "9") << "the player of the moment of sending";
  EXPECT_EQ(entries.back().at("n"), "202");
  EXPECT_EQ(entries.back().at("cnt"), "10199");
  EXPECT_THAT(BigQueryTokenHolder::Instance().GetCachedLogs(), IsEmpty());
}

TEST_F(TokenTest, AFailedReplyIsRetriedAfterFiveSecondsAndASilentOneAfterTwenty) {
  Telemetry();
  AnswerToken(503, "busy {0}");
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_THAT(errors[0], HasSubstr("RequestBigQueryToken请求失败: StatusCode=503, Message=busy {0}"));
  Step(4, 1);
  EXPECT_EQ(TokenRequests().size(), 1);
  Step(1, 1);
  ASSERT_EQ(TokenRequests().size(), 2);

  Step(14, 1);
  EXPECT_EQ(TokenRequests().size(), 2);
  Step(1, 1);
  EXPECT_FALSE(BigQueryTokenHolder::Instance().isRequestingToken()) << "the watchdog gave up on it";
  Step(4, 1);
  EXPECT_EQ(TokenRequests().size(), 2);
  Step(1, 1);
  ASSERT_EQ(TokenRequests().size(), 3);

  Telemetry().SendSplunkDownload(1, "n=1");
  TokenRequests()[1].done(200, TokenReply("late"));
  EXPECT_EQ(Batches().size(), 1) << "a late answer still counts";
  TokenRequests()[2].done(200, TokenReply("later"));
  EXPECT_EQ(Eval<std::string>("telemetry:GetBigQueryToken()"), "Bearer later");
}

TEST_F(TokenTest, UnreadableRepliesAreLoggedWithoutTheirTextAndAskedAgainAtTheNextCheck) {
  Telemetry();
  const std::string secretish = "{\"access_token\":\"" + std::string(kToken);
  for (const std::string& body :
       {secretish, std::string("[1]"), std::string(R"({"access_token":7})"), std::string(R"({"expires_in":1e3})")}) {
    Telemetry().SendSplunkDownload(1, "n=1");
    BigQueryTokenHolder::Instance().RequestToken();
    AnswerToken(200, body);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RequestBigQueryToken解析错误: "))) << body;
  }
  for (const std::string& line : Logged()) EXPECT_THAT(line, testing::Not(HasSubstr(kToken)));
  EXPECT_THAT(Batches(), IsEmpty());
  const size_t asked = TokenRequests().size();
  Step(29, 1);
  EXPECT_EQ(TokenRequests().size(), asked);
  Step(1, 1);
  EXPECT_EQ(TokenRequests().size(), asked + 1);
}

TEST_F(TokenTest, AReplyWithoutATokenKeepsTheCacheAndOneThatExpiresAtOnceSendsIt) {
  Telemetry().SendSplunkDownload(1, "n=1");
  AnswerToken(200, R"({"expires_in":3600,"token_type":"Bearer"})");
  EXPECT_THAT(Batches(), IsEmpty());
  EXPECT_EQ(BigQueryTokenHolder::Instance().GetCachedLogs().size(), 1);

  BigQueryTokenHolder::Instance().RequestToken();
  AnswerToken(200, TokenReply(kToken, 0));
  ASSERT_EQ(Batches().size(), 1);
  EXPECT_EQ(Sent(kLogging)[0].headers->at("Authorization"), "Bearer " + std::string(kToken));
  EXPECT_FALSE(BigQueryTokenHolder::Instance().IsTokenValid());
  Telemetry().SendSplunkDownload(1, "n=2");
  EXPECT_EQ(BigQueryTokenHolder::Instance().GetCachedLogs().size(), 1);
  const size_t asked = TokenRequests().size();
  Step(30, 1);
  EXPECT_EQ(TokenRequests().size(), asked + 1);
}

TEST_F(TokenTest, ATokenIsRenewedWhenThirtySecondsOrLessAreLeftAndTheHeaderFollows) {
  GiveToken(75);
  Step(30, 1);
  EXPECT_EQ(TokenRequests().size(), 1) << "45 s left";
  Step(30, 1);
  ASSERT_EQ(TokenRequests().size(), 2) << "15 s left";
  Telemetry().SendSplunkDownload(1, "n=1");
  Telemetry().ForceFlushBigQuery();
  EXPECT_EQ(Sent(kLogging).back().headers->at("Authorization"), "Bearer " + std::string(kToken));

  Step(15, 1);
  Telemetry().SendSplunkDownload(1, "n=2");
  EXPECT_EQ(BigQueryTokenHolder::Instance().GetCachedLogs().size(), 1) << "expired while the new one is asked for";
  AnswerToken(200, TokenReply("fresh", 3600));
  ASSERT_EQ(Batches().size(), 2);
  EXPECT_EQ(Sent(kLogging).back().headers->at("Authorization"), "Bearer fresh");
}

TEST_F(TokenTest, TheHolderStopsAskingOnceDisposedAndTheReporterLetsGoOfIt) {
  Telemetry();
  BigQueryTokenHolder& holder = BigQueryTokenHolder::Instance();
  Lua(R"(
    local holder, heard = CS.Pavex.Report.BigQueryTokenHolder.Instance, {}
    holder:RegisterTokenRefreshCallback(function(token) heard[#heard + 1] = token end)
    holder.OnTokenRefreshed:Add(function(token) heard[#heard + 1] = "also " .. token end)
    holder:OnTokenResponse(200, '{"access_token":"t","expires_in":60,"token_type":"B"}')
    holder:UnregisterTokenRefreshCallback(nil)
    holder:OnTokenResponse(200, '{"access_token":"u","expires_in":60,"token_type":"B"}')
    expect(heard, {"B t", "also B t"}))");
  holder.Dispose();
  Step(120, 1);
  EXPECT_EQ(TokenRequests().size(), 1);
}

}  // namespace
}  // namespace shell

/*
 * Enters the telemetry types into a reflection registry under dotted names: the record constants,
 * the two reporters, the token data with its holder, and the manager. `DescribeTelemetry` is the
 * one function here that other code can call; it runs the four helpers of the unnamed namespace in
 * turn on the same registry. Each helper is made of builder chains that pair a name in text with a
 * C++ constant or member. No record is sent and no token is requested on the way.
 */
#include "shell/types.h"

#include "engine/http/request.h"
#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/net/web_request_response.h"
#include "shell/telemetry/splunk_config.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

// The values are read from `SplunkConfig`, so a changed value carries over by itself, but a new
// source type or event id can be found by name only once it has a line here.
void DescribeConfig(reflect::Registry& types) {
  types.Static("Pavex.Report.SplunkConfig")
      .Doc("Source types of records, and event ids of the purchase records.")
      .Constant("EVENT_TYPE_LAUNCH", SplunkConfig::EVENT_TYPE_LAUNCH)
      .Constant("EVENT_TYPE_LOGIN", SplunkConfig::EVENT_TYPE_LOGIN)
      .Constant("EVENT_TYPE_DOWNLOAD", SplunkConfig::EVENT_TYPE_DOWNLOAD)
      .Constant("EVENT_TYPE_EXCEPTION", SplunkConfig::EVENT_TYPE_EXCEPTION)
      .Constant("EVENT_TYPE_PURCHASE", SplunkConfig::EVENT_TYPE_PURCHASE)
      .Constant("EVENT_TYPE_DEEPLINK", SplunkConfig::EVENT_TYPE_DEEPLINK)
      .Constant("EVENT_TYPE_REWARD_VIDEO", SplunkConfig::EVENT_TYPE_REWARD_VIDEO)
      .Constant("EVENT_TYPE_HELPSHIFT", SplunkConfig::EVENT_TYPE_HELPSHIFT)
      .Constant("EVENT_TYPE_CLIENT_ACTION", SplunkConfig::EVENT_TYPE_CLIENT_ACTION)
      .Constant("PURCHASE_INIT_SUCC", SplunkConfig::PURCHASE_INIT_SUCC)
      .Constant("PURCHASE_PROCESS", SplunkConfig::PURCHASE_PROCESS)
      .Constant("PURCHASE_PROCESS_SUCC", SplunkConfig::PURCHASE_PROCESS_SUCC)
      .Constant("PURCHASE_PROCESS_FAIL", SplunkConfig::PURCHASE_PROCESS_FAIL)
      .Constant("PURCHASE_FETCH_SKU_SUCC", SplunkConfig::PURCHASE_FETCH_SKU_SUCC)
      .Constant("PURCHASE_CONFIRM_SUCC", SplunkConfig::PURCHASE_CONFIRM_SUCC)
      .Constant("PURCHASE_FETCH_ORDER_SUCC", SplunkConfig::PURCHASE_FETCH_ORDER_SUCC)
      .Constant("PURCHASE_INIT_FAIL", SplunkConfig::PURCHASE_INIT_FAIL)
      .Constant("PURCHASE_INIT_STORETOKEN_FAIL", SplunkConfig::PURCHASE_INIT_STORETOKEN_FAIL)
      .Constant("PURCHASE_FETCH_SKU_FAIL", SplunkConfig::PURCHASE_FETCH_SKU_FAIL)
      .Constant("PURCHASE_CONFIRM_FAIL", SplunkConfig::PURCHASE_CONFIRM_FAIL)
      .Constant("PURCHASE_FETCH_ORDER_FAIL", SplunkConfig::PURCHASE_FETCH_ORDER_FAIL);
}

// The parameter names are one text per method, in the order of the C++ signature. The compiler
// checks the member pointers but not these texts, so a renamed or reordered parameter has to be
// changed here by hand.
void DescribeEntryPoint(reflect::Registry& types) {
  using M = SplunkManager;
  // `Defaults` and `Doc` belong to the `Method` before them, so a new method goes after the whole
  // group and not between its parts. The one default, an empty text, fits the last parameter, a
  // string: `SendSplunkLaunchRecord` still needs `eid` and `step`. `ConvertKeyValueToJson` is
  // static in C++ but is entered through a lambda that takes the manager and ignores it, so it is
  // called like the other methods. The three properties have a getter and no setter.
  DescribeManager<M>(types, "Pavex.Report.SplunkManager",
                     "The one entry point of telemetry. No entry point answers, fails or throws.")
      .Constant("EXCEPTION_LOG_LIMIT", M::EXCEPTION_LOG_LIMIT)
      .Method("SendSplunkLaunchRecord", &M::SendSplunkLaunchRecord, "eid, step, data")
      .Defaults("")
      .Method("SendSplunkLoginRecord", &M::SendSplunkLoginRecord, "eid, data")
      .Defaults("")
      .Method("SendSplunkDownload", &M::SendSplunkDownload, "eid, data")
      .Defaults("")
      .Method("SendSplunkPurchase", &M::SendSplunkPurchase, "eid, data")
      .Defaults("")
      .Method("SendSplunkDeepLinkRecord", &M::SendSplunkDeepLinkRecord, "eid, data")
      .Defaults("")
      .Method("SendHelpshift", &M::SendHelpshift, "eid, data")
      .Defaults("")
      .Method("SendSplunkAD", &M::SendSplunkAD, "eid, data")
      .Defaults("")
      .Method("SendSplunkException", &M::SendSplunkException, "msg")
      .Defaults("")
      .Method("SendSplunkClientAction", &M::SendSplunkClientAction, "eid, data")
      .Defaults("")
      .Method("ReportInfo", &M::ReportInfo, "sourceType, eid, extraData")
      .Defaults("")
      .Method("SendSplunkLog", &M::SendSplunkLog, "event_type, eid, extra_data")
      .Defaults("")
      .Doc("To the event collector only.")
      .Method("SendBigQueryLog", &M::SendBigQueryLog, "sourceType, eid, extraData")
      .Defaults("")
      .Doc("To the cloud-logging service only; `extraData` is JSON members.")
      .Method("SendBigQueryRawJson", &M::SendBigQueryRawJson, "sourceType, eid, jsonPayload")
      .Defaults("")
      .Doc("A whole JSON object as one entry, only while a valid token is held.")
      .Method("SetBigQueryBatchInterval", &M::SetBigQueryBatchInterval, "intervalMs")
      .Doc("0 or less sends each entry alone, at once.")
      .Method("GetBigQueryToken", &M::GetBigQueryToken)
      .Method("ForceFlushBigQuery", &M::ForceFlushBigQuery)
      .Method(
          "ConvertKeyValueToJson",
          [](M&, const std::string& keyValueData) { return M::ConvertKeyValueToJson(keyValueData); }, "keyValueData")
      .Defaults("")
      .Property("_exceptionCount", &M::exceptionCount)
      .Property("_reporterSplunk", &M::reporterSplunk)
      .Property("_reporterBigQuery", &M::reporterBigQuery);
}

void DescribeReporters(reflect::Registry& types) {
  using S = ReporterSplunk;
  // `_logCounter` has a setter besides its getter, so it can be written from outside.
  // `GetRealtimeSinceStartupSafe` needs no reporter, hence `StaticMethod`.
  types.Class<S>("Pavex.Report.ReporterSplunk")
      .Doc("Sends one event-collector request for each record.")
      .Method("ReportLog", &S::ReportLog, "event_type, event_id, extra_data")
      .Defaults("")
      .Method("GetBaseInfo", &S::GetBaseInfo)
      .Method("GetSplunkLogInfo", &S::GetSplunkLogInfo)
      .Method("GetAndIncrementSplunkCounter", &S::GetAndIncrementSplunkCounter)
      .Property("_logCounter", &S::logCounter, &S::SetLogCounter)
      .StaticMethod("GetRealtimeSinceStartupSafe", &S::GetRealtimeSinceStartupSafe);

  using Q = ReporterBigQuery;
  // Of these properties only `_bigQueryCounter` can be written; the interval is changed through
  // `SetBatchInterval`. `ReportLog` and `EnqueueLogPayload` have no `Defaults`, so unlike the
  // manager's methods they need all three arguments.
  types.Class<Q>("Pavex.Report.ReporterBigQuery")
      .Doc("Queues cloud-logging entries and sends them in batches.")
      .Method("ReportLog", &Q::ReportLog, "sourceType, eid, data")
      .Method("EnqueueLogPayload", &Q::EnqueueLogPayload, "sourcetype, eid, extra_data")
      .Method("ReportRawJsonPayload", &Q::ReportRawJsonPayload, "jsonPayload")
      .Method("EnqueueAndCheckFlush", &Q::EnqueueAndCheckFlush, "payload")
      .Method("Update", &Q::Update)
      .Method("FlushBatch", &Q::FlushBatch)
      .Method("ForceFlush", &Q::ForceFlush)
      .Method("SetBatchInterval", &Q::SetBatchInterval, "intervalMs")
      .Method("GetCurrentToken", &Q::GetCurrentToken)
      .Method("GetAndIncrementBigQueryCounter", &Q::GetAndIncrementBigQueryCounter)
      .Property("_bigQueryCounter", &Q::bigQueryCounter, &Q::SetBigQueryCounter)
      .StaticMethod("GetRealtimeSinceStartupSafe", &Q::GetRealtimeSinceStartupSafe)
      .Property("pendingCount", &Q::pendingCount)
      .Property("_batchInterval", &Q::batchInterval)
      .Property("_batchSizeThreshold", &Q::batchSizeThreshold);
}

// The token data and the waiting record are entered as records with open fields, while the holder
// goes through `DescribeManager`, as `SplunkManager` does.
void DescribeToken(reflect::Registry& types) {
  using D = BigQueryTokenData;
  // The fields are bound straight to the members, so writing `expires_in` by name runs no code and
  // leaves `tokenExpiryTime` as it was. `SetExpiryTime` is the method that takes the obtained time
  // and the lifetime together.
  types.Record<D>("Pavex.Report.BigQueryTokenData")
      .Doc("An access token. Times are real seconds since start-up.")
      .Field("access_token", &D::access_token)
      .Field("expires_in", &D::expires_in)
      .Field("token_type", &D::token_type)
      .Field("tokenExpiryTime", &D::tokenExpiryTime)
      .Method("HasValidToken", &D::HasValidToken)
      .Method("GetToken", &D::GetToken)
      .Method("SetExpiryTime", &D::SetExpiryTime, "obtainedTime, expiresInSeconds")
      .Method("GetTimeUntilExpiry", &D::GetTimeUntilExpiry)
      .Method("IsTokenExpired", &D::IsTokenExpired);

  // The fields are the same three values that the holder's `CacheLog` takes, in the same order.
  types.Record<BigQueryLogInfo>("Pavex.Report.BigQueryLogInfo")
      .Doc("A record waiting for a token.")
      .Field("sourcetype", &BigQueryLogInfo::sourcetype)
      .Field("eid", &BigQueryLogInfo::eid)
      .Field("data", &BigQueryLogInfo::data);

  using H = BigQueryTokenHolder;
  // `OnTokenRefreshed` is entered as a field, next to the register and unregister methods that
  // take a callback. `_isRequestingToken` can be read but not set.
  DescribeManager<H>(types, "Pavex.Report.BigQueryTokenHolder", "Keeps the cloud-logging access token fresh.")
      .Method("CacheLog", &H::CacheLog, "sourceType, eid, data")
      .Method("RequestToken", &H::RequestToken)
      .Method("RefreshToken", &H::RefreshToken)
      .Method("GetToken", &H::GetToken)
      .Method("IsTokenValid", &H::IsTokenValid)
      .Method("GetTokenData", &H::GetTokenData)
      .Method("GetCachedLogs", &H::GetCachedLogs)
      .Method("RegisterTokenRefreshCallback", &H::RegisterTokenRefreshCallback, "callback")
      .Method("UnregisterTokenRefreshCallback", &H::UnregisterTokenRefreshCallback, "callback")
      .Field("OnTokenRefreshed", &H::OnTokenRefreshed)
      .Method("TokenRequestTimeoutProtection", &H::TokenRequestTimeoutProtection)
      .Method("RetryRequestTokenAfterDelay", &H::RetryRequestTokenAfterDelay, "delaySeconds")
      .Method("RefreshTokenPeriodically", &H::RefreshTokenPeriodically)
      .Method("OnTokenResponse", &H::OnTokenResponse, "request, response")
      .Property("_isRequestingToken", &H::isRequestingToken);
}

}  // namespace

// The reporters are entered before the manager, whose `_reporterSplunk` and `_reporterBigQuery`
// properties answer pointers to them.
void DescribeTelemetry(reflect::Registry& types) {
  DescribeConfig(types);
  DescribeReporters(types);
  DescribeToken(types);
  DescribeEntryPoint(types);
}

}  // namespace shell

// The source types of telemetry records and the event ids of the purchase records.
#pragma once

namespace shell {

// The type strings go out as the sourcetype of the records, and SplunkManager::Init picks from
// them those that are flushed at once.
struct SplunkConfig {
  static constexpr const char* EVENT_TYPE_LAUNCH = "launch";
  static constexpr const char* EVENT_TYPE_LOGIN = "login";
  static constexpr const char* EVENT_TYPE_DOWNLOAD = "download";
  static constexpr const char* EVENT_TYPE_EXCEPTION = "exception";
  static constexpr const char* EVENT_TYPE_PURCHASE = "purchase";
  static constexpr const char* EVENT_TYPE_DEEPLINK = "deeplink";
  static constexpr const char* EVENT_TYPE_REWARD_VIDEO = "reward_video";
  static constexpr const char* EVENT_TYPE_HELPSHIFT = "helpshift";
  static constexpr const char* EVENT_TYPE_CLIENT_ACTION = "client_action";

  // Fetching products, confirming and fetching orders have a failure id 100 above the success id,
  // as 1020 and 1120. Processing (1002, 1003) and initialising (1000, 1111) do not follow this, so
  // a failure id cannot be computed from its success id.
  static constexpr int PURCHASE_INIT_SUCC = 1000;
  static constexpr int PURCHASE_PROCESS = 1001;
  static constexpr int PURCHASE_PROCESS_SUCC = 1002;
  static constexpr int PURCHASE_PROCESS_FAIL = 1003;
  static constexpr int PURCHASE_FETCH_SKU_SUCC = 1020;
  static constexpr int PURCHASE_CONFIRM_SUCC = 1030;
  static constexpr int PURCHASE_FETCH_ORDER_SUCC = 1040;
  static constexpr int PURCHASE_INIT_FAIL = 1111;
  static constexpr int PURCHASE_INIT_STORETOKEN_FAIL = 1112;
  static constexpr int PURCHASE_FETCH_SKU_FAIL = 1120;
  static constexpr int PURCHASE_CONFIRM_FAIL = 1130;
  static constexpr int PURCHASE_FETCH_ORDER_FAIL = 1140;
};

}  // namespace shell

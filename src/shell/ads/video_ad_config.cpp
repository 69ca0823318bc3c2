/*
 * Reads the ad unit ids and the test device id from the app's settings.
 */
#include "shell/ads/video_ad_config.h"

#include "shell/core/app_const.h"

namespace shell {

std::string VideoAdConfig::RdAdUnitId() { return AppConst::ADMOB_APTOIDE_AD_UNIT(); }

std::string VideoAdConfig::TestUnitId_RD() { return AppConst::ADMOB_TEST_REWARD_AD(); }

std::vector<std::string> VideoAdConfig::DefaultTestDeviceIds() {
  std::string id = AppConst::Setting("ADMOB_TEST_DEVICE_ID");
  // An unset id gives an empty list, not a list holding one empty id.
  if (id.empty()) return {};
  return {std::move(id)};
}

}  // namespace shell

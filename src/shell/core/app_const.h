// The names that the shell stores things under, the identity of the build, and its addresses and ids.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace shell {

// Preference keys and package names are fixed at compile time, while addresses and service ids are
// looked up through Setting at each call. A key's text is what ties the code to values already
// saved on a device: after a change of the text, the old value is no longer found under it.
struct AppConst {
  // Keys of the preferences.
  static constexpr const char* SP_LEVEL = "SP_LEVEL";
  static constexpr const char* SP_IDENTIFIER = "SP_IDENTIFIER";
  static constexpr const char* SP_USERNAME = "SP_USERNAME";
  static constexpr const char* SP_EMAIL = "SP_EMAIL";
  static constexpr const char* SP_PLVIP = "SP_PLVIP";
  static constexpr const char* SP_GENDER = "SP_GENDER";
  static constexpr const char* SP_COUNTRY = "SP_COUNTRY";
  // The stored text differs from the constant's name here and in several keys below, so search for
  // both when tracing a preference.
  static constexpr const char* SP_CREDENTIAL = "pavex_login_userdefault_key";
  static constexpr const char* SP_FB_ACCESS_TOKEN = "SP_FB_ACCESS_TOKEN";
  static constexpr const char* SP_SOUND = "setting_sounds";
  static constexpr const char* SP_MUSIC = "setting_music";
  static constexpr const char* SP_SOUND_VOLUME = "SOUND_VOLUME";
  static constexpr const char* SP_MUSIC_VOLUME = "BGM_VOLUME";
  static constexpr const char* SP_DEBUG_LOG = "DEBUG_LOG";
  static constexpr const char* SP_SHOW_FPS = "DEBUG_SHOW_FPS";
  static constexpr const char* SP_LAST_SERVER = "SP_LAST_SERVER";
  // CS_DeviceInfo compares this with the running version at start-up and then stores the running
  // one, so until that happens it holds the version of an earlier start.
  static constexpr const char* SP_APP_VERSION_CURT = "SP_APP_VERSION_CURT";
  // Written together with SP_APP_VERSION_CURT when the version has changed; on a first launch it
  // receives the running version.
  static constexpr const char* SP_APP_VERSION_LAST = "SP_APP_VERSION_LAST";
  // Holds an InstallType as its number, 1 to 3, so the values of that enum must stay as they are.
  static constexpr const char* SP_APP_INSTALL_TYPE = "SP_APP_INSTALL_TYPE";
  static constexpr const char* SP_CRC_VERSION_LOCAL = "SP_CRC_VERSION_LOCAL";
  static constexpr const char* SP_USER_CURRENT_LOGIN_TIME = "user_current_login_time";
  static constexpr const char* SP_USER_LAST_LOGIN_TIME = "user_last_login_time";
  static constexpr const char* SP_APPLE_USER_ID = "PL_APPLE_USER_ID";
  // CS_DeviceInfo reads the settings language from here and takes "EN" when nothing is stored.
  static constexpr const char* SP_LOCALIZATION_ZONE = "Language";
  static constexpr const char* SP_LOCALIZATION_TIPS = "LOCALIZATION_TIPS";
  static constexpr const char* SP_AB_NEW_THEME = "SP_AB_NEW_THEME";
  static constexpr const char* SP_WAITING_DOWNLOAD_REWARD_COINS = "waiting_download_reward_coins";
  static constexpr const char* SP_GP_INSTALL_REFERRER = "SP_GP_INSTALL_REFERRER";

  // Fixed in the code. AndroidSDKHelper::GetInternalBuildNumber does not read it but asks the Java
  // helper.
  static constexpr int INTERNAL_BUILD_NUMBER = 17811;
  static constexpr const char* RES_VER = "halvane_v2";
  // Differs from the three names below in its third segment too, so they cannot be formed from it
  // by adding a store suffix.
  static constexpr const char* PackageAndroid = "com.halvanestudio.brisolet.slots.casino.vegas.free";
  static constexpr const char* PackageIOS = "com.halvanestudio.quenby.slots.casino.vegas.free.ios";
  static constexpr const char* PackageAmazon = "com.halvanestudio.quenby.slots.casino.vegas.free.amazon";
  static constexpr const char* PackageSamsung = "com.halvanestudio.quenby.slots.casino.vegas.free.samsung";

  // A text of settings.json.
  static std::string Setting(std::string_view name, std::string_view fallback = {});

  // Each of these accessors returns a new string. Store the result before taking a view or a c_str
  // of it, since the temporary dies at the end of the expression.
  static std::string DEV_URL() { return Setting("DEV_URL"); }
  static std::string CDN_URL() { return Setting("CDN_URL"); }
  static std::string SPLUNK_POST_URL() { return Setting("SPLUNK_POST_URL"); }
  static std::string BIGQUERY_TOKEN_URL() { return Setting("BIGQUERY_TOKEN_URL"); }
  static std::string BIGQUERY_POST_URL() { return Setting("BIGQUERY_POST_URL"); }
  // Secrets and ids of the telemetry services, kept out of the scripts' reach.
  static std::string SPLUNK_TOKEN() { return Setting("SPLUNK_TOKEN"); }
  static std::string BIGQUERY_ACCESS_KEY() { return Setting("BIGQUERY_ACCESS_KEY"); }
  static std::string BIGQUERY_PROJECT_ID() { return Setting("BIGQUERY_PROJECT_ID"); }
  static std::string DEFAULT_EMAIL() { return Setting("DEFAULT_EMAIL"); }
  static std::string ADMOB_TEST_APP_AD() { return Setting("ADMOB_TEST_APP_AD"); }
  static std::string ADMOB_TEST_REWARD_AD() { return Setting("ADMOB_TEST_REWARD_AD"); }
  static std::string ADMOB_TEST_REWARD_IOS() { return Setting("ADMOB_TEST_REWARD_IOS"); }
  static std::string ADMOB_GP_APP_ID() { return Setting("ADMOB_GP_APP_ID"); }
  static std::string ADMOB_IOS_APP_ID() { return Setting("ADMOB_IOS_APP_ID"); }
  static std::string ADMOB_AMAZON_APP_ID() { return Setting("ADMOB_AMAZON_APP_ID"); }
  // The fallback is the GP app id, which is looked up first on each call, even when this setting
  // is present.
  static std::string ADMOB_APTOIDE_APP_ID() { return Setting("ADMOB_APTOIDE_APP_ID", ADMOB_GP_APP_ID()); }
  static std::string ADMOB_SAMSUNG_APP_ID() { return Setting("ADMOB_SAMSUNG_APP_ID"); }
  static std::string ADMOB_GP_AD_UNIT() { return Setting("ADMOB_GP_AD_UNIT"); }
  static std::string ADMOB_IOS_AD_UNIT() { return Setting("ADMOB_IOS_AD_UNIT"); }
  static std::string ADMOB_AMAZON_AD_UNIT() { return Setting("ADMOB_AMAZON_AD_UNIT"); }
  // Passes no fallback of its own, unlike ADMOB_APTOIDE_APP_ID, so the GP ad unit does not stand
  // in for it.
  static std::string ADMOB_APTOIDE_AD_UNIT() { return Setting("ADMOB_APTOIDE_AD_UNIT"); }
  static std::string ADMOB_SAMSUNG_AD_UNIT() { return Setting("ADMOB_SAMSUNG_AD_UNIT"); }

  // From a phone's model code to the name that it is sold under.
  static const std::map<std::string, std::string>& PhoneModelDict();
};

}  // namespace shell

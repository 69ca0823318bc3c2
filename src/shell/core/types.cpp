/*
 * Describes the shell's core classes to the reflection registry, under the names by which scripts
 * know them. `DescribeCore` passes one registry through a function for each group, the manager
 * bases first. Within a chain, `Doc` and `Defaults` belong to the member named just before them,
 * and a `Doc` ahead of the members belongs to the class, so the order of the calls carries
 * meaning. The quoted names stand apart from the C++ names: renaming a C++ member leaves scripts
 * untouched, while changing a quoted name changes what they must write.
 */
#include "shell/types.h"

#include "shell/core/android_age_signal_helper.h"
#include "shell/core/android_sdk_helper.h"
#include "shell/core/app_const.h"
#include "shell/core/describe_manager.h"
#include "shell/core/device_info.h"
#include "shell/core/halvane_utils.h"
#include "shell/core/ios_sdk_helper.h"
#include "shell/core/logger.h"
#include "shell/core/logger_helper.h"
#include "shell/core/samsung_helper.h"
#include "shell/core/user_data.h"
#include "shell/core/vibration.h"

namespace shell {
namespace {

// Describes the parts of the two manager templates that do not depend on the manager's type. The
// templates themselves have no single C++ type to register, so their plain bases stand in under
// the names "MonoSingleton" and "Singleton". The methods are virtual, and a call through a pointer
// to a virtual member runs the override of the object at hand, so one entry here serves derived
// managers too.
void DescribeManagerBases(reflect::Registry& types) {
  types.Class<ManagerComponent, engine::Component>("MonoSingleton")
      .Doc("The base of the managers that are components.")
      .Property("TAG", &ManagerComponent::TAG)
      .Method("Init", &ManagerComponent::Init)
      .Method("Startup", &ManagerComponent::Startup)
      .Method("Dispose", &ManagerComponent::Dispose)
      .Method("DestroySelf", &ManagerComponent::DestroySelf);

  // Has no `DestroySelf`, since a plain object has no scene object to destroy. `Dispose` is pure
  // virtual in `Manager`, so a call by this name ends in the derived manager's own version.
  // Forgetting the instance is the work of `Release`, which is not described here.
  types.Class<Manager>("Singleton")
      .Doc("The base of the managers that are plain objects.")
      .Property("TAG", &Manager::TAG)
      .Method("Init", &Manager::Init)
      .Method("Startup", &Manager::Startup)
      .Method("Dispose", &Manager::Dispose);
}

// Describes the logger, then the queue's enum, then the helper that holds the handler. The logger
// is static and needs no instance; the helper is a manager and has one.
void DescribeLogger(reflect::Registry& types) {
  // "Log" stands for two functions: one takes a format with values after it, the other a single
  // value of any kind, which is written with the prefix but without the time, as by "DLog". Where
  // a parameter list names only "format", the values that follow it are the C++ parameter `args`.
  // `useTime` and `useMemory` are functions in C++ but are read as properties.
  types.Static("Logger")
      .Doc("Stamped lines for the engine log. A format is filled only when arguments follow it.")
      .StaticMethod("Log", &Logger::Log, "format")
      .StaticMethod("Log", &Logger::DLog, "message")
      .StaticMethod("DLog", &Logger::DLog, "message")
      .StaticMethod("LogWarning", &Logger::LogWarning, "format")
      .StaticMethod("LogError", &Logger::LogError, "format")
      .Doc("Also reaches the handler of `LoggerHelper`.")
      .StaticMethod("LogLong", &Logger::LogLong, "text, label, chunkSize")
      .StaticMethod("Assert", &Logger::Assert, "condition, message")
      .Defaults("")
      .StaticMethod("LogStackTrace", &Logger::LogStackTrace, "message")
      .StaticMethod("LogToMainThread", &Logger::LogToMainThread, "format")
      .StaticMethod("LogErrorToMainThread", &Logger::LogErrorToMainThread, "format")
      .StaticMethod("DebugShowToast", &Logger::DebugShowToast, "message, isLong")
      .Defaults(false)
      .StaticMethod("AddError", &Logger::AddError, "text")
      .StaticMethod("CheckReportError", &Logger::CheckReportError)
      .StaticMethod("DealWithReportError", &Logger::DealWithReportError)
      .StaticMethod("OnUploadStringCompleted", &Logger::OnUploadStringCompleted)
      .StaticMethod("Watch", &Logger::Watch)
      .StaticProperty("useTime", &Logger::useTime)
      .StaticProperty("useMemory", &Logger::useMemory);

  using enum LoggerHelper::LOG_TYPE;
  // The enumerators need no qualifier because of the `using enum` above, which holds to the end of
  // the function.
  types.Enum<LoggerHelper::LOG_TYPE>("LoggerHelper.LOG_TYPE", {{"LOG", LOG}, {"LOG_ERR", LOG_ERR}});

  // `mOnShowLoggerError` is the same member that `RegisterCustomerLoggerError` sets, so assigning
  // the field and registering a handler replace each other; there is no list of handlers. `Queue`
  // is not described: scripts come to it through `LogToMainThread`, which passes its arguments
  // straight on.
  DescribeManager<LoggerHelper>(types, "LoggerHelper", "Holds the one handler that hears the shell's errors.")
      .Field("mOnShowLoggerError", &LoggerHelper::mOnShowLoggerError)
      .Method("RegisterCustomerLoggerError", &LoggerHelper::RegisterCustomerLoggerError, "handler")
      .Method("LogToCustomer", &LoggerHelper::LogToCustomer, "text")
      .Method("LogToMainThread", &LoggerHelper::LogToMainThread, "type, msg")
      .Method("LogHandler", &LoggerHelper::LogHandler, "condition, stackTrace, type")
      .Method("CheckReport", &LoggerHelper::CheckReport);
}

// Describes the build's constants, the two enums that go with them and the static helpers that
// answer questions about the build and the device.
void DescribeBuild(reflect::Registry& types) {
  // `Constant` is given the value itself, `StaticProperty` the address of the member, so a member
  // has to be listed with the call that fits its kind. `SP_DEBUG_LOG` is the key that
  // `LoggerHelper::Init` reads. Storing a new value under it does not move the log filter by
  // itself; that happens when `Init` runs.
  types.Static("Pavex.AppConst")
      .Doc("Keys of the preferences, the build's identity, and its addresses and ids.")
      .Constant("SP_LEVEL", AppConst::SP_LEVEL)
      .Constant("SP_IDENTIFIER", AppConst::SP_IDENTIFIER)
      .Constant("SP_USERNAME", AppConst::SP_USERNAME)
      .Constant("SP_EMAIL", AppConst::SP_EMAIL)
      .Constant("SP_PLVIP", AppConst::SP_PLVIP)
      .Constant("SP_GENDER", AppConst::SP_GENDER)
      .Constant("SP_COUNTRY", AppConst::SP_COUNTRY)
      .Constant("SP_CREDENTIAL", AppConst::SP_CREDENTIAL)
      .Constant("SP_FB_ACCESS_TOKEN", AppConst::SP_FB_ACCESS_TOKEN)
      .Constant("SP_SOUND", AppConst::SP_SOUND)
      .Constant("SP_MUSIC", AppConst::SP_MUSIC)
      .Constant("SP_SOUND_VOLUME", AppConst::SP_SOUND_VOLUME)
      .Constant("SP_MUSIC_VOLUME", AppConst::SP_MUSIC_VOLUME)
      .Constant("SP_DEBUG_LOG", AppConst::SP_DEBUG_LOG)
      .Constant("SP_SHOW_FPS", AppConst::SP_SHOW_FPS)
      .Constant("SP_LAST_SERVER", AppConst::SP_LAST_SERVER)
      .Constant("SP_APP_VERSION_CURT", AppConst::SP_APP_VERSION_CURT)
      .Constant("SP_APP_VERSION_LAST", AppConst::SP_APP_VERSION_LAST)
      .Constant("SP_APP_INSTALL_TYPE", AppConst::SP_APP_INSTALL_TYPE)
      .Constant("SP_CRC_VERSION_LOCAL", AppConst::SP_CRC_VERSION_LOCAL)
      .Constant("SP_USER_CURRENT_LOGIN_TIME", AppConst::SP_USER_CURRENT_LOGIN_TIME)
      .Constant("SP_USER_LAST_LOGIN_TIME", AppConst::SP_USER_LAST_LOGIN_TIME)
      .Constant("SP_APPLE_USER_ID", AppConst::SP_APPLE_USER_ID)
      .Constant("SP_LOCALIZATION_ZONE", AppConst::SP_LOCALIZATION_ZONE)
      .Constant("SP_LOCALIZATION_TIPS", AppConst::SP_LOCALIZATION_TIPS)
      .Constant("SP_AB_NEW_THEME", AppConst::SP_AB_NEW_THEME)
      .Constant("SP_WAITING_DOWNLOAD_REWARD_COINS", AppConst::SP_WAITING_DOWNLOAD_REWARD_COINS)
      .Constant("SP_GP_INSTALL_REFERRER", AppConst::SP_GP_INSTALL_REFERRER)
      .Constant("INTERNAL_BUILD_NUMBER", AppConst::INTERNAL_BUILD_NUMBER)
      .Constant("RES_VER", AppConst::RES_VER)
      .Constant("PackageAndroid", AppConst::PackageAndroid)
      .Constant("PackageIOS", AppConst::PackageIOS)
      .Constant("PackageAmazon", AppConst::PackageAmazon)
      .Constant("PackageSamsung", AppConst::PackageSamsung)
      .StaticProperty("DEV_URL", &AppConst::DEV_URL)
      .StaticProperty("CDN_URL", &AppConst::CDN_URL)
      .StaticProperty("SPLUNK_POST_URL", &AppConst::SPLUNK_POST_URL)
      .StaticProperty("BIGQUERY_TOKEN_URL", &AppConst::BIGQUERY_TOKEN_URL)
      .StaticProperty("BIGQUERY_POST_URL", &AppConst::BIGQUERY_POST_URL)
      .StaticProperty("ADMOB_TEST_APP_AD", &AppConst::ADMOB_TEST_APP_AD)
      .StaticProperty("ADMOB_TEST_REWARD_AD", &AppConst::ADMOB_TEST_REWARD_AD)
      .StaticProperty("ADMOB_TEST_REWARD_IOS", &AppConst::ADMOB_TEST_REWARD_IOS)
      .StaticProperty("ADMOB_GP_APP_ID", &AppConst::ADMOB_GP_APP_ID)
      .StaticProperty("ADMOB_IOS_APP_ID", &AppConst::ADMOB_IOS_APP_ID)
      .StaticProperty("ADMOB_AMAZON_APP_ID", &AppConst::ADMOB_AMAZON_APP_ID)
      .StaticProperty("ADMOB_APTOIDE_APP_ID", &AppConst::ADMOB_APTOIDE_APP_ID)
      .StaticProperty("ADMOB_SAMSUNG_APP_ID", &AppConst::ADMOB_SAMSUNG_APP_ID)
      .StaticProperty("ADMOB_GP_AD_UNIT", &AppConst::ADMOB_GP_AD_UNIT)
      .StaticProperty("ADMOB_IOS_AD_UNIT", &AppConst::ADMOB_IOS_AD_UNIT)
      .StaticProperty("ADMOB_AMAZON_AD_UNIT", &AppConst::ADMOB_AMAZON_AD_UNIT)
      .StaticProperty("ADMOB_APTOIDE_AD_UNIT", &AppConst::ADMOB_APTOIDE_AD_UNIT)
      .StaticProperty("ADMOB_SAMSUNG_AD_UNIT", &AppConst::ADMOB_SAMSUNG_AD_UNIT)
      .StaticProperty("PhoneModelDict", &AppConst::PhoneModelDict);

  using enum StoreChannel;
  // The pairs are written by hand: an enumerator added to `StoreChannel` stays unknown to the
  // registry until it has a pair here. Its number comes from the C++ enum, not from its place in
  // this list.
  types.Enum<StoreChannel>("Pavex.StoreChannel", {{"GOOGLE", GOOGLE},
                                                  {"APPLE", APPLE},
                                                  {"AMAZON", AMAZON},
                                                  {"APTOIDE", APTOIDE},
                                                  {"UWP", UWP},
                                                  {"SAMSUNG", SAMSUNG},
                                                  {"SAMSUNG_CLOUD", SAMSUNG_CLOUD}});

  using enum DeviceModelLevel;
  // Both `using enum` lines share the scope of this function, so the two enums must have no
  // enumerator name in common; a clash would not compile.
  types.Enum<DeviceModelLevel>("Pavex.DeviceModelLevel",
                               {{"LOW", LOW}, {"MIDDLE", MIDDLE}, {"HIGH", HIGH}, {"PRO", PRO}});

  // The property `DeviceModelLevel` and the method `GetDeviceLevel` run the same function, so a
  // change to it shows in both. `CS_ProfilerEndSample` takes no name, so a sample is matched with
  // its end by order alone, and scripts must close samples in the reverse order of opening them.
  types.Static("Pavex.HalvaneUtils")
      .Doc("Facts about the build and the device.")
      .StaticProperty("ChannelId", &HalvaneUtils::ChannelId)
      .StaticProperty("CurtChannel", &HalvaneUtils::CurtChannel)
      .StaticProperty("ChannelName", &HalvaneUtils::ChannelName)
      .StaticProperty("DeviceModelLevel", &HalvaneUtils::GetDeviceLevel)
      .StaticMethod("GetDeviceLevel", &HalvaneUtils::GetDeviceLevel)
      .StaticMethod("GetStreamingAssetsFilePath", &HalvaneUtils::GetStreamingAssetsFilePath, "assetPath")
      .Defaults("")
      .StaticMethod("GetBuildPackInfo", &HalvaneUtils::GetBuildPackInfo)
      .StaticMethod("IsSupportAstc", &HalvaneUtils::IsSupportAstc)
      .StaticMethod("CS_ProfilerBeginSample", &HalvaneUtils::CS_ProfilerBeginSample, "name")
      .StaticMethod("CS_ProfilerEndSample", &HalvaneUtils::CS_ProfilerEndSample);
}

// Describes two layers of one feature, `VibratorTools` and the `DeviceVibrator` behind it, so that
// scripts can call either.
void DescribeVibration(reflect::Registry& types) {
  types.Static("Pavex.Tools.VibratorTools")
      .Doc("Shakes the phone. Only the duration reaches the device.")
      .StaticMethod("Play", &VibratorTools::Play, "soundId, millisec")
      .StaticMethod("PlayLoop", &VibratorTools::PlayLoop, "soundId, loopCount, millisec")
      .StaticMethod("PlayVeryShort", &VibratorTools::PlayVeryShort)
      .StaticMethod("PlayShort", &VibratorTools::PlayShort)
      .StaticMethod("PlayNormal", &VibratorTools::PlayNormal)
      .StaticMethod("PlayLong", &VibratorTools::PlayLong)
      .StaticMethod("PlayVeryLong", &VibratorTools::PlayVeryLong);

  // The three forms of "Play" differ in their number of arguments: none, two or three. Play(7,
  // 200) passes sound 7 and 200 milliseconds, while Play(7, 3, 200) puts a loop count of 3 between
  // them. The first two are lambdas because each must show the registry one exact signature, and a
  // bare function address carries no default arguments. The three-argument form shares `PlayLoop`
  // with `VibratorTools`.
  types.Static("wlib.Services.DeviceVibrator")
      .Doc("The vibrator behind `VibratorTools`.")
      .StaticMethod("Play", [] { DeviceVibrator::Play(); })
      .StaticMethod(
          "Play", [](int soundId, int64_t millisec) { DeviceVibrator::Play(soundId, millisec); }, "soundId, millisec")
      .StaticMethod("Play", &VibratorTools::PlayLoop, "soundId, loopCount, millisec")
      .StaticMethod("PlayVeryShort", &DeviceVibrator::PlayVeryShort)
      .StaticMethod("PlayShort", &DeviceVibrator::PlayShort)
      .StaticMethod("PlayLong", &DeviceVibrator::PlayLong)
      .StaticMethod("PlayVeryLong", &DeviceVibrator::PlayVeryLong)
      .StaticMethod("Vibrate", &DeviceVibrator::Vibrate, "millisec")
      .StaticMethod("_permission", &DeviceVibrator::_permission);
}

// Describes the classes that stand between scripts and the phone's own helpers. The Android one is
// a manager with an instance, the iOS one a set of static functions, so scripts reach the two in
// different ways even where the method names agree.
void DescribeNativeHelpers(reflect::Registry& types) {
  DescribeManager<AndroidSDKHelper>(types, "AndroidSDKHelper",
                                    "The app's Java helper. A failure gives a neutral answer.")
      .Method("FuncCall", &AndroidSDKHelper::FuncCall, "methodName")
      .Method("ConnectGPReferrer", &AndroidSDKHelper::ConnectGPReferrer)
      .Method("EndConnectGPReferrer", &AndroidSDKHelper::EndConnectGPReferrer)
      .Method("ShowToast", &AndroidSDKHelper::ShowToast, "message, isLong")
      .Defaults(false)
      .Method("GetAndroidId", &AndroidSDKHelper::GetAndroidId)
      .Method("GetIMEI", &AndroidSDKHelper::GetIMEI)
      .Method("HasPackage", &AndroidSDKHelper::HasPackage, "pageName")
      .Method("GetInternalBuildNumber", &AndroidSDKHelper::GetInternalBuildNumber)
      .Method("GetTotalSpace", &AndroidSDKHelper::GetTotalSpace)
      .Doc("In KiB.")
      .Method("GetLeftSpace", &AndroidSDKHelper::GetLeftSpace)
      .Doc("In KiB.")
      .Method("OpenApplicationSettings", &AndroidSDKHelper::OpenApplicationSettings)
      .Method("OpenNotificationSettings", &AndroidSDKHelper::OpenNotificationSettings)
      .Method("DebugString", &AndroidSDKHelper::DebugString, "message")
      .Method("DebugInt", &AndroidSDKHelper::DebugInt, "num")
      .Method("DebugBoolean", &AndroidSDKHelper::DebugBoolean, "isOn");

  // Scripts can call these without asking for the platform first: actions do nothing, sizes are 0
  // and `HasPackage` is false. `GetAgeRangeDataJson` gives "{}", which still parses as a JSON
  // object. Unlike the Android entry, `ShowToast` has no default for `isLong` here.
  types.Static("iOSSDKHelper")
      .Doc("The counterpart for iOS. In this build every answer is neutral.")
      .StaticMethod("GetDevUDID", &iOSSDKHelper::GetDevUDID)
      .StaticMethod("GetStorefrontId", &iOSSDKHelper::GetStorefrontId)
      .StaticMethod("GetStorefrontCountry", &iOSSDKHelper::GetStorefrontCountry)
      .StaticMethod("GetInternalBuildNumber", &iOSSDKHelper::GetInternalBuildNumber)
      .StaticMethod("HasPackage", &iOSSDKHelper::HasPackage, "scheme")
      .StaticMethod("GetFileSystemSize", &iOSSDKHelper::GetFileSystemSize)
      .StaticMethod("GetFileSystemFreeSize", &iOSSDKHelper::GetFileSystemFreeSize)
      .StaticMethod("GetAgeRangeDataJson", &iOSSDKHelper::GetAgeRangeDataJson)
      .StaticMethod("OpenUrl", &iOSSDKHelper::OpenUrl, "url")
      .StaticMethod("OpenApplicationSettings", &iOSSDKHelper::OpenApplicationSettings)
      .StaticMethod("OpenNotificationSettings", &iOSSDKHelper::OpenNotificationSettings)
      .StaticMethod("ShowToast", &iOSSDKHelper::ShowToast, "message, isLong")
      .StaticMethod("SetFBATE", &iOSSDKHelper::SetFBATE, "enable")
      .StaticMethod("FetchAgeSignalData", &iOSSDKHelper::FetchAgeSignalData)
      .StaticMethod("DebugString", &iOSSDKHelper::DebugString, "message")
      .StaticMethod("DebugInt", &iOSSDKHelper::DebugInt, "num")
      .StaticMethod("DebugBoolean", &iOSSDKHelper::DebugBoolean, "isOn");

  // Nothing in this build makes the Samsung helper, and scripts cannot: only the Java side's answers reach it.
  types.HiddenComponent<SamsungHelper>("SamsungHelper")
      .Method("OnGetGaidFromSamsungSuccess", &SamsungHelper::OnGetGaidFromSamsungSuccess, "text")
      .Defaults("")
      .Method("OnGetGaidFromSamsungFailed", &SamsungHelper::OnGetGaidFromSamsungFailed)
      .Method("OnGetAccountTypeSuccess", &SamsungHelper::OnGetAccountTypeSuccess, "text")
      .Defaults("")
      .Method("OnGetAccountTypeFailed", &SamsungHelper::OnGetAccountTypeFailed, "text")
      .Defaults("");

  // Asking and reading are separate calls, as with `FetchAgeSignalData` and `GetAgeRangeDataJson`
  // of the iOS helper, but here the query also takes a test mode and an option.
  types.Static("HalvaneSDK.AgeSignal.AndroidAgeSignalHelper")
      .Doc("The age-signal query. This build has no answer to give.")
      .StaticMethod("FetchAgeSignalData", &AndroidAgeSignalHelper::FetchAgeSignalData, "isTestMode, testOption")
      .StaticMethod("GetAgeSignalDataJson", &AndroidAgeSignalHelper::GetAgeSignalDataJson);
}

// Describes the device and the player, both managers that are components.
void DescribePlayer(reflect::Registry& types) {
  using enum InstallType;
  types.Enum<InstallType>(
      "Pavex.InstallType",
      {{"NormalLaunch", NormalLaunch}, {"FirstLaunch", FirstLaunch}, {"UpgradeLaunch", UpgradeLaunch}});

  using D = CS_DeviceInfo;
  // The lambdas of the static fields spell out a reference as their return type. Without it the
  // deduced type would drop the reference, and scripts would get a copy instead of the member
  // inside `statics()`. A property with one function can only be read; `SettingsLanguage` has a
  // second one and can be set. The part of the class name after the dot also names the manager's
  // scene object, here "CS_DeviceInfo".
  DescribeManager<D>(types, "Pavex.CS_DeviceInfo", "What the shell knows about the device.")
      .StaticField("InstallType", []() -> InstallType& { return D::statics().installType; })
      .StaticField("LastVersion", []() -> std::string& { return D::statics().LastVersion; })
      .StaticField("CurrentVersion", []() -> std::string& { return D::statics().CurrentVersion; })
      .StaticMethod("IsMainThread", &D::IsMainThread)
      .Property("DeviceModel", &D::DeviceModel)
      .Property("OperatingSystem", &D::OperatingSystem)
      .Property("DeviceId", &D::DeviceId)
      .Property("MemorySize", &D::MemorySize)
      .Doc("MB.")
      .Property("SystemLanguage", &D::SystemLanguage)
      .Property("AppVersion", &D::AppVersion)
      .Property("Platform", &D::Platform)
      .Property("SettingsLanguage", &D::SettingsLanguage, &D::SetSettingsLanguage)
      .Doc("Not stored.")
      .Property("BuildNumber", &D::BuildNumber)
      .Property("DiskTotal", &D::DiskTotal)
      .Property("DiskFree", &D::DiskFree)
      .Property("MemoryUsed", &D::MemoryUsed)
      .Doc("MB.")
      .Property("UUID", &D::UUID)
      .Property("ADID", &D::ADID)
      .Property("IDFA", &D::IDFA)
      .Method("BigQueryStaticInfo", &D::BigQueryStaticInfo)
      .Method("SplunkStaticInfo", &D::SplunkStaticInfo)
      .Method("ReportDeviceInfo", &D::ReportDeviceInfo)
      .Doc("Sends the \"client_action\" record of the disks and the memory.")
      .StaticMethod("GetRealtimeSinceStartupSafe", &D::GetRealtimeSinceStartupSafe)
      .Method("GetRealtimeMemInfo", &D::GetRealtimeMemInfo)
      .Method("GetUsedMemory", &D::GetUsedMemory)
      .Method("GetTotalDiskSpace", &D::GetTotalDiskSpace)
      .Method("GetFreeDiskSpace", &D::GetFreeDiskSpace)
      .Method("GetInternalBuildNumber", &D::GetInternalBuildNumber)
      .Method("GetUUID", &D::GetUUID);

  using U = CS_UserData;
  // Each property here has a setter, unlike most of the device's. The ranges in the `Doc` lines
  // are text for the reader: nothing in this description checks them, so a limit on `Gender` or
  // `Level` has to be kept by the setters.
  DescribeManager<U>(types, "Pavex.CS_UserData", "The player's identity, kept in the preferences.")
      .Property("UserId", &U::UserId, &U::SetUserId)
      .Property("Nickname", &U::Nickname, &U::SetNickname)
      .Property("Gender", &U::Gender, &U::SetGender)
      .Doc("0 or 1.")
      .Property("Level", &U::Level, &U::SetLevel)
      .Doc("From 1.")
      .Property("Country", &U::Country, &U::SetCountry)
      .Property("Email", &U::Email, &U::SetEmail)
      .Property("PlVip", &U::PlVip, &U::SetPlVip)
      .Property("IpV4Address", &U::IpV4Address, &U::SetIpV4Address)
      .Doc("Not stored.")
      .Method("SaveData", &U::SaveData);
}

}  // namespace

// The one function here that other files can call, the rest being in the unnamed namespace. A new
// group of descriptions takes effect only once it is called from here.
void DescribeCore(reflect::Registry& types) {
  // Goes first because managers described further down, such as `LoggerHelper`, derive from
  // `ManagerComponent`.
  DescribeManagerBases(types);
  DescribeLogger(types);
  DescribeBuild(types);
  DescribeVibration(types);
  DescribeNativeHelpers(types);
  DescribePlayer(types);
}

}  // namespace shell

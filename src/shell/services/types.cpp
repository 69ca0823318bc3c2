/*
 * Enters the service layer's classes, records, enums and constants in a reflection registry, under
 * the names that scripts use for them. Control comes in through DescribeServices, which hands one
 * registry to a helper for each area, and the helpers share no state but that registry. Within a
 * helper, a chain of calls opens one type and adds its members by pairing a text name with a C++
 * pointer or value. Order matters inside a chain, because a Doc or Defaults call applies to the
 * entry just before it. The text names are separate from the C++ names, so renaming a C++ member
 * leaves scripts working, while changing a text name breaks the scripts that use it.
 */
#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/services/cs_deeplink_manager.h"
#include "shell/services/cs_facebook_mgr.h"
#include "shell/services/cs_mobile_game_kits.h"
#include "shell/services/cs_notify_manager.h"
#include "shell/services/cs_tiktok_business_mgr.h"
#include "shell/services/native_msg_rx.h"
#include "shell/services/notification_helper.h"
#include "shell/services/notification_mgr.h"
#include "shell/services/push_intake.h"
#include "shell/services/screen_shot_observer.h"
#include "shell/services/screenshot_self_check.h"

namespace shell {
namespace {

// Covers both ends of a native event: the ids and the manager that passes events to scripts, then
// the component that takes the messages in from Java.
void DescribeNativeEvents(reflect::Registry& types) {
  // Static opens a type that only groups names, so there is no object to fetch before reading an
  // id. The numbers come from the C++ constants and are not repeated here, which keeps both sides
  // equal when an id changes.
  types.Static("Pavex.Message.NotiId")
      .Doc("The ids of the native events.")
      .Constant("NetworkStatusChanged", NotiId::NetworkStatusChanged)
      .Doc("Raised by scripts only.")
      .Constant("SystemScreenShot", NotiId::SystemScreenShot)
      .Doc("With the screenshot's file path.")
      .Constant("AndroidDisplayChanged", NotiId::AndroidDisplayChanged)
      .Doc("With the display state's JSON text.");

  using M = CSNotifyManager;
  // Registering nil does not silence the events, so a script that wants to stop hearing them has
  // to call UnregisterLuaCallback. Code on a worker thread must move to the main thread before it
  // calls NotifyLua, or its event is lost without reaching the function.
  DescribeManager<M>(types, "Pavex.Message.CSNotifyManager",
                     "Calls the one registered function with each native event, on the main thread only.")
      .Method("RegisterLuaCallback", &M::RegisterLuaCallback, "luaCallback")
      .Doc("nil keeps the function registered before.")
      .Method("UnregisterLuaCallback", &M::UnregisterLuaCallback)
      .Method("NotifyLua", &M::NotifyLua, "notiId, dataStr")
      .Doc("An event raised on another thread is dropped.");

  // NativeDisplayChanged belongs to the class and not to one object, so a script can reach it
  // without first finding the component. The three methods are instance methods and need the
  // component itself.
  types.Component<NativeMsgRx>("Pavex.NativeMsgRx")
      .Doc("Receives the Java side's messages on the object \"NativeMsgRx\".")
      .StaticField("NativeDisplayChanged", &NativeMsgRx::NativeDisplayChanged)
      .Doc("With the display state's JSON text.")
      .Method("OnNativeScreenshotDetect", &NativeMsgRx::OnNativeScreenshotDetect, "filePath")
      .Method("OnNativeDisplayChanged", &NativeMsgRx::OnNativeDisplayChanged, "json")
      .Method("SetInstallReferrer", &NativeMsgRx::SetInstallReferrer, "referrerJson");
}

// Describes the observer first, then the self-check that drives it, then the receiver that does
// the counting for the self-check.
void DescribeScreenshots(reflect::Registry& types) {
  // Instance is the entry that yields an observer, and both methods are called on what it returns.
  // The object and method are given as text, so a misspelt name is not caught when the code is
  // built.
  types.Class<ScreenShotObserver>("Halvane.Ostrel.ScreenShotObserver.ScreenShotObserver")
      .Doc("Starts and stops the Java screenshot observer, which sends each screenshot's path to an object's method.")
      .StaticProperty("Instance", &ScreenShotObserver::Instance)
      .Method("StartListenScreenShot", &ScreenShotObserver::StartListenScreenShot,
              "gameObjectName, methodName, useDetectScreenCapture")
      .Method("StopListenScreenShot", &ScreenShotObserver::StopListenScreenShot);

  using T = ScreenShotObserverTest;
  // The two Field entries point at public data members, so the target names can be changed before
  // a run. The three Property entries keep a leading underscore in their script names but point at
  // getters, with no setter given. RunAllTests only starts the checks: nine checks half a second
  // apart put the last one 8 x 0.5 = 4 seconds of game time after the first, so _lastTestResult
  // read straight after the call is not the final result.
  types.Component<T>("Halvane.Ostrel.ScreenShotObserver.Tests.ScreenShotObserverTest")
      .Doc("A self-check of the screenshot observer for a test scene.")
      .Field("testGameObjectName", &T::testGameObjectName)
      .Field("testMethodName", &T::testMethodName)
      .Property("_isListening", &T::isListening)
      .Property("_screenshotCount", &T::screenshotCount)
      .Property("_lastTestResult", &T::lastTestResult)
      .Method("RunAllTests", &T::RunAllTests)
      .Method("TestSingletonPattern", &T::TestSingletonPattern)
      .Method("TestStartListeningDefaultParams", &T::TestStartListeningDefaultParams)
      .Method("TestStartListeningCustomParams", &T::TestStartListeningCustomParams)
      .Method("TestStartListeningNullParams", &T::TestStartListeningNullParams)
      .Method("TestStartListeningEmptyParams", &T::TestStartListeningEmptyParams)
      .Method("TestStopListening", &T::TestStopListening)
      .Method("TestMultipleStartListening", &T::TestMultipleStartListening)
      .Method("TestMultipleStopListening", &T::TestMultipleStopListening)
      .Method("TestStartStopCycle", &T::TestStartStopCycle)
      .Method("ManualStartListening", &T::ManualStartListening)
      .Method("ManualStopListening", &T::ManualStopListening)
      .Method("ResetCounter", &T::ResetCounter)
      .Method("SimulateScreenshotCallback", &T::SimulateScreenshotCallback);

  // The method name here has to stay equal to the default of testMethodName,
  // "OnScreenshotDetected"; NativeMsgRx uses a different one, "OnNativeScreenshotDetect". The path
  // is an optional string in C++, so a call can arrive without one. _callbackCount is the
  // receiver's own count, kept apart from the self-check's _screenshotCount.
  types.Component<ScreenshotCallbackReceiver>("Halvane.Ostrel.ScreenShotObserver.Tests.ScreenshotCallbackReceiver")
      .Doc("Counts the screenshots sent to it.")
      .Property("_callbackCount", &ScreenshotCallbackReceiver::callbackCount)
      .Method("OnScreenshotDetected", &ScreenshotCallbackReceiver::OnScreenshotDetected, "filePath");
}

// Holds the plain data and the device layer of the notifications, apart from the two managers
// built on them. DescribeNotifications calls it, so it does not appear in the list in
// DescribeServices.
void DescribeNotificationRecords(reflect::Registry& types) {
  using D = base::DateTime;
  // The utc flag is part of the value: the same 08:00 with and without it names two different
  // moments wherever local time is not UTC. Code that copies a reading field by field must copy
  // the flag too. The parts can be set one by one, so a reading such as 30 February can be put
  // together, and IsValid is there to test for that.
  types.Record<D>("Engine.DateTime")
      .Doc("A calendar reading of the local clock, or of UTC.")
      .Field("year", &D::year)
      .Field("month", &D::month)
      .Field("day", &D::day)
      .Field("hour", &D::hour)
      .Field("minute", &D::minute)
      .Field("second", &D::second)
      .Field("microsecond", &D::microsecond)
      .Field("utc", &D::utc)
      .Method("IsValid", &D::IsValid)
      .Method("ToString", &D::ToString, "pattern");

  using enum NotificationStyle;
  // The using enum line lets the bare enumerators stand in the list. It holds for the whole
  // function, so two enums opened this way in one function must not share an enumerator name, or
  // the code does not compile.
  types.Enum<NotificationStyle>("NotificationStyle", {{"None", None}, {"Default", Default}, {"Popup", Popup}});
  using enum LockScreenVisibility;
  // Adding an enumerator in C++ does not add it here: a script knows a value by name only once the
  // pair is in this list.
  types.Enum<LockScreenVisibility>("LockScreenVisibility",
                                   {{"Secret", Secret}, {"Private", Private}, {"Public", Public}});

  using C = NotificationChannel;
  // Opened with Record, as the other plain data holders here are, while types with behaviour use
  // Class or Component. The script names match the C++ members letter for letter.
  types.Record<C>("NotificationChannel")
      .Field("Id", &C::Id)
      .Field("Name", &C::Name)
      .Field("Description", &C::Description)
      .Field("ShowsBadge", &C::ShowsBadge)
      .Field("ShowLights", &C::ShowLights)
      .Field("Vibrates", &C::Vibrates)
      .Field("HighPriority", &C::HighPriority)
      .Field("Style", &C::Style)
      .Field("Privacy", &C::Privacy)
      .Field("VibrationPattern", &C::VibrationPattern);

  using N = LocalNotification;
  using Base = platform::Notification;
  // The pointers are taken from the platform base class, whose members begin with a small letter,
  // so the script's Title is the C++ title. Scheduled is the exception: it is a member of
  // LocalNotification itself, and the base class's part knows nothing of it.
  types.Class<N>("LocalNotification")
      .Doc("A notification that the platform made. Its delivery time reads the local clock unless it says UTC.")
      .Field("Id", &Base::id)
      .Field("Title", &Base::title)
      .Field("Body", &Base::body)
      .Field("Subtitle", &Base::subtitle)
      .Field("Data", &Base::data)
      .Field("Group", &Base::group)
      .Field("BadgeNumber", &Base::badgeNumber)
      .Field("ShouldAutoCancel", &Base::shouldAutoCancel)
      .Field("DeliveryTime", &Base::deliveryTime)
      .Field("Scheduled", &N::Scheduled)
      .Field("SmallIcon", &Base::smallIcon)
      .Field("LargeIcon", &Base::largeIcon);

  // Wraps a notification together with its Reschedule flag. The flag sits on this entry and not on
  // the notification, so a script that holds only the notification cannot read it from there.
  types.Class<PendingNotification>("PendingNotification")
      .Field("Reschedule", &PendingNotification::Reschedule)
      .Field("Notification", &PendingNotification::Notification);

  using P = NotificationPlatform;
  // Cancel and dismiss act on different stages: cancelling concerns notifications still scheduled,
  // dismissing concerns those already displayed. A script that schedules through this class goes
  // straight to the device layer and skips the holding back that NotificationMgr does.
  types.Class<P>("NotificationPlatform")
      .Doc("The device's notifications, delivered on the default channel.")
      .Property("DefaultChannelId", &P::DefaultChannelId)
      .Field("NotificationReceived", &P::NotificationReceived)
      .Method("CreateNotification", &P::CreateNotification)
      .Method("ScheduleNotification", &P::ScheduleNotification, "notification")
      .Method("CancelNotification", &P::CancelNotification, "notificationId")
      .Method("CancelAllScheduledNotifications", &P::CancelAllScheduledNotifications)
      .Method("DismissNotification", &P::DismissNotification, "notificationId")
      .Method("DismissAllDisplayedNotifications", &P::DismissAllDisplayedNotifications)
      .Method("GetLastNotification", &P::GetLastNotification)
      .Method("OnForeground", &P::OnForeground)
      .Method("OnBackground", &P::OnBackground);
}

// Adds the two managers on top of the records: NotificationMgr, which decides when a notification
// goes to the device, and NotificationHelper, which offers ready-made calls by date, by delay or
// by day.
void DescribeNotifications(reflect::Registry& types) {
  // Runs first so that DateTime, LocalNotification and the other data types are in the registry
  // before the managers whose members use them.
  DescribeNotificationRecords(types);

  using M = NotificationMgr;
  using enum M::OperatingMode;
  // The combined modes are registered as names of their own, so a script picks one value, such as
  // QueueAndClear, and does not have to join several. The type's text name carries the outer
  // class, as it does in C++.
  types.Enum<M::OperatingMode>("NotificationMgr.OperatingMode", {{"NoQueue", NoQueue},
                                                                 {"Queue", Queue},
                                                                 {"ClearOnForegrounding", ClearOnForegrounding},
                                                                 {"RescheduleAfterClearing", RescheduleAfterClearing},
                                                                 {"QueueAndClear", QueueAndClear},
                                                                 {"QueueClearAndReschedule", QueueClearAndReschedule}});
  // HandlerApplicationPause is how the manager learns of a pause. In a mode that queues, the held
  // notifications reach the device at that point, so if the call is left out they stay inside the
  // app and are not shown once it is gone. Initialized lets a script test whether Initialize has
  // been done.
  DescribeManager<M>(types, "NotificationMgr",
                     "Holds timed notifications back while the app runs and hands them to the device at a pause.")
      .Constant("MinimumNotificationTime", M::MinimumNotificationTime)
      .Field("LocalNotificationDelivered", &M::LocalNotificationDelivered)
      .Field("LocalNotificationExpired", &M::LocalNotificationExpired)
      .Property("AutoBadging", &M::autoBadging)
      .Property("Mode", &M::mode)
      .Property("Initialized", &M::Initialized)
      .Property("PendingNotifications", &M::PendingNotifications)
      .Property("Platform", &M::Platform)
      .Property("ReceiveNotificationCallback", &M::ReceiveNotificationCallback)
      .Method("Initialize", &M::Initialize, "channels")
      .Method("CreateNotification", &M::CreateNotification)
      .Method("ScheduleNotification", &M::ScheduleNotification, "notification")
      .Method("CancelNotification", &M::CancelNotification, "notificationId")
      .Method("CancelAllNotifications", &M::CancelAllNotifications)
      .Method("DismissNotification", &M::DismissNotification, "notificationId")
      .Method("DismissAllNotifications", &M::DismissAllNotifications)
      .Method("GetLastNotification", &M::GetLastNotification)
      .Method("HandlerApplicationPause", &M::HandlerApplicationPause, "pauseStatus");

  using H = NotificationHelper;
  // A notification due at 23:15 moves to 08:00 the next morning and one due at 06:30 to 08:00 the
  // same day, while 21:59 and 08:00 stay as they are. Defaults fill parameters from the end: the
  // six values for SendNotification cover badgeNumber to notificationId, so title, body and
  // deliveryTime must be given. A parameter added to a method needs its name in the text and, if
  // it comes last, a default as well. Callers should test the returned id, since 0 and -1 are not
  // ids to cancel by.
  DescribeManager<H>(types, "NotificationHelper",
                     "Schedules local notifications. Quiet hours move those due from 22:00 to 07:59 to 08:00.")
      .Constant("ChannelId", std::string(H::ChannelId))
      .Constant("ReminderChannelId", std::string(H::ReminderChannelId))
      .Constant("NewsChannelId", std::string(H::NewsChannelId))
      .Method("InitChannel", &H::InitChannel)
      .Method("AreNotificationsEnabled", &H::AreNotificationsEnabled)
      .Method("JumpToSettings", &H::JumpToSettings)
      .Method("SendNotification", &H::SendNotification,
              "title, body, deliveryTime, badgeNumber, reschedule, channelId, smallIcon, largeIcon, notificationId")
      .Defaults(std::optional<int32_t>(), false, std::optional<std::string>(), "", "", 0)
      .Doc("The id; 0 without one, -1 while notifications are disabled.")
      .Method("SendNotificationTime", &H::SendNotificationTime, "title, body, endTime, channelId, notiId")
      .Defaults(std::optional<std::string>(), 0)
      .Method("RemoteNotification", &H::RemoteNotification, "title, body, notiId")
      .Defaults(0)
      .Method("SendNotificationBySeconds", &H::SendNotificationBySeconds, "title, body, seconds, notiId")
      .Defaults(0)
      .Method("SendNotificationAtTimedetail", &H::SendNotificationAtTimedetail,
              "title, body, year, month, day, hour, minute, second, notiId")
      .Defaults(0)
      .Doc("A date that the calendar does not have is an error.")
      .Method("SendReminderNotificationByDays", &H::SendReminderNotificationByDays,
              "title, body, dayInterval, hour, minute, notiId")
      .Defaults(0)
      .Method("CancelNotification", &H::CancelNotification, "notificationId")
      .Method("ClearNotifications", &H::ClearNotifications)
      .Method("HideNotification", &H::HideNotification, "notificationId")
      .Method("HideNotifications", &H::HideNotifications)
      .Method("GetLastNotification", &H::GetLastNotification)
      .Method("IsNotRegisteredNotification", &H::IsNotRegisteredNotification)
      .Method("IOSRegisteredNotification", &H::IOSRegisteredNotification)
      .Method("OnApplicationPause", &H::OnApplicationPause, "pauseStatus")
      .Method("SetOnReceiveNotification", &H::SetOnReceiveNotification, "callback")
      .Method("GetAppOpenIntentData", &H::GetAppOpenIntentData)
      .Method("GetTimeZone", &H::GetTimeZone)
      .StaticMethod("ConvertFromUnixTimestamp", &H::ConvertFromUnixTimestamp, "timestamp")
      .Doc("A UTC reading.")
      .StaticMethod("ConvertToUnixTimestamp", &H::ConvertToUnixTimestamp, "date")
      .Doc("Whole seconds, rounded down.");
}

// Registers the three enums and the profile before the manager whose calls use them.
void DescribeSocial(reflect::Registry& types) {
  using enum platform::GraphMethod;
  // Three enums are opened in this one function, which works because their enumerators all differ.
  // NONE, for example, occurs only in AppRequestActionType; a second NONE in one of the others
  // would stop the build.
  types.Enum<platform::GraphMethod>("Pavex.GraphMethod", {{"GET", GET}, {"POST", POST}, {"DELETE", DELETE}});
  using enum platform::ShareDialogMode;
  // These are the values for SetShareDialogMode. The mode is set by that separate call and is not
  // a parameter of FBShareLink.
  types.Enum<platform::ShareDialogMode>("Pavex.ShareDialogMode",
                                        {{"AUTOMATIC", AUTOMATIC}, {"NATIVE", NATIVE}, {"WEB", WEB}, {"FEED", FEED}});
  using enum platform::AppRequestActionType;
  // Used for the actionType of FbAppRequestCustom. That parameter has no default, so a script has
  // to choose a value, NONE included.
  types.Enum<platform::AppRequestActionType>("Pavex.AppRequestActionType",
                                             {{"NONE", NONE}, {"SEND", SEND}, {"ASKFOR", ASKFOR}, {"TURN", TURN}});

  using P = platform::SocialProfile;
  // Login state and profile are separate entries on the manager: IsFbLogin tells whether there is
  // a player, and GetCurrentProfile gives the details listed here.
  types.Record<P>("Pavex.SocialProfile")
      .Doc("The logged-in player as the social SDK knows them.")
      .Field("UserID", &P::userID)
      .Field("Name", &P::name)
      .Field("FirstName", &P::firstName)
      .Field("LastName", &P::lastName)
      .Field("Email", &P::email)
      .Field("ImageURL", &P::imageURL);

  using F = CSFacebookMgr;
  // A callback must look at its first argument before it uses the second, because both outcomes
  // put something there: the raw result after 0, a text after 1. The defaults again fill the last
  // parameters: the four given for FbAppRequestCustom cover filter, excludeIds, data and title, so
  // message, luaCallback, actionType and objectId must be passed. The default values are written
  // in the parameters' own types, such as 0.0F for valueToSum and an empty Parameters.
  DescribeManager<F>(types, "Pavex.CSFacebookMgr",
                     "The social SDK. Each result reaches its callback as (0, raw result) or (1, a text).")
      .Property("IsFbLogin", &F::IsFbLogin)
      .Property("IsFbInit", &F::IsFbInit)
      .Property("IsInstallFB", &F::IsInstallFB)
      .Property("FbAccessToken", &F::FbAccessToken)
      .Method("CheckFacebookInstall", &F::CheckFacebookInstall)
      .Method("InitFacebook", &F::InitFacebook)
      .Method("FbLogin", &F::FbLogin, "luaCallback, permissions, useLimitedLogin")
      .Defaults(false)
      .Method("FbLogout", &F::FbLogout)
      .Method("FbLogPurchase", &F::FbLogPurchase, "logPurchase, currency, parameters")
      .Defaults(F::Parameters())
      .Method("FbLogAppEvent", &F::FbLogAppEvent, "logEvent, valueToSum, parameters")
      .Defaults(0.0F, F::Parameters())
      .Method("FbGraphAPI", &F::FbGraphAPI, "query, method, requestBack")
      .Method("GetCurrentAccessToken", &F::GetCurrentAccessToken)
      .Method("GetCurrentAuthenticationToken", &F::GetCurrentAuthenticationToken)
      .Method("GetCurrentAuthenticationNonce", &F::GetCurrentAuthenticationNonce)
      .Method("GetCurrentProfile", &F::GetCurrentProfile)
      .Method("SetShareDialogMode", &F::SetShareDialogMode, "mode")
      .Method("FBShareLink", &F::FBShareLink, "url, luaCallback, contentTitle, contentDescription, photoURL")
      .Defaults("", "", "")
      .Method("FbAppRequest", &F::FbAppRequest, "message, luaCallback, filter, toIds")
      .Defaults("", "")
      .Doc("`toIds` are separated by commas.")
      .Method("FbAppRequestCustom", &F::FbAppRequestCustom,
              "message, luaCallback, actionType, objectId, filter, excludeIds, data, title")
      .Defaults("", "", "", "");
}

// Describes a single manager, which both receives links through OnDeeplink and keeps the last one
// for scripts that ask later.
void DescribeDeeplinks(reflect::Registry& types) {
  using D = CSDeeplinkManager;
  // RemoveListener does not compare its argument: if one script's listener has been followed by
  // another's, the first script's late call to RemoveListener silences the second. The stored link
  // stays until ClearDeeplinkData, so a script that polls should clear it after use or it will
  // handle the same link twice. The listener hears decoded text while ObtainDeeplinkData gives the
  // raw one, so the two can differ for the same link.
  DescribeManager<D>(types, "Pavex.SDK.CSDeeplinkManager",
                     "Hands the links that open the app, decoded, to one listener; the last stays stored.")
      .Property("DeeplinkDataStr", &D::DeeplinkDataStr)
      .Method("OnDeeplink", &D::OnDeeplink, "url")
      .Method("ObtainDeeplinkData", &D::ObtainDeeplinkData)
      .Doc("The raw text of the last link passed on.")
      .Method("ClearDeeplinkData", &D::ClearDeeplinkData)
      .Method("AddListener", &D::AddListener, "callback")
      .Method("RemoveListener", &D::RemoveListener, "callback")
      .Doc("Clears the listener, whichever is given.");
}

// The games calls appear at two levels: as static methods on the adapter, and again as instance
// methods on CSMobileGameKits, next to its other device features. A change to a shared method's
// parameters has to be made in both chains.
void DescribeGames(reflect::Registry& types) {
  using J = PlatformAchievementJsonItem;
  // The script names equal the C++ members, small first letter included.
  types.Record<J>("Pavex.SDK.PlatformAchievementJsonItem")
      .Field("achievementId", &J::achievementId)
      .Field("progress", &J::progress)
      .Field("isCompleted", &J::isCompleted);

  using P = PlayGamesLocalPlayerAdapter;
  // Five script names, from Id to LegacyIdentifier, lead to the one getter P::Id, so they cannot
  // drift apart. They let scripts written for any of these names read the same value.
  types.Class<P>("Pavex.SDK.PlayGamesLocalPlayerAdapter")
      .Doc("The local player of the games services; every id is its identifier.")
      .Property("Identifier", &P::Identifier)
      .Property("Alias", &P::Alias)
      .Property("DisplayName", &P::DisplayName)
      .Property("IsAuthenticated", &P::IsAuthenticated)
      .Property("Id", &P::Id)
      .Property("DeveloperScopeId", &P::Id)
      .Property("DeveloperScopeIdentifier", &P::Id)
      .Property("LegacyId", &P::Id)
      .Property("LegacyIdentifier", &P::Id)
      .Property("IsUnderAge", &P::IsUnderAge)
      .Method("LoadImage", &P::LoadImage, "callback")
      .Method("LoadFriends", &P::LoadFriends, "callback")
      .Method("AddFriend", &P::AddFriend, "playerId, callback");

  using A = CSGooglePlayGamesAdapter;
  // Everything here is static, so no object is needed; IsAvailable is the entry to ask before
  // relying on the rest. TAG is copied into a std::string, so the registry gets a string that owns
  // its text. The stats calls have one name for each value type, so the caller chooses between int
  // and double by the method and not by how the number looks.
  types.Static("Pavex.SDK.CSGooglePlayGamesAdapter")
      .Doc("The games services, for a build of the GOOGLE store channel only.")
      .Constant("TAG", std::string(A::TAG))
      .Constant("AuthStatusNotAvailable", A::AuthStatusNotAvailable)
      .Constant("AuthStatusAuthenticating", A::AuthStatusAuthenticating)
      .Constant("AuthStatusAuthenticated", A::AuthStatusAuthenticated)
      .StaticProperty("IsAvailable", &A::IsAvailable)
      .StaticMethod("Init", &A::Init)
      .StaticMethod("SignOut", &A::SignOut)
      .StaticMethod("Activate", &A::Activate)
      .StaticMethod("IsAuthenticated", &A::IsAuthenticated)
      .StaticMethod("RequireAuthenticated", &A::RequireAuthenticated, "api")
      .StaticMethod("Authenticate", &A::Authenticate, "interactive, statusCallback")
      .StaticMethod("RequestServerAuthCode", &A::RequestServerAuthCode, "forceRefreshToken, callback")
      .StaticMethod("GetLocalPlayer", &A::GetLocalPlayer)
      .StaticMethod("ShowAchievements", &A::ShowAchievements)
      .StaticMethod("UnlockAchievement", &A::UnlockAchievement, "achievementId, percentage")
      .StaticMethod("LoadAchievementDescriptions", &A::LoadAchievementDescriptions)
      .StaticMethod("RequestPlayerAchievements", &A::RequestPlayerAchievements, "callback")
      .StaticMethod("RecordGameStatsInt", &A::RecordGameStatsInt, "eventName, propertyName, value, autoUpload")
      .StaticMethod("RecordGameStatsDouble", &A::RecordGameStatsDouble, "eventName, propertyName, value, autoUpload")
      .StaticMethod("RecordGameStatsString", &A::RecordGameStatsString, "eventName, propertyName, value, autoUpload")
      .StaticMethod("RecordGameStatsBool", &A::RecordGameStatsBool, "eventName, propertyName, value, autoUpload")
      .StaticMethod("RequestGameStatsUpload", &A::RequestGameStatsUpload)
      .StaticMethod("SaveCloudGame", &A::SaveCloudGame, "filename, content, callback")
      .StaticMethod("LoadCloudGame", &A::LoadCloudGame, "filename, callback")
      .StaticMethod("OnSignInResult", &A::OnSignInResult, "signInStatus, statusCallback")
      .Doc("`signInStatus` is true for a successful sign-in: the callback hears 2, else 0.");

  using K = CSMobileGameKits;
  // ConfigureNetworkServices already starts the notifier, so StartNetworkNotifier is needed only
  // to start it without new settings, for instance after StopNetworkNotifier. Among the callbacks
  // registered here, only the one for the sign-in status has a matching Unregister call. RateApp
  // skips the confirmation only when a script passes true, since its default is false.
  DescribeManager<K>(types, "Pavex.SDK.CSMobileGameKits",
                     "Network reachability, the web view, the review prompt, the settings screens and the games calls.")
      .Method("ConfigureNetworkServices", &K::ConfigureNetworkServices, "serverIP, serverPort")
      .Doc("Then starts the network notifier.")
      .Method("StartNetworkNotifier", &K::StartNetworkNotifier)
      .Method("StopNetworkNotifier", &K::StopNetworkNotifier)
      .Method("RegisterInternetStateChangeEvent", &K::RegisterInternetStateChangeEvent, "callback")
      .Method("RegisterHostReachabilityChangeEvent", &K::RegisterHostReachabilityChangeEvent, "callback")
      .Method("OpenWebView", &K::OpenWebView, "url")
      .Method("CloseWebView", &K::CloseWebView)
      .Method("RegisterWebViewEvent", &K::RegisterWebViewEvent, "callback")
      .Doc("true when the web view shows, false when it hides.")
      .Method("OpenApplicationSettings", &K::OpenApplicationSettings)
      .Method("OpenNotificationSettings", &K::OpenNotificationSettings)
      .Method("IsRateAppAvailable", &K::IsRateAppAvailable)
      .Method("RateApp", &K::RateApp, "skipConfirmation")
      .Defaults(false)
      .Method("IsGameCenterAuthenticated", &K::IsGameCenterAuthenticated)
      .Method("GameCenterAuth", &K::GameCenterAuth, "interactive")
      .Method("GameCenterSignOut", &K::GameCenterSignOut)
      .Method("RegisterAuthStatusChangeEvent", &K::RegisterAuthStatusChangeEvent, "callback")
      .Method("UnregisterAuthStatusChangeEvent", &K::UnregisterAuthStatusChangeEvent)
      .Method("RequestServerAuthCode", &K::RequestServerAuthCode, "forceRefreshToken, callback")
      .Method("PlayerAuthInfo", &K::PlayerAuthInfo)
      .Method("ShowAchievements", &K::ShowAchievements)
      .Method("UnlockAchievement", &K::UnlockAchievement, "achievementId, percentage")
      .Method("LoadAchievementDescriptions", &K::LoadAchievementDescriptions)
      .Method("RequestPlayerAchievements", &K::RequestPlayerAchievements, "callback")
      .Method("RecordGameStatsInt", &K::RecordGameStatsInt, "eventName, propertyName, value, autoUpload")
      .Method("RecordGameStatsDouble", &K::RecordGameStatsDouble, "eventName, propertyName, value, autoUpload")
      .Method("RecordGameStatsString", &K::RecordGameStatsString, "eventName, propertyName, value, autoUpload")
      .Method("RecordGameStatsBool", &K::RecordGameStatsBool, "eventName, propertyName, value, autoUpload")
      .Method("RequestGameStatsUpload", &K::RequestGameStatsUpload)
      .Method("SaveCloudGame", &K::SaveCloudGame, "filename, content, callback")
      .Method("LoadCloudGame", &K::LoadCloudGame, "filename, callback");
}

// The ad records stand here, beside the business events, because HandleAdPaidEvent reports an ad's
// revenue from a paid ad and its value.
void DescribeBusinessEvents(reflect::Registry& types) {
  using V = platform::AdValue;
  // A Value of 1,250,000 with the currency code USD means 1.25 dollars. The purchase and checkout
  // calls below take a price in whole dollars instead, so a Value passed there without dividing by
  // 1,000,000 would be a million times too high.
  types.Record<V>("Pavex.AD.AdValue")
      .Doc("A paid impression's revenue, in millionths of the currency's unit.")
      .Field("Value", &V::Value)
      .Field("CurrencyCode", &V::CurrencyCode)
      .Field("Precision", &V::Precision);
  using R = platform::AdapterResponseInfo;
  // Registered before PaidAd, which holds one of these as LoadedAdapterResponseInfo. The source
  // and the source's instance each have a name and an id, so the pairs must not be mixed up.
  types.Record<R>("Pavex.AD.AdapterResponseInfo")
      .Field("AdSourceName", &R::AdSourceName)
      .Field("AdSourceId", &R::AdSourceId)
      .Field("AdSourceInstanceName", &R::AdSourceInstanceName)
      .Field("AdSourceInstanceId", &R::AdSourceInstanceId);
  using P = platform::PaidAd;
  // Carries no amount of its own: the revenue comes separately as an AdValue, and
  // HandleAdPaidEvent needs both.
  types.Record<P>("Pavex.AD.PaidAd")
      .Doc("A loaded ad, as far as its revenue is reported.")
      .Field("AdUnitId", &P::AdUnitId)
      .Field("LoadedAdapterResponseInfo", &P::LoadedAdapterResponseInfo)
      .Field("ResponseExtras", &P::ResponseExtras);

  using B = CSTikTokBusinessMgr;
  // An early call returns without an error, so a script that must know whether its event can go
  // out has to read isInitialized first. Rounding halves away from zero turns a price of 0.125
  // into 0.13 and -0.125 into -0.13. HandleAdPaidEvent is the one instance method among the static
  // ones, so it needs the manager object.
  DescribeManager<B>(types, "Pavex.SDK.CSTikTokBusinessMgr",
                     "Business events. Until the SDK has started, and always on Android, every call returns at once.")
      .StaticProperty("isInitialized", &B::isInitialized)
      .StaticMethod("TrackCustomEvent", &B::TrackCustomEvent, "eventName, eventId, properties")
      .StaticMethod("TrackPurchaseEvent", &B::TrackPurchaseEvent, "eventId, price, pid, sku")
      .Doc("In USD, rounded to cents with halves away from zero.")
      .StaticMethod("TrackCheckoutEvent", &B::TrackCheckoutEvent, "eventId, price, pid, sku")
      .Method("HandleAdPaidEvent", &B::HandleAdPaidEvent, "rewardedAd, adValue");
}

// Describes the message first, then the manager that receives it and passes it to scripts.
void DescribePushes(reflect::Registry& types) {
  using M = platform::PushMessage;
  // Data can be absent, for example in a message that carries only a notification, so a script
  // must test it before looking up a key such as "trans_data".
  types.Record<M>("Pavex.SDK.PushMessage")
      .Doc("A pushed message: its data map, when it has one, and its notification's texts.")
      .Field("MessageId", &M::messageId)
      .Field("From", &M::from)
      .Field("Data", &M::data)
      .Field("Title", &M::title)
      .Field("Body", &M::body);

  using P = PushIntake;
  // The state reads 0 from the start, 1 during a pause and 2 once the window has closed; in state
  // 2 the "trans_data" of a new message is not kept. OnApplicationPause brings both the pause and
  // the resume in, so the window follows the app only if it is called for both. Token and message
  // have separate callbacks, and a script that wants both must set both.
  DescribeManager<P>(types, "Pavex.SDK.PushIntake",
                     "The push token and the pushed messages; \"trans_data\" is kept while the window is open.")
      .Constant("kWindowAfterResume", P::kWindowAfterResume)
      .Property("gameStateWhenCheckPush", &P::gameStateWhenCheckPush)
      .Doc("0 open since the start, 1 open while paused, 2 closed.")
      .Method("RegisterFCMListener", &P::RegisterFCMListener)
      .Method("UnRegisterFCMListener", &P::UnRegisterFCMListener)
      .Method("RequestToken", &P::RequestToken)
      .Method("FCMToken", &P::FCMToken)
      .Method("SetOnReceivedFCM", &P::SetOnReceivedFCM, "callback")
      .Method("SetOnFCMToken", &P::SetOnFCMToken, "callback")
      .Method("OnMessageReceived", &P::OnMessageReceived, "message")
      .Method("OnApplicationPause", &P::OnApplicationPause, "paused");
}

}  // namespace

// The one function here outside the unnamed namespace, and so the only way in for other code. The
// helpers can be called only from this source file, so a new one has no effect until a call to it
// is added here.
void DescribeServices(reflect::Registry& types) {
  DescribeNativeEvents(types);
  DescribeScreenshots(types);
  // Covers two helpers, because DescribeNotifications calls DescribeNotificationRecords itself.
  // Adding that one to this list as well would describe the same types twice.
  DescribeNotifications(types);
  DescribeSocial(types);
  DescribeDeeplinks(types);
  DescribeGames(types);
  DescribeBusinessEvents(types);
  DescribePushes(types);
}

}  // namespace shell

#include "desktop/android_classes.h"

#include "base/digest.h"
#include "engine/system/device.h"
#include "engine/system/player.h"

namespace desktop {
namespace {

using platform::JavaRef;
using platform::JavaValue;

// The version code of the package that the desktop pretends to have installed.
constexpr int32_t kVersionCode = 17811;

JavaStandIn::Body Answer(JavaValue value) {
  return [value = std::move(value)](const JavaCall&) { return value; };
}

std::filesystem::space_info DataDisk() { return std::filesystem::space(engine::Player::Current().folders().data); }

std::string DeviceId() { return engine::Slot<engine::DeviceFacts>().id; }

void DefineActivity(JavaRuntime& java) {
  const auto vibrator = java.Define("android.os.Vibrator");
  vibrator->Method("vibrate", [](const JavaCall& call) {
    call.Argument<int64_t>(0);
    return JavaValue();
  });

  const auto activity = java.Define(kActivityClass);
  activity->Method("getSystemService", [vibrator](const JavaCall& call) {
    return call.Argument<std::string>(0) == "vibrator" ? JavaValue(JavaRef(vibrator)) : JavaValue();
  });
  java.Define(platform::JavaBridge::kPlayerClass)->SetField("currentActivity", JavaRef(activity));
}

void DefineAppHelper(JavaRuntime& java) {
  java.Define("com.halvane.tools.HalvaneAndroidNative")
      ->Method("getAndroidId", [](const JavaCall&) { return DeviceId(); })
      .Method("getIMEI", Answer({}))  // Android keeps it from ordinary apps.
      .Method("hasPackage", Answer(false))
      .Method("getInternalBuildNumber", Answer(kVersionCode))
      .Method("GetTotalSpace", [](const JavaCall&) { return static_cast<int64_t>(DataDisk().capacity); })
      .Method("GetLeftSpace", [](const JavaCall&) { return static_cast<int64_t>(DataDisk().available); })
      .Method("showToast")
      .Method("openApplicationSettings")
      .Method("openNotificationSettings")
      .Method("debugString")
      .Method("debugInt")
      .Method("debugBoolean");
}

void DefineSamsungHelper(JavaRuntime& java) {
  constexpr std::string_view kName = "com.utils.SamsungJavaHelper";
  java.Define(kName)
      ->Method("getInstance", [&java, kName](const JavaCall&) { return java.New(kName); })
      .Method("getIsCloudEnvironment", Answer(false))
      .Method("getVersionCode", Answer(std::to_string(kVersionCode)))
      .Method("initHelper", [](const JavaCall& call) {
        const auto& receiver = call.Argument<std::string>(0);
        SendMessageLater(receiver, "OnGetGaidFromSamsungSuccess", "gaid_" + base::Md5Hex(DeviceId()));
        SendMessageLater(receiver, "OnGetAccountTypeSuccess", "guest");
        return JavaValue();
      });
}

}  // namespace

void DefineAndroidClasses(JavaRuntime& java) {
  DefineActivity(java);
  DefineAppHelper(java);
  DefineSamsungHelper(java);
}

}  // namespace desktop

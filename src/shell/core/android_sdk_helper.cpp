/*
 * Carries calls from the shell to two Java targets, the current activity and the app's own helper
 * class. Init fetches both references on Android; while a reference is null, calls through it do
 * nothing or return a default. FuncCall reaches the activity by method name with converted script
 * values, and the other calls go through CallNative.
 */
#include "shell/core/android_sdk_helper.h"

#include <utility>

#include "platform/service.h"
#include "shell/core/halvane_utils.h"

namespace shell {
namespace {

using platform::JavaValue;
using NullableText = std::optional<std::string>;

JavaValue ToJava(const reflect::Value& value) {
  if (value.boolean()) return *value.boolean();
  if (value.text()) return *value.text();
  if (value.fraction()) return *value.fraction();
  if (!value.integer()) return {};
  // Java tells int from long when it matches a method, so the size of the number decides the type:
  // 2147483647 goes as a 32-bit int, 2147483648 keeps the wider type.
  return std::in_range<int32_t>(*value.integer()) ? JavaValue(static_cast<int32_t>(*value.integer()))
                                                  : *value.integer();
}

}  // namespace

void AndroidSDKHelper::Init() {
  if (!IsAndroid()) return;
  engine::Guarded([this] {
    auto& java = platform::Service<platform::JavaBridge>();
    // The references are set in turn, so a throw from FindClass leaves _jo set and _halvaneNative
    // null. Each call therefore tests the one that it uses.
    _jo = java.CurrentActivity();
    _halvaneNative = java.FindClass("com.halvane.tools.HalvaneAndroidNative");
  });
}

void AndroidSDKHelper::Dispose() { _jo = _halvaneNative = nullptr; }

void AndroidSDKHelper::FuncCall(std::string_view methodName, reflect::Values param) {
  if (!_jo) return;
  // Scripts give the arguments one by one, or as one list.
  const auto* list = param.size() == 1 ? param[0].As<reflect::Collection>() : nullptr;
  std::vector<JavaValue> arguments;
  // A lone list is spread out: [1, 2] arrives as two Java arguments. A list beside other arguments
  // is converted as a single value.
  for (const reflect::Value& value : list ? list->Items() : std::vector(param.begin(), param.end())) {
    arguments.push_back(ToJava(value));
  }
  try {
    _jo->Invoke(methodName, arguments);
  } catch (const platform::JavaException&) {
    // Scripts use this to try methods that only some builds of the activity have.
  }
}

template <class Result, class... Args>
Result AndroidSDKHelper::CallNative(std::string_view failurePrefix, std::string_view method, const Args&... arguments) {
  // Result() gives false, 0 or an empty optional, and is also valid for void, so queries and
  // commands share this path.
  if (!_halvaneNative) return Result();
  return platform::GuardedJavaCall(failurePrefix, [&] { return _halvaneNative->Call<Result>(method, arguments...); });
}

std::string AndroidSDKHelper::GetAndroidId() {
  // The optional lets Java answer null, which becomes "" here.
  return CallNative<NullableText>("获取AndroidId出错: ", "getAndroidId").value_or("");
}

std::string AndroidSDKHelper::GetIMEI() { return CallNative<NullableText>("获取IMEI出错: ", "getIMEI").value_or(""); }

bool AndroidSDKHelper::HasPackage(const std::string& pageName) {
  return CallNative<bool>("检查包安装状态出错: ", "hasPackage", pageName);
}

std::string AndroidSDKHelper::GetInternalBuildNumber() {
  // "0" means Android without the helper class. Off Android the call below yields no number, and
  // the answer is "".
  if (IsAndroid() && !_halvaneNative) return "0";
  const auto number = CallNative<std::optional<int32_t>>("获取VersionCode出错: ", "getInternalBuildNumber");
  return number ? std::to_string(*number) : "";
}

int64_t AndroidSDKHelper::GetTotalSpace() {
  // Whole division drops the remainder: 1048576 becomes 1024.
  return CallNative<int64_t>("Error getting total disk space: ", "GetTotalSpace") / 1024;
}

int64_t AndroidSDKHelper::GetLeftSpace() {
  return CallNative<int64_t>("Error getting available disk space: ", "GetLeftSpace") / 1024;
}

void AndroidSDKHelper::ShowToast(const std::string& message, bool isLong) {
  CallNative("调用Toast出错: ", "showToast", message, isLong);
}

void AndroidSDKHelper::OpenApplicationSettings() { CallNative("打开应用设置出错: ", "openApplicationSettings"); }

void AndroidSDKHelper::OpenNotificationSettings() { CallNative("打开应用设置出错: ", "openNotificationSettings"); }

void AndroidSDKHelper::DebugString(const std::string& message) {
  CallNative("调用DebugString出错: ", "debugString", message);
}

void AndroidSDKHelper::DebugInt(int num) { CallNative("调用DebugInt出错: ", "debugInt", num); }

void AndroidSDKHelper::DebugBoolean(bool isOn) { CallNative("调用DebugBoolean出错: ", "debugBoolean", isOn); }

}  // namespace shell

/*
 * Keeps a reference to the Java helper object and relays its answers. Before `Startup` and after
 * `Dispose` the cloud flag is false and the version code empty. The advertising id is not asked
 * for here: it arrives as a message and stays until a failure message or `Dispose` clears it.
 */
#include "shell/core/samsung_helper.h"

#include "base/text.h"
#include "platform/service.h"

namespace shell {

using engine::Log;
using platform::GuardedJavaCall;

void SamsungHelper::Startup() {
  const auto helperClass = platform::Service<platform::JavaBridge>().FindClass("com.utils.SamsungJavaHelper");
  _javaobj = helperClass->Call<platform::JavaRef>("getInstance");
  _javaobj->Call("initHelper", sceneObject().name);
}

void SamsungHelper::Dispose() {
  _javaobj = nullptr;
  _gaid.reset();
}

bool SamsungHelper::GetIsCloudEnv() {
  if (!_javaobj) return false;
  return GuardedJavaCall("@samsung GetIsCloudEnv: ", [this] { return _javaobj->Call<bool>("getIsCloudEnvironment"); });
}

std::string SamsungHelper::GetVersionCode() {
  if (!_javaobj) return {};
  return GuardedJavaCall("@samsung GetVersionCode: ", [this] { return _javaobj->Call<std::string>("getVersionCode"); });
}

std::optional<std::string> SamsungHelper::GetGaidToUUid() const {
  Log::Info("@samsung GetGaidToUUid: [" + _gaid.value_or("") + "]");
  return _gaid;
}

void SamsungHelper::OnGetGaidFromSamsungSuccess(const std::string& text) {
  const std::vector<std::string> pieces = base::Split(text, '_');
  // Takes the second piece: "a_b_c" gives "b". A text without an underscore leaves the earlier id
  // in place.
  if (pieces.size() >= 2) _gaid = pieces[1];
}

void SamsungHelper::OnGetAccountTypeSuccess(const std::string& text) {
  Log::Info("@samsung OnGetAccountTypeSuccess from Java: " + text);
}

void SamsungHelper::OnGetAccountTypeFailed(const std::string& text) {
  Log::Info("@samsung OnGetAccountTypeFailed from Java: " + text);
}

}  // namespace shell

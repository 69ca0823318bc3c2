#include "shell/facade/editor_sdk_manager.h"

#include <array>

#include "shell/core/app_const.h"
#include "shell/core/logger.h"
#include "shell/facade/runtime_sdk_manager.h"

namespace shell {

void EditorSDKManager::AppleLogin(AppleLoginCallback callback) {
  callback(kUserId, kAuthorizationCode, SignInJson(kUserId, "tom@editor.invalid", "Tom"));
}

void EditorSDKManager::SendSplunkRecordV2(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                                          OnRequestFinishedDelegate finishedCallback, const std::string& /*token*/,
                                          const std::string& url) {
  // A UUID text, the editor's own with the collector.
  PostCollectorRecord(header, jsonRecordData, std::move(finishedCallback), AppConst::Setting("EDITOR_SPLUNK_TOKEN"),
                      url);
}

void EditorSDKManager::SetFBATE(bool enable) {
  const std::array<reflect::Value, 1> flag = {enable};
  Logger::Log("@halvane SetFBATE: {0}", flag);
}

}  // namespace shell

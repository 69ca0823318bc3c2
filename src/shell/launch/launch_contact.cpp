/*
 * Answers a tap on the contact button: it logs the player in to the help service, opens the
 * questions page with the VIP value in its tag and the app version and UUID attached, then records
 * the event.
 */
#include "engine/system/player.h"
#include "shell/core/user_data.h"
#include "shell/facade/sdk_manager.h"
#include "shell/launch/launch_ui.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {

void LaunchUI::OnContactUsClick() {
  const CS_UserData& user = CS_UserData::Instance();
  SDKManager& sdk = SDKManager::Instance();
  const StringMap metadata = {{"appVersion", engine::Player::Current().settings().app.version},
                              {"uuid", sdk.GetUUID()}};
  sdk.HelpShiftLogin(user.UserId(), user.Nickname(), user.Email());
  sdk.CustomHelpShiftShowFaQs("pl-loading," + user.PlVip(), metadata);
  SplunkManager::Instance().SendHelpshift(1, "");
}

}  // namespace shell

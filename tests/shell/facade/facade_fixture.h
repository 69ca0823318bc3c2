// A player whose settings name the help desk, with helpers that read the journal in order.
#pragma once

#include "support/player_test_base.h"

namespace shell {

class FacadeTest : public support::PlayerTest {
 protected:
  FacadeTest() {
    settings.texts["HELPSHIFT_PLATFORM_ID"] = "maker_platform_20240101000000000-0123456789abcde";
    settings.texts["HELPSHIFT_DOMAIN"] = "maker.helpdesk.invalid";
    settings.texts["FACEBOOK_APP_ID"] = "123456789012345";
    // The business-events SDK starts where the device plays iOS.
    settings.texts["BUSINESS_EVENTS_IOS_APP_ID"] = "1234567890";
    settings.texts["BUSINESS_EVENTS_IOS_BUSINESS_APP_ID"] = "7000000000000000001";
  }

  void SetUp() override {
    PlayerTest::SetUp();
    Lua(R"(
      -- "Target.method" of every call in the journal since the last look, but for the Java calls that only find
      -- the activity's parts and the notification package's extension on the way.
      seen = 0
      function journal()
        local calls, names = CS.Desktop.Device.Calls(), {}
        for index = seen + 1, #calls do
          local target = calls[index].target
          if target ~= "android.app.Activity" and not target:find("^com%.slotshell%.notifications%.") then
            names[#names + 1] = target .. "." .. calls[index].method
          end
        end
        seen = #calls
        return names
      end)");
  }
};

}  // namespace shell

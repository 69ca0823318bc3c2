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
  }

  void SetUp() override {
    PlayerTest::SetUp();
    Lua(R"(
      -- "Target.method" of every call in the journal since the last look.
      seen = 0
      function journal()
        local calls, names = CS.Desktop.Device.Calls(), {}
        for index = seen + 1, #calls do names[#names + 1] = calls[index].target .. "." .. calls[index].method end
        seen = #calls
        return names
      end)");
  }
};

}  // namespace shell

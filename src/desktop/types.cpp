#include "desktop/ad_sdks.h"
#include "desktop/apple_sign_in.h"
#include "desktop/attribution.h"
#include "desktop/billing.h"
#include "desktop/device.h"
#include "desktop/fold_window.h"
#include "desktop/java_runtime.h"
#include "desktop/journal.h"
#include "desktop/service_sdks.h"
#include "desktop/soft_keyboard.h"
#include "desktop/stand_in.h"
#include "engine/audio/audio_output.h"
#include "engine/input/input_devices.h"
#include "engine/input/mouse.h"
#include "engine/system/main_thread.h"
#include "engine/system/player.h"
#include "reflect/describe.h"

namespace desktop {
namespace {

using engine::MainThread;
using engine::Mouse;
using engine::Player;
using engine::Slot;

// Plain tables, so that a script can also encode them.
reflect::Value Calls() {
  auto calls = std::make_shared<reflect::Table>();
  for (const Journal::Entry& entry : Slot<Journal>().Calls()) {
    calls->Append(reflect::ToValue(std::map<std::string, reflect::Value>{
        {"target", entry.target}, {"method", entry.method}, {"args", reflect::ToValue(entry.args)}}));
  }
  return calls;
}

void Pointer(float x, float y, bool pressed) {
  MainThread::Post([x, y, pressed] {
    Mouse& mouse = Slot<Mouse>();
    mouse.MoveTo({x, y});
    mouse.SetButton(0, pressed);
  });
}

void Key(const std::string& name, bool pressed) {
  MainThread::Post([name, pressed] {
    if (engine::ButtonControl* key = Slot<engine::InputDevices>().EnsureKeyboard().Key(name)) key->Set(pressed);
  });
}

void GamepadButton(const std::string& name, bool pressed) {
  MainThread::Post([name, pressed] {
    const engine::Gamepad::Button code = engine::Gamepad::FromName(name);
    if (code != engine::Gamepad::kButtons) Slot<engine::InputDevices>().EnsureGamepad().button(code).Set(pressed);
  });
}

void GamepadStick(float x, float y) {
  MainThread::Post([x, y] { Slot<engine::InputDevices>().EnsureGamepad().leftStick = {x, y}; });
}

void FailNext(const std::string& target, const std::string& method, int code) {
  Slot<Journal>().FailNext(target, method, code);
}

}  // namespace

void DescribeDevice(reflect::Registry& types) {
  DescribeAdControls(types);
  types.Static("Desktop.Device")
      .Doc("Plays the phone, with effect from the next frame.")
      .StaticMethod(
          "Pause", [](bool on) { MainThread::Post([on] { Player::Current().SetPaused(on); }); }, "on")
      .StaticMethod(
          "Focus", [](bool on) { MainThread::Post([on] { Player::Current().SetFocused(on); }); }, "on")
      .StaticMethod("LowMemory", [] { MainThread::Post([] { Player::Current().NotifyLowMemory(); }); })
      .StaticMethod("Send", &SendMessageLater, "object, method, text")
      .Doc("A message from the Java side.")
      .StaticMethod("Pointer", &Pointer, "x, y, pressed")
      .Doc("Moves the pointer to screen pixels from the bottom left corner, with the left button held or not.")
      .StaticMethod("Key", &Key, "name, pressed")
      .Doc("A key by its name (\"a\", \"digit1\", \"space\", \"escape\", \"leftArrow\") goes down or up.")
      .StaticMethod("GamepadButton", &GamepadButton, "name, pressed")
      .Doc(
          "A button of the first gamepad, by control name (\"buttonSouth\", \"dpad/up\") or code (\"South\"); "
          "the first use plugs the gamepad in.")
      .StaticMethod("GamepadStick", &GamepadStick, "x, y")
      .Doc("The first gamepad's left stick, each axis in -1..1.")
      .StaticMethod(
          "Fold", [](const std::string& state) { MainThread::Post([state] { desktop::Fold(state); }); }, "state")
      .Doc("Folds the phone into \"flat\", \"halfOpened\" or \"folded\"; the fold-window observer reports it.")
      .StaticMethod("FailNext", &FailNext, "target, method, code")
      .Defaults(1)
      .Doc("The next such call fails.")
      .StaticMethod("SoftKeyboard", &ShowSoftKeyboard, "height")
      .Doc("Shows the soft keyboard this many pixels high, with its input line above it; 0 hides it.")
      .StaticMethod(
          "AudioDeviceChanged",
          [](bool changed) {
            MainThread::Post([changed] { Slot<engine::AudioOutput>().configurationChanged.Raise(changed); });
          },
          "changed")
      .Doc("The sound output changes; `changed` tells whether another device took over.")
      .StaticMethod(
          "SignInAs",
          [](const std::string& user, const std::string& email, const std::string& givenName,
             const std::string& familyName) {
            StandIn<DesktopAppleSignIn, platform::AppleSignIn>().SignInAs(user, email, givenName, familyName);
          },
          "user, email, givenName, familyName")
      .Defaults("", "")
      .Doc("The account that sign-in with Apple gives from now on; without names, its credential has none.")
      .StaticMethod(
          "Attribute",
          [](const std::string& network, const std::string& campaign, const std::string& deeplink) {
            StandIn<DesktopAttribution, platform::Attribution>().Attribute(network, campaign, deeplink);
          },
          "network, campaign, deeplink")
      .Defaults("")
      .Doc("The attribution service attributes the install anew, with a deferred link unless it is empty.")
      .StaticMethod("Calls", &Calls)
      .Doc("The latest calls to Java and the SDKs, oldest first, as {target, method, args}.");
  DescribeBillingControls(types);
  DescribeServiceControls(types);
}

}  // namespace desktop

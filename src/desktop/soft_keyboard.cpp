#include "desktop/soft_keyboard.h"

#include <algorithm>

#include "desktop/android_classes.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"

namespace desktop {
namespace {

using platform::JavaRef;
using platform::JavaValue;

struct SoftKeyboard {
  int height = 0;
  int visibleFrameHeight = 0;  // What the last visible-frame query filled in.
};

SoftKeyboard& Keyboard() { return engine::Slot<SoftKeyboard>(); }

std::shared_ptr<JavaStandIn> Instance(std::string className) {
  return std::make_shared<JavaStandIn>(std::move(className));
}

}  // namespace

void DefineSoftKeyboard(JavaRuntime& java) {
  java.Define("android.graphics.Rect")->Method("height", [](const JavaCall&) { return Keyboard().visibleFrameHeight; });

  const auto view = Instance("android.view.View");
  view->Method("getWindowVisibleDisplayFrame", [](const JavaCall& call) {
    call.Argument<JavaRef>(0);
    Keyboard().visibleFrameHeight = std::max(engine::Slot<engine::Screen>().height - Keyboard().height, 0);
    return JavaValue();
  });

  const auto decorView = Instance("android.view.View");
  decorView->Method("getHeight", [](const JavaCall&) { return kInputLineHeight; });
  const auto window = Instance("android.view.Window");
  window->Method("getDecorView", [decorView](const JavaCall&) { return JavaRef(decorView); });
  const auto dialog = Instance("android.app.Dialog");
  dialog->Method("getWindow", [window](const JavaCall&) { return JavaRef(window); });

  const auto player = java.Define(platform::JavaBridge::kPlayerClass);
  player->Method("getView", [view](const JavaCall&) { return JavaRef(view); })
      .Method("getSoftInputDialog",
              [dialog](const JavaCall&) { return Keyboard().height > 0 ? JavaValue(JavaRef(dialog)) : JavaValue(); });
  java.Define(kActivityClass)->SetField("player", JavaRef(player));
}

void ShowSoftKeyboard(int height) {
  engine::MainThread::Post([height] { Keyboard().height = std::max(height, 0); });
}

}  // namespace desktop

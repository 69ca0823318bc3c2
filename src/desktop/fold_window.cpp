/*
 * Keeps the current fold state and at most one receiver name in an engine slot, and sends a JSON
 * message when there is something to report. The Java `start` method stores the receiver and
 * reports at once, `Fold` swaps the state and reports the change, and after `stop` reports are
 * dropped while the state is still tracked.
 */
#include "desktop/fold_window.h"

#include <optional>
#include <utility>

#include "base/text.h"
#include "desktop/device.h"
#include "desktop/java_runtime.h"
#include "engine/system/slots.h"

namespace desktop {
namespace {

using platform::JavaValue;

struct FoldWindow {
  std::string state = "flat";
  std::optional<std::string> receiver;  // While started.
};

FoldWindow& Window() { return engine::Slot<FoldWindow>(); }

void Report(const std::string& previous, bool initial) {
  const FoldWindow& window = Window();
  if (!window.receiver) return;
  SendMessageLater(*window.receiver, "OnNativeDisplayChanged",
                   R"({"eventType":"foldState","foldState":")" + base::EscapeJson(window.state) +
                       R"(","previousFoldState":")" + base::EscapeJson(previous) + R"(","initial":)" +
                       (initial ? "true" : "false") + "}");
}

}  // namespace

void Fold(const std::string& state) {
  FoldWindow& window = Window();
  // The report names both states, so the old one is taken out as the new one goes in: "flat"
  // folded to "folded" sends foldState "folded" with previousFoldState "flat". Folding into the
  // same state is still reported.
  const std::string previous = std::exchange(window.state, state);
  Report(previous, false);
}

void InstallFoldWindow() {
  Java()
      .Define(kFoldWindowObserverClass)
      ->Method("start",
               [](const JavaCall& call) {
                 Window().receiver = call.Argument<std::string>(0);
                 // The receiver must be stored before this, or the report would be dropped. With
                 // no earlier state to tell of, the current one is given as the previous one too.
                 Report(Window().state, true);
                 return JavaValue();
               })
      .Method("stop", [](const JavaCall&) {
        Window().receiver.reset();
        return JavaValue();
      });
}

}  // namespace desktop

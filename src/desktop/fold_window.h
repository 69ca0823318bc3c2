// The desktop's side of the app's fold-window observer: while started, it sends the display state as JSON to the
// receiver object's "OnNativeDisplayChanged", first an initial report and then one for each fold the player makes.
#pragma once

#include <string>

namespace desktop {

inline constexpr std::string_view kFoldWindowObserverClass = "com.halvane.tools.FoldWindowObserver";

// The phone is folded into this state ("flat", "halfOpened", "folded"); a started observer reports it.
void Fold(const std::string& state);

void InstallFoldWindow();

}  // namespace desktop

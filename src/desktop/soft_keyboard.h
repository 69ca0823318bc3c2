// The engine player's soft keyboard as its Java side shows it: a text-input dialog whose window sits on the keyboard,
// and the part of the app's window that stays visible. Shown, the keyboard takes its height from the bottom of the
// screen and the dialog's input line `kInputLineHeight` above that.
#pragma once

#include "desktop/java_runtime.h"

namespace desktop {

inline constexpr int kInputLineHeight = 96;  // Pixels.

void DefineSoftKeyboard(JavaRuntime& java);

// From the next frame; 0 hides it.
void ShowSoftKeyboard(int height);

}  // namespace desktop

// The Java classes of Android itself and the app's own helpers.
#pragma once

#include "desktop/java_runtime.h"

namespace desktop {

inline constexpr std::string_view kActivityClass = "android.app.Activity";

void DefineAndroidClasses(JavaRuntime& java);

}  // namespace desktop

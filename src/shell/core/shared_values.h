// The few values that a late folder owns and earlier ones read. It is a slot.
#pragma once

#include <string>

namespace shell {

struct SharedValues {
  std::string LAUNCH_TS;      // Of `GameLaunch`: when this launch began, in UTC, as "MMdd_HHmmss".
  bool DebugEnabled = false;  // Of `DebuggerManager`.
};

}  // namespace shell

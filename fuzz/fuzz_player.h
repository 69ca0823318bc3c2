// The one player of a fuzzing run, for the readers that log, keep settings or need the described types. It starts on
// the first input and lasts for the whole run.
#pragma once

#include "support/sandbox.h"

namespace fuzz {

inline support::Sandbox& Player() {
  static support::Sandbox* const sandbox = [] {
    auto* made = new support::Sandbox;  // Never destroyed: libFuzzer may end the run from any thread.
    made->player();
    return made;
  }();
  return *sandbox;
}

// Drops what the engine log kept, so that a long run does not grow.
inline void ForgetLog() { Player().TakeErrors(); }

}  // namespace fuzz

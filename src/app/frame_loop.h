// Runs the player's frames, at the target rate or unpaced, until something asks to quit.
#pragma once

#include "app/options.h"
#include "engine/system/player.h"

namespace app {

// From here on SIGINT and SIGTERM end the frame loop in the ordinary way.
void QuitOnSignals();

void RunFrames(engine::Player& player, const Options& options);

}  // namespace app

// The end that every kind of update check shares once the bundles are in place: the asset map, the two Lua bundles,
// the word tables and the start of the Lua game, with a launch record before each of the last three. Main thread only.
#pragma once

#include <memory>

#include "engine/scene/routine.h"

namespace shell {

class ManagerComponent;

engine::Routine OpenContentAndStartLua(bool relaunch);

// After a relaunch the game starts afresh in a new Lua environment.
void StartLua(bool relaunch);

// Destroys the manager's object half a second from now, unless the answer is stopped before.
std::shared_ptr<engine::RoutineState> RemoveSoon(ManagerComponent& manager);

}  // namespace shell

#include "engine/anim/clip_driver.h"

#include <algorithm>

#include "engine/system/log.h"
#include "engine/system/player.h"
#include "engine/system/time.h"

namespace engine {

void ClipDriver::OnEnable() { Slot<ClipDrivers>().Add(*this); }

void ClipDriver::OnDisable() {
  if (auto* drivers = FindSlot<ClipDrivers>()) drivers->Remove(*this);
}

ClipDrivers::ClipDrivers() {
  Player::Current().Hook(Phase::Animation, [this] { Run(); });
}

void ClipDrivers::Add(ClipDriver& driver) {
  std::erase_if(_drivers, [](const Handle<ClipDriver>& handle) { return !handle; });
  if (std::ranges::find(_drivers, Handle<ClipDriver>(driver)) == _drivers.end()) _drivers.emplace_back(driver);
}

void ClipDrivers::Remove(ClipDriver& driver) { std::erase(_drivers, Handle<ClipDriver>(driver)); }

void ClipDrivers::Run() {
  const float seconds = Time::deltaTime();
  // A clip may enable or disable a driver, so the walk goes over a copy.
  for (const Handle<ClipDriver>& driver : std::vector(_drivers)) {
    if (driver && driver->isRunning()) Guarded([&] { driver->Advance(seconds); });
  }
}

}  // namespace engine

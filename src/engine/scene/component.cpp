/*
 * Turns the flags of a component and its object into callbacks. `Refresh` compares what should run
 * with what does run and makes up the difference, so it can be called again at no cost. Disabling
 * takes the component off its ticks but leaves its routines going; an inactive object stops both.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ticks.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"

namespace engine {

SceneObject& Component::sceneObject() const {
  if (!_object) reflect::ThrowMissingObject();
  return *_object;
}

Transform& Component::transform() const { return sceneObject().transform(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Destroy() {
  if (!_object) return;
  if (this == &transform()) throw base::Error("a transform goes only with its object");
  Slot<World>().DestroyLater(*this);
}

std::shared_ptr<RoutineState> Component::StartRoutine(Routine routine) {
  return Slot<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Slot<Scheduler>().StopAllOf(*this);
}

bool Component::HasOwner() const { return _object && _object->HasOwner(); }

void Component::Decline(Tick tick) { Slot<Ticks>().Remove(*this, tick, kDeclined); }

void Component::Refresh() {
  // Each callback may change the flags again, so they are read anew after it.
  const auto isActive = [this] { return _object && !_ending && _object->activeInHierarchy(); };
  if (!_created && isActive()) {
    _created = true;
    Guarded([this] { OnCreate(); });
  }
  if (!isActive()) StopAllRoutines();
  if (!_enabled || !isActive()) {
    Stop();
  } else if (!_running) {
    // Set before the callback: an `OnEnable` that disables the component enters `Refresh` again,
    // which must find it running to send `OnDisable`.
    _running = true;
    Slot<Ticks>().Add(*this);
    Guarded([this] { OnEnable(); });
  }
}

void Component::Stop() {
  if (!std::exchange(_running, false)) return;
  for (const Tick tick : {Tick::Fixed, Tick::Update, Tick::Late}) Slot<Ticks>().Remove(*this, tick, kNotListed);
  Guarded([this] { OnDisable(); });
}

void Component::NotifyDestruction() {
  // With `_ending` set, `Refresh` takes the object for inactive, so routines stop and `OnDisable`
  // comes before `OnDestroy`. A second notice returns here.
  if (std::exchange(_ending, true)) return;
  Refresh();
  if (_created) Guarded([this] { OnDestroy(); });
}

void Component::Detach() {
  _object = nullptr;
  MarkDestroyed();
}

}  // namespace engine

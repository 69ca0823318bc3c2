// A piece of behaviour on a scene object. A subclass overrides the callbacks that it needs; an exception from one is
// logged and the frame goes on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "reflect/object.h"

namespace engine {

using reflect::Handle;
using reflect::Share;

class Routine;
class RoutineState;
class SceneObject;
class Transform;

enum class Tick { Fixed, Update, Late };

class Component : public reflect::Object {
 public:
  using ComponentBase = Component;

  Component() = default;
  Component(const Component&) = delete;

  // These two throw once the component is destroyed.
  SceneObject& sceneObject() const;
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  // Between `OnEnable` and `OnDisable`: enabled, on an active object.
  bool isRunning() const { return _running; }

  // Removes the component from its object at the end of the frame.
  void Destroy();

  // Runs the routine's first step now. The routine ends when this component is destroyed or its object is deactivated;
  // on an inactive object it is not started, and an error is logged.
  std::shared_ptr<RoutineState> StartRoutine(Routine routine);
  void StopAllRoutines();

  bool HasOwner() const override;

 protected:
  // Once, when the object is first active; a template's values are in place.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  // Only after `OnCreate`. The object and its other components are still there.
  virtual void OnDestroy() {}

  // These reach running components only.
  virtual void OnLevelLoaded() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Player;
  friend class SceneObject;
  friend class Scheduler;
  friend class Ticks;
  friend class World;

  // A component that does not override a tick hears it once, and is then taken off its list.
  virtual void FixedUpdate() { Decline(Tick::Fixed); }
  virtual void Update() { Decline(Tick::Update); }
  virtual void LateUpdate() { Decline(Tick::Late); }
  void Decline(Tick tick);

  // Brings the callbacks up to date with the flags of the component and its object.
  void Refresh();
  void Stop();
  void NotifyDestruction();
  void Detach();

  static constexpr uint32_t kNotListed = UINT32_MAX;
  static constexpr uint32_t kDeclined = UINT32_MAX - 1;

  SceneObject* _object = nullptr;
  std::array<uint32_t, 3> _tickPlaces = {kNotListed, kNotListed, kNotListed};
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _ending = false;
  bool _hasRoutines = false;
};

}  // namespace engine

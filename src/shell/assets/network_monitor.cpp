/*
 * Instance finds or creates the one monitor, OnFirstFrame takes a silent first reading, and Update
 * compares later readings with it.
 */
#include "shell/assets/network_monitor.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace shell {

NetworkMonitor& NetworkMonitor::Instance() {
  if (auto* existing = engine::Slot<engine::World>().FindComponent<NetworkMonitor>()) return *existing;
  engine::SceneObject& object = engine::SceneObject::Create("NetworkMonitor");
  object.KeepAcrossScenes();
  return object.AddComponent<NetworkMonitor>();
}

void NetworkMonitor::OnFirstFrame() {
  reachability = engine::Slot<engine::DeviceFacts>().reachability;
  _time = engine::Slot<engine::World>().timeSinceSceneLoad();
}

void NetworkMonitor::Update() {
  if (_paused) return;
  const double now = engine::Slot<engine::World>().timeSinceSceneLoad();
  // The monitor outlives scenes, and a scene load starts their clock again: sample from there.
  if (now < _time) _time = now;
  if (now - _time < sampleTime) return;
  _time = now;
  const engine::NetworkReachability current = engine::Slot<engine::DeviceFacts>().reachability;
  if (current == reachability) return;
  // Stored before the call, so a callback that reads the field sees the new value.
  reachability = current;
  if (onReachabilityChanged) onReachabilityChanged(current);
}

}  // namespace shell

/*
 * Builds the opening scene in code, as three separate root objects beside the UI root. Layers nest
 * by transform: each is created under its parent and stretched over it.
 */
#include "app/first_scene.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "shell/launch/game_launch.h"
#include "shell/services/native_msg_rx.h"

namespace app {
namespace {

using engine::SceneObject;

// The layout is made for a phone held upright; a wider screen shows all of it.
constexpr engine::Vector2 kReferenceResolution{720, 1465};

// Fills its parent's rectangle.
SceneObject& Layer(std::string name, SceneObject& parent) {
  SceneObject& layer = SceneObject::Create(std::move(name), &parent.transform());
  // Anchors at opposite corners, (0, 0) and (1, 1), tie the layer's edges to its parent's, so it
  // follows when the parent changes size.
  layer.transform().anchorMin = {0, 0};
  layer.transform().anchorMax = {1, 1};
  return layer;
}

}  // namespace

void LoadFirstScene() {
  SceneObject& uiRoot = SceneObject::Create("UIRoot");
  uiRoot.AddComponent<engine::Canvas>();
  uiRoot.AddComponent<engine::GraphicRaycaster>();
  auto& scaler = uiRoot.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceResolution;
  scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
  // The inner call runs first, so the result is UIRoot, then Layers, then LaunchLayer.
  Layer("LaunchLayer", Layer("Layers", uiRoot));
  SceneObject& events = SceneObject::Create("EventSystem");
  events.AddComponent<engine::EventSystem>();
  events.AddComponent<engine::PointerInputModule>();

  SceneObject::Create("NativeMsgRx").AddComponent<shell::NativeMsgRx>();
  // Added last, so that the UI root, the event system and the message receiver already exist when
  // the launch begins.
  SceneObject::Create("GameLaunch").AddComponent<shell::GameLaunch>();
}

}  // namespace app

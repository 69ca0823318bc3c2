#include "shell/ui/gamepad_cursor.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace shell {
namespace {

engine::SceneObject& GamepadCursor(engine::Transform& parent) {
  engine::SceneObject& root = engine::SceneObject::Create("GamepadCursor", &parent);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 32000;  // Over every screen of the game.
  engine::SceneObject& cursor = engine::SceneObject::Create("Cursor", &root.transform());
  cursor.transform().anchorMin = {0, 0};
  cursor.transform().anchorMax = {0, 0};
  cursor.transform().SetSize({32, 32});
  cursor.transform().pivot = {0, 1};  // The arrow's tip.
  auto& image = cursor.AddComponent<engine::Image>();
  image.raycastTarget = false;  // The cursor never hides what it points at.
  return root;
}

}  // namespace

engine::SceneObject* InstantiateBuiltInTemplate(std::string_view path, engine::Transform& parent) {
  if (path == "GamepadCursor/GamepadCursor") return &GamepadCursor(parent);
  return nullptr;
}

}  // namespace shell

// The fixture of the UI tests: a screen of 400 x 300 pixels, a canvas over it that scripts find as "Canvas", an
// event system with its pointer module, and boxes that note the pointer events they hear.
#pragma once

#include <string>

#include "base/format.h"
#include "base/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "support/player_test_base.h"

namespace engine {

// Notes each pointer event in the engine log as "name.event".
struct EventProbe final : Component,
                          PointerEnterHandler,
                          PointerExitHandler,
                          PointerDownHandler,
                          PointerUpHandler,
                          PointerClickHandler,
                          BeginDragHandler,
                          DragHandler,
                          EndDragHandler,
                          DropHandler {
  void Note(const char* event) const { Log::Info(sceneObject().name + "." + event); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
};

class UITest : public support::PlayerTest {
 protected:
  UITest() {
    settings.device.width = 400;
    settings.device.height = 300;
  }

  void SetUp() override {
    PlayerTest::SetUp();
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    SceneObject& events = SceneObject::Create("EventSystem");
    events.AddComponent<EventSystem>();
    events.AddComponent<PointerInputModule>();
    Step();
  }

  static Transform& CanvasRect() { return SceneObject::Find("Canvas")->transform(); }

  // An image over these screen pixels, from the bottom left, with a probe unless `probe` is false.
  static SceneObject& Box(std::string name, Rect pixels, Transform* parent = nullptr, bool probe = true) {
    SceneObject& box = SceneObject::Create(std::move(name), parent ? parent : &CanvasRect());
    Transform& rect = box.transform();
    rect.SetPosition({pixels.center(), 0});
    rect.SetSize(pixels.size());
    box.AddComponent<Image>();
    if (probe) box.AddComponent<EventProbe>();
    return box;
  }

  // Moves the device's pointer and runs the frame in which the event system sees it.
  void Pointer(float x, float y, bool pressed) {
    Lua(base::Format("CS.Desktop.Device.Pointer({0}, {1}, {2})", x, y, pressed ? "true" : "false"));
    Step();
  }

  // What the probes heard since the last call.
  std::string Heard() {
    std::string heard = base::Join(Logged(), " ");
    TakeErrors();
    return heard;
  }
};

}  // namespace engine

// Turns the left mouse button's pointer into UI events: enter and exit as it moves over objects, down and up as it
// is pressed and released, click when it is released over what took the press, and begin-drag, drag, end-drag and
// drop once a press moves past the event system's threshold. It reads the device's pointer unless another input
// source is installed in its place.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/pointer_input.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class PointerInputModule final : public Component {
 public:
  // Two presses of one object within this many seconds count as a double click.
  static constexpr double kDoubleClickSeconds = 0.3;

  // The installed source, or the device.
  const PointerInput& input() const;
  PointerInput* inputOverride() const;
  // Null puts the device back. A source that is a component goes when the component does.
  void SetInputOverride(PointerInput* source);

  // By pointer id; the left mouse button's is `PointerEventData::kLeftButton`.
  std::map<int, std::shared_ptr<PointerEventData>>& pointerData() { return _pointerData; }
  PointerEventData* GetPointerData(int id) const;

  void Process();

 private:
  void ProcessPress(PointerEventData& data, bool pressed, bool released, SceneObject* over);
  void ProcessDrag(PointerEventData& data);
  static void HandleEnterAndExit(PointerEventData& data, SceneObject* entered);

  std::map<int, std::shared_ptr<PointerEventData>> _pointerData;
  PointerInput* _override = nullptr;
  Handle<reflect::Object> _overrideLife;
  bool _overrideIsObject = false;
  std::vector<RaycastResult> _hits;  // Kept from frame to frame, empty between them.
};

}  // namespace engine

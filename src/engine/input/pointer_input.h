// What the UI's pointer module asks about the pointer. This base answers from the device's mouse; a subclass that is
// installed as the module's input source may answer otherwise, for instance with a pointer that a gamepad moves.
#pragma once

#include "engine/scene/geometry.h"

namespace engine {

class PointerInput {
 public:
  virtual ~PointerInput() = default;

  virtual bool mousePresent() const { return true; }
  // Screen pixels from the bottom left corner.
  virtual Vector2 mousePosition() const;
  virtual Vector2 mouseScrollDelta() const;
  // The desktop has no touch screen.
  virtual int touchCount() const { return 0; }
  // 0 is the left button, 1 the right and 2 the middle one.
  virtual bool GetMouseButton(int button) const;
  virtual bool GetMouseButtonDown(int button) const;
  virtual bool GetMouseButtonUp(int button) const;
};

}  // namespace engine

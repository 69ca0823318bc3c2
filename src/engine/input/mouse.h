// The pointer as the device reports it: a position in screen pixels from the bottom left corner, three buttons and a
// scroll wheel, with what changed in the current frame. It is a slot; main thread only.
#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace engine {

class Mouse {
 public:
  static constexpr int kButtons = 3;  // Left, right, middle.

  void MoveTo(Vector2 position) { _position = position; }
  // A press and a release within one frame count as both.
  void SetButton(int button, bool pressed);
  void Scroll(Vector2 delta);

  Vector2 position() const { return _position; }
  bool IsHeld(int button) const;
  bool WentDown(int button) const;
  bool WentUp(int button) const;
  Vector2 scrollDelta() const;

 private:
  struct Button {
    bool held = false;
    int downFrame = -1;
    int upFrame = -1;
  };

  const Button* Find(int button) const;

  Vector2 _position{0, 0};
  std::array<Button, kButtons> _buttons;
  Vector2 _scroll{0, 0};
  int _scrollFrame = -1;
};

}  // namespace engine

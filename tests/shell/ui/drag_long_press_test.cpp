/*
 * Plays pointer presses, moves and releases over boxes and checks what scripts hear from two
 * components: one relays drags and drops, the other turns a long hold into a callback of its own.
 * The pointer state persists between frames, so a hold is one press followed by plain steps. Frame
 * lengths are chosen so that the held time can be counted exactly.
 */
#include "engine/ui/ui_scene.h"
#include "shell/ui/drag_drop_trigger.h"
#include "shell/ui/long_press_button.h"

namespace shell {
namespace {

class DragLongPressTest : public engine::UITest {
 protected:
  // Presses or releases the device's pointer and runs one frame of `seconds`.
  void Hold(float x, float y, bool pressed, double seconds) {
    Lua(base::Format("CS.Desktop.Device.Pointer({0}, {1}, {2})", x, y, pressed ? "true" : "false"));
    Step(1, seconds);
  }
};

TEST_F(DragLongPressTest, TriggersRelayDragsAndDropsToScriptsButNotPlainHovering) {
  Box("item", {0, 0, 100, 100}, nullptr, false).AddComponent<DragDropTrigger>();
  Box("slot", {200, 0, 100, 100}, nullptr, false).AddComponent<DragDropTrigger>();
  Lua(R"(
    heard = {}
    for _, name in ipairs({"item", "slot"}) do
      local trigger = CS.Engine.SceneObject.Find(name):GetComponent(typeof(CS.Pavex.UI.DragDropTrigger))
      for _, event in ipairs({"PointerEnter", "PointerExit", "BeginDrag", "Drag", "EndDrag", "Drop"}) do
        trigger["On" .. event .. "Handler"] = function(data)
          table.insert(heard, name .. "." .. event .. (data.dragging and "*" or ""))
        end
      end
    end)");
  // Crossing both boxes without a press yields nothing: enter and exit are relayed during a drag
  // alone.
  Pointer(250, 50, false);
  Pointer(50, 50, false);
  Lua("expect(heard, {})");

  Pointer(50, 50, true);
  Pointer(70, 50, true);
  Pointer(250, 50, true);
  Pointer(250, 50, false);
  // A star marks events whose data already says dragging. BeginDrag comes before that flag is set,
  // while Drop and EndDrag come before it is cleared, and the drop precedes the end.
  Lua(R"(expect(heard, {"item.BeginDrag", "item.Drag*", "item.PointerExit*", "slot.PointerEnter*", "item.Drag*",
                        "slot.Drop*", "item.EndDrag*"}))");
}

TEST_F(DragLongPressTest, AHeldButtonFiresItsLongPressOnceAndSwallowsTheClick) {
  Box("button", {0, 0, 100, 100}, nullptr, false).AddComponent<UILongPressButton>();
  Lua(R"(
    button = CS.Engine.SceneObject.Find("button"):GetComponent(typeof(CS.Pavex.UI.UILongPressButton))
    clicks, longPresses = 0, 0
    button.onClick:Add(function() clicks = clicks + 1 end)
    button.OnLongPressClick = function() longPresses = longPresses + 1 end
    expect(button.longPressTriggerTime, 1))");

  // Frames of a quarter second, so that the held time reaches the trigger time exactly.
  Hold(50, 50, true, 0.25);
  // Three frames make 0.75 seconds, short of the trigger time of 1, so the release is an ordinary
  // click.
  Step(2, 0.25);
  Hold(50, 50, false, 0.25);
  Lua("expect({clicks, longPresses}, {1, 0})");

  Hold(50, 50, true, 0.25);
  Step(2, 0.25);
  Lua("expect(longPresses, 0)");
  // The fourth frame brings the held time to exactly 1 second, and reaching the time is enough to
  // fire.
  Step(1, 0.25);
  Lua("expect(longPresses, 1)");
  // Another second of holding must not fire again, and the release must add no click.
  Step(4, 0.25);
  Hold(50, 50, false, 0.25);
  Lua("expect({clicks, longPresses}, {1, 1})");

  Hold(50, 50, true, 0.25);
  Hold(50, 50, false, 0.25);
  Lua("expect({clicks, longPresses}, {2, 1})");

  Hold(50, 50, true, 0.25);
  // Leaving the button gives up the hold. Coming back with the pointer still down does not start a
  // new one, even after two more seconds.
  Hold(250, 50, true, 0.25);
  Hold(50, 50, true, 0.25);
  Step(8, 0.25);
  Hold(50, 50, false, 0.25);
  Lua("expect(longPresses, 1)");

  // With a trigger time of zero the frame of the press itself fires.
  Lua("button.longPressTriggerTime = 0");
  Hold(50, 50, true, 0.25);
  Lua("expect(longPresses, 2)");
  Hold(50, 50, false, 0.25);

  // At 60 frames a second the second's sixtieth frame fires, although sixty single-precision steps add up to less.
  Lua("button.longPressTriggerTime = 1");
  Hold(50, 50, true, 1.0 / 60);
  Step(58, 1.0 / 60);
  Lua("expect(longPresses, 2)");
  Step(1, 1.0 / 60);
  Lua("expect(longPresses, 3)");
}

}  // namespace
}  // namespace shell

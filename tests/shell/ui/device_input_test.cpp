/*
 * Drives a simulated keyboard, gamepad and pointer through script calls and checks two outputs:
 * the button changes that a script subscriber notes, and the enter, down, up, click and exit
 * events that boxes on the screen receive. A test sets device state, runs frames so that the input
 * samples it, then compares what was heard since the last look. The pointer has two possible
 * owners, the gamepad's virtual cursor and the real mouse or finger, and much of the code is about
 * the handover between them. A press that loses its owner must end in a cancel, without a click.
 */
#include "engine/input/input_devices.h"
#include "engine/ui/ui_scene.h"
#include "shell/scripting/lua_manager.h"

namespace shell {
namespace {

// A 400 x 300 screen with the device input on the event system's object; scripts keep the button changes in
// `heard` as "device control phase".
class DeviceInputTest : public engine::UITest {
 protected:
  // Take hands over the list and puts an empty one in its place, so each expectation covers just
  // the changes since the previous Take.
  void SetUp() override {
    UITest::SetUp();
    Lua(R"(
      Input = CS.Pavex.UI.DeviceInput
      Device = CS.Desktop.Device
      heard = {}
      function Take() local taken = heard; heard = {}; return taken end
      function At() local at = Input.PointerPosition; return {at.x, at.y} end)");
  }

  // Kept apart from SetUp so that a test can bring devices into some state before the input
  // exists. The subscriber is added before the first frame runs, so it misses no change from that
  // frame on.
  void Start() {
    Lua(R"(
      Input.Initialize(CS.Engine.SceneObject.Find("EventSystem"))
      input = CS.Engine.SceneObject.Find("EventSystem"):GetComponent(typeof(Input))
      input.ButtonChanged:Add(function(device, control, phase)
        table.insert(heard, device .. " " .. control .. " " .. phase)
      end))");
    Step();
  }

  // The script runs before the frames, so all device calls in one script are sampled together by
  // the first frame.
  void Run(const char* script, int frames = 1) {
    Lua(script);
    Step(frames);
  }
};

TEST_F(DeviceInputTest, KeysAndGamepadButtonsReachScriptsAsChanges) {
  // A key already held when the input starts is taken as it is: neither its Down nor its later Up
  // appears in the expected list.
  Run("Device.Key('b', true)");
  Start();
  // Changes found in one frame come in the device's order, not in the order of pressing: space is
  // reported before a. In the next script the unknown name 'nokey' adds no entry.
  Run("Device.Key('a', true); Device.Key('space', true)");
  Run("Device.Key('a', false); Device.Key('b', false); Device.Key('nokey', true)");
  Lua(R"(expect(Take(), {"Keyboard space Down", "Keyboard a Down", "Keyboard a Up"}))");

  Run("Device.GamepadButton('buttonEast', true)");
  Lua(R"(expect({input.IsControlling, Take()}, {true, {"Gamepad buttonEast Down"}}))");
  // The name DpadUp comes back to scripts as dpad/up, and start is listed first although it was
  // pressed second.
  Run("Device.GamepadButton('DpadUp', true); Device.GamepadButton('start', true)");
  Run("Device.GamepadButton('start', false)");
  Lua(R"(expect(Take(), {"Gamepad start Down", "Gamepad dpad/up Down", "Gamepad start Up"}))");

  Run("Device.Key('a', true)");
  // Losing focus cancels all that is still held, gamepad first, then keyboard. The space key, down
  // since the first frame with keys, is among them, and the gamepad gives up the pointer.
  Run("Device.Focus(false)");
  Lua(R"(expect(Take(), {"Keyboard a Down", "Gamepad buttonEast Cancel", "Gamepad dpad/up Cancel",
                          "Keyboard a Cancel", "Keyboard space Cancel"});
         expect(input.IsControlling, false))");
  // The key was already cancelled, so letting it go after focus returns must not produce an Up
  // without a matching Down.
  Run("Device.Focus(true); Device.Key('a', false)");
  Lua(R"(expect(Take(), {}))");

  Run("Device.Key('c', true)");
  // No frame runs between the removal and the check: the cancel is sent during the removal itself.
  engine::Slot<engine::InputDevices>().RemoveKeyboard();
  Lua(R"(expect(Take(), {"Keyboard c Down", "Keyboard c Cancel"}))");

  Run("Device.Key('x', true)");
  // Shutdown also cancels at once, and it leaves the component in place but disabled.
  Lua("Input.Shutdown()");
  Lua(R"(expect(Take(), {"Keyboard x Down", "Keyboard x Cancel"}); expect(input.enabled, false))");
}

// The failing subscriber comes first on purpose: if its error ended the round of calls, the second
// subscriber would hear nothing.
TEST_F(DeviceInputTest, ASubscriberThatFailsLosesNoChangeForTheOthersNorStopsTheShutdown) {
  Lua(R"(
    Input.Initialize(CS.Engine.SceneObject.Find("EventSystem"))
    input = CS.Engine.SceneObject.Find("EventSystem"):GetComponent(typeof(Input))
    input.ButtonChanged:Add(function() error("broken handler") end)
    input.ButtonChanged:Add(function(device, control, phase)
      table.insert(heard, device .. " " .. control .. " " .. phase)
    end))");
  Step();
  Run("Device.Key('a', true); Device.Key('b', true)");
  Run("Device.Key('a', false)");
  Lua(R"(expect(Take(), {"Keyboard a Down", "Keyboard b Down", "Keyboard a Up"}))");
  const std::vector<std::string> errors = TakeErrors();
  // One error for each of the three changes. The assertion stops the test here if there are fewer,
  // since the next line reads the first entry.
  ASSERT_EQ(errors.size(), 3U);
  EXPECT_THAT(errors[0], testing::HasSubstr("broken handler"));

  // Key b is still down, so the shutdown has one cancel to send. The broken handler fails on that
  // too, yet the component still ends up disabled.
  LuaManager::inputHooks().shutdownInput();
  Lua(R"(expect({Take(), input.enabled}, {{"Keyboard b Cancel"}, false}))");
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(DeviceInputTest, TheGamepadTakesThePointerOverAndClicksWithSouth) {
  Box("left", {0, 100, 100, 100});
  Box("right", {300, 100, 100, 100});
  Start();
  Lua("expect(At(), {0, 0})");

  // A full deflection crosses the shorter side, 300 pixels, in a second.
  Lua("Device.GamepadStick(1, 0)");
  // The virtual pointer sets out from the screen's centre, (200, 150). A quarter second at 300
  // pixels a second adds 75, which gives 275, and the next quarter gives 350, inside the right
  // box.
  Step(1, 0.25);
  Lua("expect({input.IsControlling, At()}, {true, {275, 150}})");
  Step(1, 0.25);
  Lua("Device.GamepadStick(0, 0)");
  Step(2);
  Lua("expect(At(), {350, 150})");
  EXPECT_EQ(Heard(), "right.enter");
  const engine::SceneObject* cursor = engine::SceneObject::Find("EventSystem/GamepadCursor");
  ASSERT_NE(cursor, nullptr);
  // The drawn cursor must stand where the reported pointer is, or the player would click beside
  // it.
  EXPECT_EQ(cursor->transform().Find("Cursor")->anchoredPosition, engine::Vector2(350, 150));

  Run("Device.GamepadButton('South', true)");
  Lua("expect({Input.PointerDownThisFrame, Input.PointerPressed}, {true, true})");
  // The second frame gives the UI time to turn the release into up and click.
  Run("Device.GamepadButton('South', false)", 2);
  EXPECT_EQ(Heard(), "right.down right.up right.click");

  Lua("Device.GamepadStick(1, 1)");
  // Two and a half seconds of diagonal movement would leave the screen. The position is held at
  // the last pixel, 399 of 400 and 299 of 300, which lies above the right box and so causes its
  // exit.
  Step(10, 0.25);
  Lua("expect(At(), {399, 299})");
  EXPECT_EQ(Heard(), "right.exit");
}

TEST_F(DeviceInputTest, TheMouseTakesThePointerBackAndCutsOffAVirtualPress) {
  Box("box", {150, 100, 100, 100});
  Pointer(10, 10, false);
  Start();
  // The mouse rests outside the box, but the gamepad's pointer starts at the centre, (200, 150),
  // which is inside it.
  Run("Device.GamepadButton('South', true)", 2);
  EXPECT_EQ(Heard(), "box.enter box.down");

  // One pixel of mouse movement is too little to take over, so a slight jolt of the mouse does not
  // interrupt the gamepad.
  Pointer(11, 10, false);
  Lua("expect(input.IsControlling, true)");
  engine::SceneObject* cursor = engine::SceneObject::Find("EventSystem/GamepadCursor");
  ASSERT_NE(cursor, nullptr);
  Lua("Device.Pointer(13, 10, false)");
  Step();
  // The virtual press ends as cancelled, not as released, and the position jumps to the mouse's in
  // the same frame.
  Lua(R"(expect({input.IsControlling, Input.PointerCancelledThisFrame, Input.PointerPressed,
                 At()}, {false, true, false, {13, 10}}))");
  EXPECT_EQ(Heard(), "box.up box.exit") << "the press ends without a click";
  Lua(R"(expect(Take(), {"Gamepad buttonSouth Down", "Gamepad buttonSouth Cancel"}))");
  EXPECT_FALSE(cursor->activeSelf());

  // South was cancelled at the handover. Its real release must neither reach the box nor bring the
  // gamepad back into control.
  Run("Device.GamepadButton('South', false)", 2);
  EXPECT_EQ(Heard(), "");
  Lua("expect(input.IsControlling, false)");
}

TEST_F(DeviceInputTest, AFingerOnTheScreenCutsOffAVirtualPressAndAQuickTapGivesBothEdges) {
  Box("box", {150, 100, 100, 100});
  Pointer(10, 10, false);
  Start();
  Run("Device.GamepadButton('South', true)", 2);
  EXPECT_EQ(Heard(), "box.enter box.down");

  // The finger lands where the mouse already is: no movement, only the press tells.
  Lua("Device.Pointer(10, 10, true)");
  Step();
  // The touch that takes the pointer over is used up by the handover: in this frame it counts
  // neither as a new press nor as a held button, so it cannot click what lies beneath it.
  Lua(R"(expect({input.IsControlling, Input.PointerCancelledThisFrame, Input.PointerDownThisFrame,
                 Input.PointerPressed, Input.PointerUpThisFrame, input:GetMouseButton(0)},
                {false, true, false, false, false, false}))");
  EXPECT_EQ(Heard(), "box.up box.exit") << "the press ends without a click";
  Pointer(10, 10, false);
  Run("Device.GamepadButton('South', false)", 2);
  EXPECT_EQ(Heard(), "");

  // Back to the gamepad; South down and up before one frame samples them still makes a click.
  Lua("Device.GamepadButton('South', true); Device.GamepadButton('South', false)");
  Step();
  // Both edges are reported in one frame while the pressed state is already false. Code that looks
  // at the pressed state alone would miss this tap.
  Lua(R"(expect({input.IsControlling, Input.PointerDownThisFrame, Input.PointerUpThisFrame, Input.PointerPressed},
                {true, true, true, false}))");
  Step();
  EXPECT_EQ(Heard(), "box.enter box.down box.up box.click");

  // Unplugging the gamepad hands the pointer back to the mouse.
  engine::InputDevices& devices = engine::Slot<engine::InputDevices>();
  // EnsureGamepad serves here to get hold of the gamepad to remove. The pointer falls back to (10,
  // 10), where the mouse was last placed.
  devices.Remove(devices.EnsureGamepad());
  Step();
  Lua("expect({input.IsControlling, At()}, {false, {10, 10}})");
}

TEST_F(DeviceInputTest, ASecondInstanceIsRefusedAndTheLuaHostHearsEscapeAndShutsTheInputDown) {
  Start();
  Run("Device.GamepadButton('North', true)");
  Lua(R"(expect({input.IsControlling, Take()}, {true, {"Gamepad buttonNorth Down"}}))");
  // This object has an event system and a module of its own, so the refusal comes from the input
  // that is already running. That first instance goes on working, as the cancels at the end show.
  engine::SceneObject& other = engine::SceneObject::Create("other");
  other.AddComponent<engine::EventSystem>();
  other.AddComponent<engine::PointerInputModule>();
  Lua(R"(Input.Initialize(CS.Engine.SceneObject.Find("other")))");
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{"DeviceInput: missing legacy EventSystem/module or inputOverride conflict."});

  Run("Device.Key('escape', true)");
  EXPECT_TRUE(LuaManager::inputHooks().escapeWentDown());
  Step();
  // The key is still held here: the hook answers for the moment of pressing, not for the state.
  EXPECT_FALSE(LuaManager::inputHooks().escapeWentDown()) << "only in the frame it went down";
  // Drops the escape key's Down, so that the last check sees nothing but the cancels.
  Lua("Take()");

  LuaManager::inputHooks().shutdownInput();
  Lua(R"(expect({input.IsControlling, Take()}, {false, {"Gamepad buttonNorth Cancel", "Keyboard escape Cancel"}}))");
}

}  // namespace
}  // namespace shell

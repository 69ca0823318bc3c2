#include "facade_fixture.h"

namespace shell {
namespace {

class CaptureTest : public FacadeTest {
 protected:
  CaptureTest() { settings.device.width = 240, settings.device.height = 160; }
};

TEST_F(CaptureTest, ACameraCaptureDrawsTheSceneStretchedOverItsSizeAndSavesAsPng) {
  lua().SetGlobal("file", (root / "shot.png").string());
  Lua(R"(
    local E = CS.Engine
    local root = E.SceneObject("UIRoot")
    root:AddComponent(typeof(E.Canvas))
    local function box(name, color, min, max)
      local rect = E.SceneObject(name, root.transform).transform
      rect.anchorMin, rect.anchorMax, rect.offsetMin, rect.offsetMax = min, max, {0, 0}, {0, 0}
      rect.sceneObject:AddComponent(typeof(E.Image)).color = color
    end
    box("back", {0, 0, 1, 1}, {0, 0}, {1, 1})
    box("corner", {1, 0, 0, 1}, {0, 0}, {0.25, 0.25}))");
  Step();
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    local camera = CS.Engine.SceneObject("camera"):AddComponent(typeof(CS.Engine.Camera))
    -- Half the screen's size; the rectangle is the lower left 40 by 30 pixels of that.
    local shot = sdk:CaptureCamera(camera, {120.9, 80.2}, CS.Engine.Rect(10, 0, 40, 30))
    expect({shot.width, shot.height, camera.targetTexture, CS.Engine.RenderTexture.active}, {40, 30, nil, nil})
    local function rgb(x, y) local c = shot:GetPixel(x, y); return {c.r, c.g, c.b, c.a} end
    expect(rgb(5, 5), {1, 0, 0, 1})
    expect(rgb(35, 25), {0, 0, 1, 1})
    sdk:SaveTexture(shot, file)
    local saved = CS.Engine.Texture.Decode(io.open(file, "rb"):read("a"))
    expect({saved.width, saved.height}, {40, 30})
    sdk:SaveTexture(nil, file)
    sdk:SaveTexture(shot, ""))");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Texture is null"),
                                                 testing::HasSubstr("File path is null or empty")));
}

TEST_F(CaptureTest, TheAudioCallbackIsSubscribedOnceAndKeepsTheLatestFunction) {
  Lua(R"(
    local sdk = CS.SDKManager.Instance
    heard = {}
    sdk:InitializeAudioConfigChanged(function(changed) heard[#heard + 1] = "first" end)
    sdk:InitializeAudioConfigChanged(function(changed) heard[#heard + 1] = changed end)
    CS.Desktop.Device.AudioDeviceChanged(true))");
  Step();
  Lua(R"(
    expect(heard, {true})
    CS.SDKManager.Instance:RemoveAudioConfigEvent()
    CS.Desktop.Device.AudioDeviceChanged(false))");
  Step();
  Lua("expect(heard, {true})");
}

}  // namespace
}  // namespace shell

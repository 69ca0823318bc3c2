/*
 * Checks how a canvas scaler is adapted to the safe area and when that happens again as a folding
 * device opens or closes. Each native display report goes through one receiver object, which
 * passes it on to scripts and to the adapter; the adapter decides from its content whether to
 * measure anew. A shared monitor keeps the platform's observer running while at least one adapter
 * is enabled.
 */
#include "shell/ui/resolution_adapter.h"

#include "engine/scene/scene_object.h"
#include "engine/system/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "shell/services/native_msg_rx.h"
#include "shell/ui/android_window_monitor.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::HasSubstr;

// The first scene's receiver, and canvases that scripts find as "Canvas1" and "Canvas2"; scripts note each native
// event in `heard`.
class ResolutionAdapterTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The object's name matters: the simulated device addresses its messages to "NativeMsgRx", and
    // the observer is started with that same name.
    engine::SceneObject::Create("NativeMsgRx").AddComponent<NativeMsgRx>();
    for (const char* name : {"Canvas1", "Canvas2"}) {
      engine::SceneObject& canvas = engine::SceneObject::Create(name);
      canvas.AddComponent<engine::Canvas>();
      canvas.AddComponent<engine::CanvasScaler>();
    }
    // Adapter adds the component on the first request and returns the same one afterwards, so
    // calling it again does not enable a second adapter on the canvas.
    Lua(R"(
      heard = {}
      CS.Pavex.Message.CSNotifyManager.Instance:RegisterLuaCallback(function(id, text)
        heard[#heard + 1] = {id, text}
      end)
      function Adapter(name)
        local object = CS.Engine.SceneObject.Find(name)
        return object:GetComponent(typeof(CS.Pavex.ResolutionAdapter))
            or object:AddComponent(typeof(CS.Pavex.ResolutionAdapter))
      end
      function Scaler(name)
        local scaler = CS.Engine.SceneObject.Find(name):GetComponent(typeof(CS.Engine.CanvasScaler))
        return {scaler.referenceResolution.x, scaler.referenceResolution.y, scaler.matchWidthOrHeight}
      end)");
  }

  // Changes the area without any notice, so an adapter goes on holding its old size until
  // something makes it measure again.
  static void SafeArea(float width, float height) { engine::Slot<engine::Screen>().safeArea = {0, 0, width, height}; }
};

TEST_F(ResolutionAdapterTest, TheSafeAreaDecidesTheScaleAndWhichSideIsMatched) {
  struct Case {
    float width, height;
    const char* expected;  // Width, height, scale coefficient; then the scaler's reference and match.
  };
  // The coefficient is the area's width over its height, divided by 720 / 1465. For 1080 x 2400
  // that is 0.45 / 0.4915 = 0.9156. Up to and including 1 the scaler matches the width (0), above
  // 1 the height (1).
  const Case cases[] = {
      {1080, 2400, "{1080, 2400, 0.9156}, {720, 1465, 0}"},
      {1600, 2200, "{1600, 2200, 1.4798}, {720, 1465, 1}"},
      {720, 1465, "{720, 1465, 1}, {720, 1465, 0}"},
      {2400, 1080, "{2400, 1080, 4.5216}, {720, 1465, 1}"},
  };
  for (const Case& c : cases) {
    SafeArea(c.width, c.height);
    Lua(std::string(R"(
      local adapter = Adapter("Canvas1")
      adapter:ResetResolution()
      expect(adapter:IsFixScalerMatch(), false)
      expect({{adapter:GetDeviceWidth(), adapter:GetDeviceHeight(), adapter:GetDeviceScaleCoef()}, Scaler("Canvas1")},
             {)") +
        c.expected + "})");
  }
  EXPECT_THAT(Logged().back(), HasSubstr("@halvane Screen ResetResolution origin_width=2400, origin_height=1080"));

  // A width of zero would give a coefficient of 0 and so match 0. The expected 1 is what the
  // previous case left behind: an empty area changes nothing.
  SafeArea(0, 1080);
  Lua(R"(Adapter("Canvas1"):ResetResolution(); expect(Scaler("Canvas1"), {720, 1465, 1}))");
}

TEST_F(ResolutionAdapterTest, OpeningOrClosingTheFoldAdaptsAgainAndEveryReportReachesScripts) {
  SafeArea(1080, 2400);
  Lua(R"(Adapter("Canvas1"))");
  // These frames bring the first report, which scripts see as event 3002 before any fold has
  // happened.
  Step(2);
  Lua(R"(
    expect(#calls("com.halvane.tools.FoldWindowObserver", "start"), 1)
    expect(heard[1][1], 3002)
    expect(Adapter("Canvas1"):GetDeviceWidth(), 1080))");

  struct Fold {
    float width, height;  // The safe area after the fold.
    const char* send;
    float adapted;  // The width that the adapter holds afterwards.
  };
  // The area differs from what the adapter holds in each case, so the stored width tells whether
  // it measured again. It does when the state passes between open and folded. Half opened counts
  // as open, and the last three reports are ignored: one is unreadable, one is marked initial and
  // one is of another type.
  const Fold folds[] = {
      {1600, 2200, "Device.Fold('halfOpened')", 1080},  // Flat to half opened: still open.
      {1600, 2200, "Device.Fold('folded')", 1600},
      {1080, 2400, "Device.Fold('flat')", 1080},
      {1600, 2200, R"(Device.Send("NativeMsgRx", "OnNativeDisplayChanged", "{bad"))", 1080},
      {1600, 2200,
       R"(Device.Send("NativeMsgRx", "OnNativeDisplayChanged",
                      '{"eventType":"foldState","foldState":"folded","previousFoldState":"flat","initial":true}'))",
       1080},
      {1600, 2200,
       R"(Device.Send("NativeMsgRx", "OnNativeDisplayChanged",
                      '{"eventType":"posture","foldState":"folded","previousFoldState":"flat","initial":false}'))",
       1080},
  };
  for (const Fold& fold : folds) {
    // The area must be in place before the report is sent, because the adapter reads it while
    // handling the report.
    SafeArea(fold.width, fold.height);
    Lua(std::string("Device = CS.Desktop.Device; ") + fold.send);
    Step(2);
    EXPECT_EQ(Eval<float>(R"(Adapter("Canvas1"):GetDeviceWidth())"), fold.adapted) << fold.send;
  }
  // One report from the start and one for each of the six folds. Even the unreadable one reaches
  // scripts, as the adapter's refusal does not hold it back.
  Lua("expect(#heard, 7)");
  EXPECT_THAT(Logged(engine::LogType::Warning),
              testing::Contains(HasSubstr("[FoldWindow] ResolutionAdapter ignored invalid display json.")));
}

TEST_F(ResolutionAdapterTest, TheObserverRunsWhileAnyAdapterIsEnabled) {
  // Two enabled adapters share one start. The stop comes when the second of them is disabled, not
  // the first, and enabling one again starts the observer anew.
  Lua(R"(
    local observer = "com.halvane.tools.FoldWindowObserver"
    local first, second = Adapter("Canvas1"), Adapter("Canvas2")
    expect({#calls(observer, "start"), calls(observer, "start")[1]}, {1, {"NativeMsgRx"}})
    first.enabled = false
    expect(#calls(observer, "stop"), 0)
    second.enabled = false
    expect(#calls(observer, "stop"), 1)
    first.enabled = true
    expect(#calls(observer, "start"), 2))");
  ASSERT_NE(AndroidWindowMonitor::instance(), nullptr);
  // Only the first adapter is enabled at this point, so the count has followed the switching and
  // not the number of adapters.
  EXPECT_EQ(AndroidWindowMonitor::instance()->ownerCount, 1);
}

}  // namespace
}  // namespace shell

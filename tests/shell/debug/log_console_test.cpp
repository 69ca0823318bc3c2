#include "base/format.h"
#include "engine/input/text_entry.h"
#include "engine/render/drawing.h"
#include "engine/system/main_thread.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "shell/debug/builtin_resources.h"
#include "shell/debug/log_console_manager.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The console made from its built-in template on a screen of its reference size, so that a unit is a pixel, with
// four lines logged before it is opened.
class LogConsoleTest : public support::PlayerTest {
 protected:
  LogConsoleTest() {
    settings.device.width = 720;
    settings.device.height = 1280;
  }

  void SetUp() override {
    PlayerTest::SetUp();
    engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    events.AddComponent<engine::PointerInputModule>();
    engine::SceneObject* made = InstantiateBuiltin("LogConsole/LogConsole", nullptr);
    ASSERT_NE(made, nullptr);
    console = made->GetComponent<LogConsoleManager>();
    Step();
    engine::Log::Info("alpha one");
    engine::Log::Warning("beta two");
    engine::Log::Write(engine::LogType::Error, "gamma three", "at beta()\nat main()");
    engine::Log::Info("delta four");
    TakeErrors();
  }

  // A press and a release at screen pixels from the bottom left.
  void Click(float x, float y) {
    for (const bool pressed : {true, false}) {
      Lua(base::Format("CS.Desktop.Device.Pointer({0}, {1}, {2})", x, y, pressed ? "true" : "false"));
      Step();
    }
  }

  // The messages of the rows that show a line, from the top.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Handle<RecyclingCell>& cell : console->loopLoopListView->cells) {
      if (cell->sceneObject().activeSelf()) shown.push_back(static_cast<ConsoleCellView&>(*cell).cellData.LogString);
    }
    return shown;
  }

  Handle<LogConsoleManager> console;
};

TEST_F(LogConsoleTest, TogglesAndTheTypedFilterChooseTheLinesAndAClickedRowShowsItsDetail) {
  EXPECT_FALSE(console->sceneObject().activeSelf()) << "made hidden";
  console->OpenConsole();
  Step(2);
  EXPECT_THAT(Shown(), ElementsAre("alpha one", "beta two", "gamma three", "delta four"));
  EXPECT_EQ(console->txtInfoCount->text, "2");
  EXPECT_EQ(console->txtWarnCount->text, "1");
  EXPECT_EQ(console->txtErrorCount->text, "1");

  Click(270, 1245);  // The info toggle.
  Step();
  EXPECT_THAT(Shown(), ElementsAre("beta two", "gamma three"));
  Click(270, 1245);
  Step();

  Click(516, 1245);  // The filter toggle shows the filter row.
  EXPECT_TRUE(console->filterLayout->activeSelf());
  Click(360, 1180);                                                                  // Focuses the filter.
  engine::MainThread::Post([] { engine::Slot<engine::TextEntry>().Type("BETA"); });  // As the keyboard would.
  Step(2);
  EXPECT_EQ(console->filterKeys, "BETA");
  EXPECT_THAT(Shown(), ElementsAre("beta two", "gamma three")) << "the case is ignored, and the trace searched";

  Click(360, 1070);  // The second row.
  EXPECT_EQ(console->loopLoopListView->curtSelectedCellView->cellData.LogString, "gamma three");
  EXPECT_THAT(console->txtStackTrace->text, HasSubstr(" gamma three\n<color=#B4B4B4>at beta()\nat main()</color>"));
  EXPECT_THAT(console->txtStackTraceExpand->text, testing::StartsWith("<color=#BDF3CC>["));
  Step(3);

  const std::shared_ptr<engine::Texture> picture = engine::Slot<engine::Drawing>().Capture();
  base::ReplaceFile(root / "console.png", picture->EncodePng());
  if (const char* keep = std::getenv("SLOTSHELL_KEEP_PICTURES")) base::ReplaceFile(keep, picture->EncodePng());
  const engine::Color selected = picture->GetPixel(360, 1070);
  EXPECT_GT(selected.b, selected.r + 0.2F) << "the selected row is blue";
  const engine::Color detail = picture->GetPixel(300, 200);
  EXPECT_LT(detail.r, 0.3F) << "the detail pane at the bottom";

  console->ClearConsole();
  Step();
  EXPECT_THAT(Shown(), testing::IsEmpty());
  EXPECT_EQ(console->txtErrorCount->text, "0");
  EXPECT_EQ(console->txtInfoCount->text, "0");
}

TEST_F(LogConsoleTest, ALevelWithoutLinesDoesNotRebuildAndTheRingKeepsTheLatestLines) {
  console->OpenConsole();
  Step();
  engine::Log::Info("epsilon five");  // Not shown until a rebuild.
  console->toggleWarn->SetIsOn(false);
  EXPECT_TRUE(console->isDirty);
  Step();
  EXPECT_THAT(Shown(), ElementsAre("alpha one", "gamma three", "delta four", "epsilon five"));

  console->ClearConsole();
  Step();
  console->toggleWarn->SetIsOn(true);
  EXPECT_FALSE(console->isDirty) << "no warning was counted";

  CircularList<int> ring(500);
  for (int line = 1; line <= 501; ++line) ring.Add(line);
  const std::vector<int> kept = ring.GetRange(0);
  ASSERT_EQ(kept.size(), 500U);
  EXPECT_EQ(kept.front(), 2);
  EXPECT_EQ(kept.back(), 501);
  EXPECT_THAT(ring.GetRange(499), ElementsAre(500, 501));
  ring.Clear();
  EXPECT_TRUE(ring.GetRange(0).empty());
}

}  // namespace
}  // namespace shell

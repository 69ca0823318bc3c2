#include "engine/render/drawing.h"
#include "engine/system/slots.h"
#include "launch_fixture.h"

namespace shell {
namespace {

// The screen as a player sees it during a large download: the bar part of the way, the text under it, the coin view
// after a tap. SLOTSHELL_KEEP_PICTURES names a file to keep the picture in.
TEST_F(LaunchTest, TheScreenIsDrawnWithItsBarTextAndCoinView) {
  engine::Preferences::SetInt("waiting_download_reward_coins", 12'345);
  ShowLaunchScreen();
  Lua(R"(
    launch:SetTotalAbSize(52428800)
    launch:SetProgress(0.45))");
  Step(30);
  for (const bool pressed : {true, false}) {
    Lua(std::string("CS.Desktop.Device.Pointer(180, 376, ") + (pressed ? "true)" : "false)"));
    Step();
  }
  Step(40);
  const std::shared_ptr<engine::Texture> picture = engine::Slot<engine::Drawing>().Capture();
  base::ReplaceFile(root / "launch.png", picture->EncodePng());
  if (const char* keep = std::getenv("SLOTSHELL_KEEP_PICTURES")) base::ReplaceFile(keep, picture->EncodePng());

  const engine::Color filled = picture->GetPixel(60, 135);
  EXPECT_GT(filled.r, 0.8F) << "the bar is gold where it has filled";
  EXPECT_LT(filled.b, 0.3F);
  const engine::Color empty = picture->GetPixel(260, 135);
  EXPECT_LT(empty.r, 0.2F) << "and dark beyond";
  const engine::Color sky = picture->GetPixel(10, 720);
  EXPECT_LT(sky.g, 0.15F) << "the default background, night blue at the top";
  EXPECT_GT(sky.b, 0.1F);

  int lit = 0;  // The tip and amount, white under the bar.
  for (int y = 90; y < 120; ++y) {
    for (int x = 20; x < 340; ++x) lit += picture->GetPixel(x, y).g > 0.9F ? 1 : 0;
  }
  EXPECT_GT(lit, 100);
  Lua(R"(expect(text.text, "Welcome to Plenvo!\n" .. text.text:match("\n(.*)$")))");
}

}  // namespace
}  // namespace shell

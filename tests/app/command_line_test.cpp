/*
 * Runs the player as a process of its own and judges it from outside, by its exit status, its
 * output and the picture it saves. Each test builds its command line through the fixture, which
 * also writes the settings file into a temporary folder.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/process.h"

namespace app {
namespace {

class CommandLineTest : public testing::Test {
 protected:
  // Writes the settings before returning the command line, so a process has to be started before
  // the next call replaces the file. The caller's options come after the common ones.
  std::vector<std::string> Command(std::string_view settings, std::vector<std::string> options) {
    base::ReplaceFile(root / "app/settings.json", settings);
    options.insert(options.begin(),
                   {support::Program("slotshell"), "--app", root / "app", "--data", root / "data", "--headless"});
    return options;
  }

  static constexpr std::string_view kSettings = R"({"CDN_URL": "http://127.0.0.1:1/halvane_v2"})";
  support::TemporaryFolder root;
};

TEST_F(CommandLineTest, ABadSetupGivesOneLineAndStatus2) {
  const std::tuple<std::string_view, std::vector<std::string>, std::string_view> cases[] = {
      {kSettings, {"--frames", "many"}, "--frames"},
      {kSettings, {"--fixed-step", "0"}, "--fixed-step"},
      {kSettings, {"--colour"}, "--colour"},
      {"{", {}, "settings.json"},
      {"{}", {}, "CDN_URL is required"},
      {R"({"CDN_URL": 5})", {}, "CDN_URL must be a text"},
      {R"({"CDN_URL": "x", "device": {"memoryMb": "big"}})", {}, "device.memoryMb"},
      {R"({"CDN_URL": "x", "device": {"width": 0}})", {}, "device.width"},
  };
  for (const auto& [settings, options, complaint] : cases) {
    support::Process player(Command(settings, options));
    EXPECT_EQ(player.Wait(), 2) << complaint;
    EXPECT_THAT(player.Output(), testing::HasSubstr(complaint));
    // One newline in the whole output means that nothing but the complaint was printed.
    EXPECT_EQ(std::ranges::count(player.Output(), '\n'), 1);
  }
}

TEST_F(CommandLineTest, FramesAndSignalsQuitTheOrdinaryWay) {
  EXPECT_EQ(support::Process(Command(kSettings, {"--frames", "20", "--fixed-step", "0.5"})).Wait(), 0);
  for (const int signal : {SIGINT, SIGTERM}) {
    base::ReplaceFile(root / "data/preferences.json", "?");  // The complaint shows that the player is up.
    support::Process player(Command(kSettings, {}));
    // A signal that came before the player handles it would end the process by the default action,
    // and the status below would not be 0.
    ASSERT_TRUE(player.WaitForOutput("damaged"));
    player.Signal(signal);
    EXPECT_EQ(player.Wait(), 0);
  }
}

TEST_F(CommandLineTest, AHeadlessRunSavesItsLastFrame) {
  // The test does not create `shots`, so the player has to make the folder itself.
  const base::Path shot = root / "shots/last.png";
  support::Process player(Command(kSettings, {"--frames", "2", "--fixed-step", "0.1", "--screenshot", shot}));
  EXPECT_EQ(player.Wait(), 0);
  EXPECT_THAT(player.Output(), testing::HasSubstr("Saved the last frame to " + shot.string()));
  const std::shared_ptr<engine::Texture> picture = engine::Texture::Decode(base::ReadFile(shot).value_or(""), true);
  // The settings give no device size, so these are the measures that the player takes without one.
  EXPECT_EQ(picture->width(), 720);
  EXPECT_EQ(picture->height(), 1465);
}

}  // namespace
}  // namespace app

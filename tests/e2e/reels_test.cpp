// The sample game's reels against the development server: each spin lands on the stops that the server sent.
#include <csignal>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/served_sample.h"

namespace e2e {
namespace {

class SampleReelsTest : public testing::Test, protected support::ServedSample {};

TEST_F(SampleReelsTest, EachSpinShowsTheServersStopsOnTheMiddleRow) {
  // The probe asks for a spin each frame and counts only the calls that are accepted, so refused
  // ones are simply tried again until two have gone through.
  SetProbe(R"lua(
    local SlotReels = require("Game.SlotReels")
    local spins = 0
    function Probe.Update()
      if spins < 2 and SlotReels.Spin() then
        spins = spins + 1
      end
    end
  )lua");
  Pack();
  Serve();
  const std::unique_ptr<support::Process> player = Play();
  // Both sides must have logged two spins before the player is stopped, or the comparison below
  // would lack a pair.
  ASSERT_TRUE(player->WaitForOutput("sample game: reels stopped at", 2)) << player->Output();
  ASSERT_TRUE(server().WaitForOutput("tcp spin", 2));
  player->Signal(SIGTERM);
  EXPECT_EQ(player->Wait(), 0);

  const std::regex sent(R"(tcp spin \[(\d+),(\d+),(\d+)\])");
  // Groups 1 to 3 are the stops, group 4 the symbols on show and group 5 the symbols that the
  // strips hold there.
  const std::regex shown(R"(reels stopped at (\d+),(\d+),(\d+) showing (\w+,\w+,\w+), the strips say (\w+,\w+,\w+))");
  // Kept in named strings because the regex iterators point into them.
  const std::string served = server().Output();
  const std::string played = player->Output();
  std::sregex_iterator reply(served.begin(), served.end(), sent);
  std::sregex_iterator landing(played.begin(), played.end(), shown);
  // The replies and landings are paired by their order in the two logs. The end checks come first,
  // since reading a match past the last one is undefined.
  for (int spin = 0; spin < 2; ++spin, ++reply, ++landing) {
    ASSERT_NE(reply, std::sregex_iterator());
    ASSERT_NE(landing, std::sregex_iterator());
    for (int reel = 1; reel <= 3; ++reel) EXPECT_EQ((*landing)[reel], (*reply)[reel]) << played;
    EXPECT_EQ((*landing)[4], (*landing)[5]) << "what the reels show is what their strips hold at the stops";
  }
}

}  // namespace
}  // namespace e2e

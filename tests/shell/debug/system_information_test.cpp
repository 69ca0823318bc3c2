#include "shell/debug/system_information.h"

#include "base/text.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::HasSubstr;

using SystemInformationTest = support::PlayerTest;

TEST_F(SystemInformationTest, TheReportLinesUpItsValuesAndShowsEasternTimeFiveHoursBehind) {
  // 02:00 UTC on the first of March is 21:00 on the last of February in the east of America.
  clock->SetWallTime(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(2));
  Step(3, 0.1);
  const std::string report = Eval<std::string>("CS.Pavex.Debugger.SystemInformation.GetSystemInformation()");
  EXPECT_THAT(report, HasSubstr("\nEST  Time:          2027-02-28 21:00:00\n"));
  EXPECT_THAT(report, HasSubstr("\nCPU Count:          ")) << report;
  EXPECT_THAT(report, HasSubstr("\nLevel Play Time:    0.3\n")) << "seconds in the shortest form of a float";
  EXPECT_THAT(report, HasSubstr("\n\nDebug:              ")) << "no battery group without a known battery";
  EXPECT_TRUE(report.ends_with("Audio:              True\n\n"));

  for (const std::string_view line : base::SplitLines(report)) {
    if (line.empty() || line.starts_with("[")) continue;
    const size_t colon = line.find(':');
    ASSERT_LT(colon, 20U) << line;
    EXPECT_GE(line.size(), 20U) << line;
    EXPECT_EQ(line.find_first_not_of(' ', colon + 1), line.size() > 20 ? 20U : std::string_view::npos) << line;
  }
}

}  // namespace
}  // namespace shell

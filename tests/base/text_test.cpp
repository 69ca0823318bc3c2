/*
 * Holds the formatter, the UTF-8 repair, the JSON escaping and the line splitting to exact results
 * for chosen inputs, mostly edge cases.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/format.h"
#include "base/utf8.h"

namespace base {
namespace {

TEST(Format, FillsPlaceholders) {
  // The last field counts microseconds: 89012 prints as 089 with three digits, cut and not
  // rounded, and as 089012 with six.
  const DateTime time{2026, 3, 4, 5, 6, 7, 89012};
  const std::pair<std::string, std::string_view> cases[] = {
      {Format("{1}-{0}-{1} {{{0}}}", "a", 2), "2-a-2 {a}"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0} {1} {2} {3} {4}", 0.1F, 0.1, 5.0, 1e21, 100000.0F), "0.1 0.1 5 1E+21 100000"},
      {Format("{0:N0} {1:N0} {2:N0} {3:N1}", 1234567, -123456, 999.5, 1234.0), "1,234,567 -123,456 1,000 1,234.0"},
      {Format("{0:f2} {1:f2} {2:f2} {3:f2}", 0.125, 3, 2.0F / 3, 0.0), "0.13 3.00 0.67 0.00"},
      {Format("{0:yyyy-MM-dd HH:mm:ss:fff} {0:yyMMddffffff}", time), "2026-03-04 05:06:07:089 260304089012"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesPatternsThatDoNotFit) {
  // Only one argument is passed, so `{1}` already points past the end.
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{}", "{-1}", "{0:Q}"}) {
    EXPECT_THROW(Format(pattern, 1), Error) << pattern;
  }
}

TEST(Text, RepairsWhatIsNotUtf8) {
  EXPECT_EQ(RepairUtf8("aé€😀"), "aé€😀");
  // Each rejected byte gets its own replacement character: two here, three for the surrogate
  // below.
  EXPECT_EQ(RepairUtf8("\xC0\xAF"), "��") << "overlong";
  EXPECT_EQ(RepairUtf8("\xED\xA0\x80"), "���") << "a surrogate";
  EXPECT_EQ(RepairUtf8("x\xE2\x82"), "x��") << "cut off";
  EXPECT_EQ(EscapeJson("\"\\\n\x01é\xFF"), R"(\"\\\n\u0001é�)");
}

TEST(Text, SplitsLinesAtEveryKindOfEnd) {
  EXPECT_EQ(SplitLines("a\r\n\nb\rc\n"), (std::vector<std::string_view>{"a", "", "b", "c"}));
  // The first \r stands alone and ends one line; the \r\n after it counts as a single end, which
  // makes two empty lines.
  EXPECT_EQ(SplitLines("\r\r\n"), (std::vector<std::string_view>{"", ""}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace base

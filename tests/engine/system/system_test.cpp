/*
 * Checks services around the player: preferences and their file, the log event, and the language
 * taken from a locale. The preference tests go through Quit or Restart to part what is in memory
 * from what is on disk. The log test crosses threads and relies on Step to run what was posted to
 * the main thread.
 */
#include "engine/system/device.h"
#include "engine/system/main_thread.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SystemTest = support::PlayerTest;

TEST_F(SystemTest, PreferencesAreOnDiskByTheEndOfTheFrame) {
  const base::Path file = folders.data / "preferences.json";
  Lua(R"(P = CS.Engine.Preferences; P.SetInt("n", -3); P.SetFloat("f", 2); P.SetString("s", "é\n"))");
  Step();
  EXPECT_THAT(base::ReadFile(file).value_or(""), HasSubstr("\"n\": -3"));

  // The file is removed only after the restart, so the values below were loaded by then. Setting n
  // to the -3 it already has leaves the file missing, where a write would bring it back. Asking
  // for the string s as an integer gives the fallback 7.
  Restart();
  std::filesystem::remove(file);
  Lua(R"(
    local P = CS.Engine.Preferences
    expect({P.GetInt("n"), P.GetFloat("f"), P.GetString("s"), P.GetInt("s", 7), P.HasKey("x")}, {-3, 2, "é\n", 7, false})
    P.SetInt("n", -3))");
  Step();
  EXPECT_FALSE(exists(file)) << "an unchanged value writes nothing";
}

TEST_F(SystemTest, DamagedPreferencesAreSetAside) {
  // Text cut short, a value of an unsupported kind, and a list in place of an object.
  for (const char* damage : {R"({"n": 1, "token": "secret)", R"({"n": 1, "x": {}})", "[]"}) {
    Quit();
    base::ReplaceFile(folders.data / "preferences.json", damage);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Eval<bool>("CS.Engine.Preferences.HasKey('n')"));
    // The message may say that the file is damaged but must not quote it, as preferences can hold
    // tokens.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr("damaged"), Not(HasSubstr("secret"))));
    EXPECT_EQ(base::ReadFile(folders.data / "preferences.json.damaged"), damage);
  }
}

TEST_F(SystemTest, TheLogEventStaysOnTheMainThreadAndDoesNotHearItself) {
  Lua(R"(
    heard = {}
    CS.Engine.Log.messageReceived:Add(function(message) heard[#heard + 1] = message; CS.Engine.Log.Warning("echo") end)
    CS.Engine.Log.filter = CS.Engine.LogType.Warning)");
  // Joined before the step, so "worker" is logged first. The log gets it, but the event does not
  // fire for it, as it came from another thread; the posted warning runs on the main thread during
  // Step and is heard.
  std::thread([] {
    Log::Warning("worker");
    MainThread::Post([] { Log::Warning("posted"); });
  }).join();
  Log::Info("filtered");
  Step();
  Lua("expect(heard, {'posted'})");
  EXPECT_THAT(Logged(), ElementsAre("worker", "posted", "echo"));
}

TEST(Language, FollowsTheLocale) {
  using enum SystemLanguage;
  // Region or script decides between the two kinds of Chinese, and "frr" shows that the whole
  // language code is compared, not its first two letters.
  const std::pair<const char*, SystemLanguage> cases[] = {{"fr", French},
                                                          {"de_AT.UTF-8", German},
                                                          {"zh-TW", ChineseTraditional},
                                                          {"zh-Hant-HK", ChineseTraditional},
                                                          {"zh_CN", ChineseSimplified},
                                                          {"frr", Unknown},
                                                          {"", Unknown}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace engine

/*
 * Tests the coin game that the launch screen offers during large downloads: when it shows, what a
 * tap pays, how the effect copies are pooled and which language its pictures take. ShowCoinView
 * stores a starting total, builds the screen and announces a download just large enough; Tap then
 * plays a pointer press and release. Results are read back from preferences, from the view's Lua
 * fields and from the scene, and many of them need a frame step before they are visible.
 */
#include "base/format.h"
#include "launch_fixture.h"

namespace shell {
namespace {

class CoinViewTest : public LaunchTest {
 protected:
  void ShowCoinView(int storedCoins) {
    // Stored before the screen is made, so that the view starts from this total.
    engine::Preferences::SetInt("waiting_download_reward_coins", storedCoins);
    ShowLaunchScreen();
    // The "click" animation gets a length here because the flag in the test bundle is a plain
    // picture. The function `copies` skips child 0, the inactive template, and returns the pooled
    // copies in the order of their making.
    Lua(R"(
      view = launch.rewardsView
      flag = part("board/tap_coins/waiting_download_rewards/tapcoins/flag"):GetComponent(typeof(CS.Engine.SkeletalGraphic))
      flag.AnimationState.animations = {click = 0.5}
      effects = part("board/tap_coins/waiting_download_rewards/add_coins_efx").transform
      -- The effect copies, and which amount each shows.
      function copies()
        local found = {}
        for index = 0, effects.childCount - 1 do
          local copy = effects:GetChild(index)
          if index > 0 then  -- The template itself comes first.
            local shown = {}
            for _, amount in ipairs({"coin_1", "coin_1200", "coin_12000"}) do
              if copy:Find("Text/" .. amount).sceneObject.activeSelf then shown[#shown + 1] = amount end
            end
            found[#found + 1] = {active = copy.sceneObject.activeSelf, shown = table.concat(shown, " ")}
          end
        end
        return found
      end
      launch:SetTotalAbSize(10000000))");
    Step();
  }

  // A press and release on the coin button, through the event system: the screen is half the reference size.
  void Tap() {
    // The press and the release take a frame each, so the event system sees two states. The
    // button's centre lies 40 - 20 = 20 reference units above the middle of the screen, which is
    // 10 pixels at half scale: 732 / 2 + 10 = 376, with y counted upwards.
    for (const bool pressed : {true, false}) {
      Lua(base::Format("CS.Desktop.Device.Pointer(180, 376, {0})", pressed ? "true" : "false"));
      Step();
    }
  }
};

TEST_F(CoinViewTest, OnlyDownloadsOfTenMillionBytesOrMoreShowIt) {
  ShowCoinView(0);
  // The limit itself counts as large: 10,000,000 shows the panel and 9,999,999 hides it again. The
  // last size, 5,000,000,000, does not fit in 32 bits, so a narrowed size would fail here.
  Lua(R"(
    local panel = part("board/tap_coins/waiting_download_rewards")
    expect({panel.activeSelf, view.needShowTapReward, part("board/tap_coins/waiting_download_rewards/bg").activeSelf},
           {true, true, false})
    launch:SetTotalAbSize(9999999)
    expect({panel.activeSelf, view.needShowTapReward}, {false, false})
    launch:SetTotalAbSize(5000000000)
    expect(panel.activeSelf, true))");
}

TEST_F(CoinViewTest, ATapAddsCoinsKeepsTheTotalAndShowsAPooledEffect) {
  ShowCoinView(499'000);
  Tap();
  // A tap below 500,000 pays either 1,200 or 12,000, so the test accepts both: 499,000 becomes
  // 500,200 or 511,000. Either total passes 500,000, which the next tap relies on.
  Lua(R"(
    local total = CS.Engine.Preferences.GetInt("waiting_download_reward_coins")
    assert(total == 500200 or total == 511000, total)
    local added = total == 500200 and "coin_1200" or "coin_12000"
    expect(copies(), {{active = true, shown = added}})
    local label = part("board/tap_coins/waiting_download_rewards/bg/coin"):GetComponent(typeof(CS.Engine.Text))
    expect({label.text, view.totalCoins}, {total == 500200 and "+500,200" or "+511,000", total})
    expect(part("board/tap_coins/waiting_download_rewards/bg").activeSelf, true)
    local playing = flag.AnimationState:GetCurrent(0)
    expect({playing.animation, playing.loop}, {"click", false})
    assert(playing.time <= 1 / 60 + 1e-6, playing.time))");

  // From 500,000 on, a tap adds one coin; a second tap within the second takes a second copy.
  Step(30);
  Tap();
  Lua(R"(
    local total = view.totalCoins
    expect(CS.Engine.Preferences.GetInt("waiting_download_reward_coins"), total)
    local label = part("board/tap_coins/waiting_download_rewards/bg/coin"):GetComponent(typeof(CS.Engine.Text))
    expect(label.text, "+" .. (total == 500201 and "500,201" or "511,001"))
    local now = copies()
    expect({#now, now[2]}, {2, {active = true, shown = "coin_1"}}))");
  // Long enough for both effects to end and their copies to be switched off. The two taps that
  // follow reuse them, so the count stays at 2.
  Step(60);
  Lua(R"(expect({copies()[1].active, copies()[2].active}, {false, false}))");
  Tap();
  Tap();
  Lua(R"(expect(#copies(), 2))");
}

TEST_F(CoinViewTest, ThePoolReusesFreeCopiesAndForgetsThemWhenCleared) {
  ShowCoinView(0);
  // A copy is free when it is inactive: FindUsableObject finds nothing until CollectObject has
  // switched `first` off. AddObject makes a new copy even though `first` is free by then, which is
  // why the pool holds two.
  Lua(R"(
    local original = part("board/tap_coins/waiting_download_rewards/add_coins_efx/coin_add")
    local first = view:CreateObject("spare", original, {5, 6, 0}, {0, 0, 0})
    expect({first.activeSelf, first.transform.position.x, view:FindUsableObject("spare")}, {true, 5, nil})
    CS.Pavex.UIDownloadRewardsView.CollectObject(first)
    expect(view:FindUsableObject("spare"), first)
    view:StartRoutine(view:CollectObjectDelay(view:AddObject("spare", original), 0.5))
    spare = view.objCache.spare
    expect(#spare, 2))");
  // Enough frames for the half second of CollectObjectDelay to pass.
  Step(40);
  // Both copies are put in globals before Clear, since afterwards the pool no longer leads to
  // them. Their destruction shows after the next frame.
  Lua(R"(
    expect(spare[2].activeSelf, false)
    first, second = spare[1], spare[2]
    view:Clear("spare")
    expect(view.objCache.spare, nil))");
  Step();
  Lua(R"(
    fails(function() return first.name end, "destroyed")
    fails(function() return second.name end, "destroyed")
    -- The view takes its own effect copies with it.
    kept = view:AddObject(CS.Pavex.UIDownloadRewardsView.poolKey, part("board/tap_coins/waiting_download_rewards/add_coins_efx/coin_add"))
    view:Destroy())");
  Step();
  Lua(R"(fails(function() return kept.name end, "destroyed"))");
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

TEST_F(CoinViewTest, ItsPicturesFollowThePlayersLanguage) {
  // The bundle has pictures for EN and FR alone, so JP stands for a language without its own and
  // falls back to EN.
  const std::pair<const char*, const char*> cases[] = {{"EN", "tap_EN"}, {"FR", "tap_FR"}, {"JP", "tap_EN"}};
  for (const auto& [language, picture] : cases) {
    SCOPED_TRACE(language);
    // The language has to be stored before the screen is made, so each case starts the player
    // afresh and builds the scene root again with SetUp.
    Restart();
    SetUp();
    engine::Preferences::SetString("Language", language);
    ShowCoinView(0);
    Lua(R"(
      function shown(path)
        return part("board/tap_coins/waiting_download_rewards/" .. path):GetComponent(typeof(CS.Engine.Image)).sprite.name
      end)");
    EXPECT_EQ(Eval<std::string>("shown('tap')"), picture);
    // The suffix is cut from the expected name: "tap_FR" without its first three characters is
    // "_FR", which gives "total_FR".
    EXPECT_EQ(Eval<std::string>("shown('bg/total')"), std::string("total") + (std::string(picture).substr(3)));
  }
}

}  // namespace
}  // namespace shell

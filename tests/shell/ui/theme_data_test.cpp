/*
 * Packs a small theme into a bundle, loads its assets from scripts through the bundle manager and
 * checks what the scripts get back. The fixture writes JSON assets whose fields refer to others by
 * path, by bare file name or by the "#id" of a child, then opens the bundle and defines the script
 * function Load. The tests look up keys, renumber effects in place and instantiate a board.
 * Expected values come from the fixture's JSON or are defaults for fields it leaves out, so a
 * change to that JSON moves the expectations too.
 */
#include "shell/ui/slot_theme.h"
#include "support/packed_content.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

// A theme packed as a game ships it: its data assets, a board template with a bonus reel and a view holder, the
// effects' templates and a symbol's picture.
class ThemeDataTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Unequal sides: the tests expect a sprite width of 8, which a swap with the height would turn
    // into 4.
    content.Put("Themes/Theme1/Symbols/gem.png", support::Png(8, 4));
    content.Put("Themes/Theme1/Effects/Sparkle.prefab", R"({"name": "Sparkle"})");
    content.Put("Themes/Theme1/Effects/Coins.prefab", R"({"name": "Coins"})");
    // The effect "third" takes its clip from here, and the length of 2 comes back as
    // clip.duration.
    content.Put("Themes/Theme1/Effects/Pulse.asset", R"({"type": "Engine.AnimationClip", "fields": {"length": 2}})");
    // The popups take two forms: an object with a path and its own kbmLimit, and a bare list whose
    // limit falls back to 11. Two effects share index 7 and the last has none, which makes
    // renumbering visible. The symbol "ring" has an empty list, which must stay distinct from an
    // absent symbol.
    content.Put("Themes/Theme1/Theme1.asset", R"({"type": "SlotGameEngine.SlotTheme", "fields": {
      "boards": {"base": "Themes/Theme1/Boards/Base.prefab", "free": "Themes/Theme1/Boards/Free.prefab"},
      "popupUI": {"bigwin": {"path": "UI/Popups/BigWin.prefab", "kbmLimit": 9}, "jackpot": ["UI/Popups/Jackpot.prefab"]},
      "themeEffects": {"win": [
        {"name": "first", "index": 7, "type": "EngineEffect", "layer": "UI_Top_Layer",
         "prefab": "Sparkle.prefab", "duration": 1.5},
        {"name": "second", "index": 7, "type": "SpineAnimation"},
        {"name": "third", "prefab": "Coins.prefab", "clip": "Pulse.asset"}]},
      "themeSymbols": {"gem": [{"sprite": "gem.png"}], "ring": []}}})");
    content.Put("Themes/Theme1/Effects.asset", R"({"type": "SlotGameEngine.UIEffectConfig", "fields": {
      "globalEffects": {"coins": {"name": "coins", "type": "EngineAnimation", "layer": "Above_All_Board_Layer"}}}})");
    // The ids are the targets of the "#" references: in Reels they become scene objects, in
    // goTrans transforms. Left carries two UIMultiImage parts, only the first with sprites, so a
    // search by type must find both. The button view points at an object that has no button.
    content.Put("Themes/Theme1/Boards/Bonus.prefab", R"({"name": "Bonus",
      "components": [
        {"type": "SlotGameEngine.BonusReelConfig", "fields": {
          "symbolList": {"gem": "Sparkle.prefab"}, "Reels": ["#left", "#right"],
          "ReelCounts": 2, "MaxSpeed": 80, "ReelStopType": "DownTease"}},
        {"type": "GameModule.UI.UIViewHolder", "fields": {"viewInfos": [
          {"name": "title", "componentType": "Engine.Text", "goTrans": "#title"},
          {"name": "pictures", "componentType": "UIMultiImage", "goTrans": "#left"},
          {"name": "button", "componentType": "Engine.Button", "goTrans": "#title"}]}}],
      "children": [
        {"name": "Left", "id": "left", "components": [
          {"type": "Engine.Image"}, {"type": "UIMultiImage", "fields": {"spriteList": {"gem": "gem.png"}}},
          {"type": "UIMultiImage"}]},
        {"name": "Right", "id": "right"},
        {"name": "Title", "id": "title", "components": [{"type": "Engine.Text"}]}]})");
    // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
    // without the bundle and Load.
    ASSERT_TRUE(content.PackAndOpen(*this, R"({"bundles": [
      {"name": "themes/theme1.assetbundle", "paths": ["Themes/Theme1"], "shipped": true}]})"));
    // Global, because each test calls it from a script chunk of its own.
    Lua(R"(
      function Load(path, type)
        return CS.AssetBundles.AssetBundleManager.Instance:LoadAsset(path, typeof(type)).asset
      end)");
  }

  support::PackedContent content;
};

// Each comparison carries the case's number, so a failure tells which case it was. Key lists are
// expected in alphabetical order: "bonus" is added last and still comes between "base" and "free".
// Writing into a returned list leaves the theme as it was, while writing to its fields shows in
// the next list.
TEST_F(ThemeDataTest, ThemesAnswerLookupsByExactKeyAndNilForMissingOnes) {
  Lua(R"(
    local theme = Load("Themes/Theme1/Theme1.asset", CS.SlotGameEngine.SlotTheme)
    local effects = Load("Themes/Theme1/Effects.asset", CS.SlotGameEngine.UIEffectConfig)
    local cases = {
      {theme:GetBoards(), {"base", "free"}},
      {theme:GetBoardPath("free"), "Themes/Theme1/Boards/Free.prefab"},
      {theme:GetBoardPath("Free"), nil},
      {theme:GetPopupUIPath("bigwin").kbmLimit, 9},
      {theme:GetPopupUIPath("jackpot").kbmLimit, 11},
      {theme:GetPopupUIPath("jackpot").textAnimationTime, 1},
      {theme:GetPopupUIPath("bonus"), nil},
      {theme:GetPopupPathLists(), {"UI/Popups/BigWin.prefab", "UI/Popups/Jackpot.prefab"}},
      {#theme:GetEffect("win"), 3},
      {theme:GetEffect("win")[1].layer, CS.SlotGameEngine.EffectLayer.UI_Top_Layer},
      {theme:GetEffect("win")[1].duration, 1.5},
      {theme:GetEffect("win")[3].clip.duration, 2},
      {theme:GetEffect("lose"), nil},
      {theme:GetEffectKeys(), {"win"}},
      {theme:GetSymbol("gem")[1].sprite.rect.width, 8},
      {theme:GetSymbol("ring"), {}},
      {theme:GetSymbol("star"), nil},
      {theme:GetSymbolKeys(), {"gem", "ring"}},
      {effects:GetEffect("coins").type, CS.SlotGameEngine.EffectType.EngineAnimation},
      {effects:GetEffect("gold"), nil},
      {effects:GetEffectKeys(), {"coins"}},
    }
    for i, case in ipairs(cases) do expect({i, case[1]}, {i, case[2]}) end

    -- Each key list is new, and the fields are the theme's own.
    theme:GetBoards()[1] = "changed"
    theme.boards.bonus = "Themes/Theme1/Boards/Bonus.prefab"
    expect(theme:GetBoards(), {"base", "bonus", "free"})
    theme.popupUI.bigwin = nil
    expect(theme:GetPopupPathLists(), {"UI/Popups/Jackpot.prefab"})

    local blank = CS.SlotGameEngine.SlotTheme()
    expect({blank:GetBoards(), blank:GetPopupPathLists(), blank:GetEffectKeys(), blank:GetSymbolKeys()}, {{}, {}, {}, {}})
  )");
}

// Index and name are rewritten inside the loaded theme. The stored indices 7, 7 and none become 0,
// 1 and 2, counted from zero unlike the Lua list. "first" and "third" take the names inside their
// templates; "second" has no template and keeps its own.
TEST_F(ThemeDataTest, FillingEffectNamesNumbersEachListAndRenamesTheEffectsWithTemplates) {
  Lua(R"(
    local theme = Load("Themes/Theme1/Theme1.asset", CS.SlotGameEngine.SlotTheme)
    theme:FillEffectName()
    local filled = {}
    for _, effect in ipairs(theme:GetEffect("win")) do table.insert(filled, {effect.index, effect.name}) end
    expect(filled, {{0, "Sparkle"}, {1, "second"}, {2, "Coins"}})
  )");
}

// Of the thirteen settings compared first, ReelCounts, MaxSpeed and ReelStopType come from the
// template and the other ten are defaults. TransformLocalPositionY adds to y instead of setting
// it: 2 + 10.5 - 0.5 = 12, with x and z untouched.
TEST_F(ThemeDataTest, BoardTemplatesCarryBonusReelSettingsAndTheirViewsParts) {
  Lua(R"(
    local board = CS.Engine.SceneObject.Instantiate(Load("Themes/Theme1/Boards/Bonus.prefab", CS.Engine.SceneObject), nil)
    local config = board:GetComponent(typeof(CS.SlotGameEngine.BonusReelConfig))
    expect({config.ReelCounts, config.MaxSpeed, config.ReelStopType, config.ReelSize, config.TimeSpeedUp,
            config.TimeConstantRotate, config.TimeSpeedDown, config.UpperReelCount, config.BelowReelCount,
            config.FinishRollCount, config.FontDigits, config.Horizontal, config.DelayBeforeSpin},
           {2, 80, CS.SlotGameEngine.StopType.DownTease, 20, 0.5, 2, 6, 1, 1, 1, 5, false, 0})
    expect({config:GetPrefabByName("gem").name, config:GetPrefabByName("Gem")}, {"Sparkle", nil})
    expect({config.Reels[1] == board.transform:Find("Left").sceneObject, #config.Reels}, {true, 2})

    local holder = board:GetComponent(typeof(CS.GameModule.UI.UIViewHolder))
    local title, pictures, button = holder.viewInfos[1], holder.viewInfos[2], holder.viewInfos[3]
    expect({holder.fillByObjectName, title.name, title.goTrans == board.transform:Find("Title")}, {true, "title", true})
    expect({title:ExportType() == typeof(CS.Engine.Text), pictures:ExportType() == typeof(CS.UIMultiImage)},
           {true, true})
    expect(button:ExportType(), nil)
    local pictureParts = pictures.goTrans.sceneObject:GetComponentsInChildren(pictures:ExportType(), true)
    expect({#pictureParts, pictureParts[1]:GetSpriteByName("gem").rect.width}, {2, 8})

    local left = board.transform:Find("Left")
    left.localPosition = CS.Engine.Vector3(1, 2, 3)
    CS.SlotLuaUtility.TransformLocalPositionY(left, 10.5)
    CS.SlotLuaUtility.TransformLocalPositionY(left, -0.5)
    expect({left.localPosition.x, left.localPosition.y, left.localPosition.z}, {1, 12, 3})
  )");
}

}  // namespace
}  // namespace shell

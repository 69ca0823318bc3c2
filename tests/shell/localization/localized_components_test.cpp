#include "base/format.h"
#include "engine/content/instantiate.h"
#include "engine/system/preferences.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_request.h"
#include "shell/localization/localization.h"
#include "shell/localization/localization_manager.h"
#include "support/packed_content.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

// A packed panel of localized parts, with word tables, the French font set, font materials and a banner in three
// languages.
class LocalizedComponentsTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    content.Put("I18N/Words_Sys/EN.csv", "KEY,EN,FR,ES\ntitle,Hello\nplay,Play\n");
    content.Put("I18N/Words_Sys/FR.csv", "KEY,EN,FR,ES\ntitle,Bonjour\nplay,Jouer\n");
    content.Put("I18N/I18N_FR/PlainFR.ttf", "plain glyphs");
    content.Put("I18N/I18N_FR/RichFR.ttf", "rich glyphs");
    content.Put("I18N/I18N_FR/FontsDic.asset", R"({"type": "FontsDic", "fields": {
      "Fonts": [null, "PlainFR.ttf"], "TMPFonts": [null, "RichFR.ttf"]}})");
    content.Put("UI/Default.ttf", "default glyphs");
    for (int index = 0; index < 5; ++index) {
      content.Put(base::Format("UI/Materials/Outline{0}.asset", index),
                  base::Format(R"({{"type": "Engine.Material", "fields": {{"shader": "Outline{0}"}}}})", index));
    }
    content.Put("UI/lang_en/Banner.png", support::Png(4, 2));
    content.Put("UI/lang_fr/Banner.png", support::Png(8, 4));
    content.Put("UI/lang_es/Banner.png", support::Png(6, 3));
    content.Put("UI/Panel.prefab", R"({"name": "Panel", "children": [
      {"name": "Title", "components": [{"type": "Engine.Text", "fields": {"text": "Template"}},
                                       {"type": "LocalizeText", "fields": {"key": "title", "defUFont": "Default.ttf"}}]},
      {"name": "Styled", "components": [
        {"type": "Engine.StyledText", "fields": {"text": "Template", "material": "Outline4.asset"}},
        {"type": "LocalizeTMPMat", "fields": {"materials": ["Outline0.asset", "Outline1.asset", "Outline2.asset",
                                                            "Outline3.asset"]}},
        {"type": "LocalizeText", "fields": {"key": "play", "defMFont": "Default.ttf"}}]},
      {"name": "Both", "components": [{"type": "Engine.Text", "fields": {"text": "Plain"}},
                                      {"type": "Engine.StyledText", "fields": {"text": "Styled"}},
                                      {"type": "LocalizeText", "fields": {"key": "title"}}]},
      {"name": "Banner", "components": [
        {"type": "LocalizeImage", "fields": {"defaultPath": "Assets/AssetsPackage/UI/lang_en/Banner.png"}}]},
      {"name": "Flags", "components": [{"type": "LocalizeActive"}],
       "children": [{"name": "EN"}, {"name": "FR"}, {"name": "ES"}]}]})");
    ASSERT_TRUE(content.PackAndOpen(*this, R"({"bundles": [
      {"name": "i18n.assetbundle", "paths": ["I18N"], "shipped": true},
      {"name": "ui.assetbundle", "paths": ["UI"], "shipped": true}]})"));
  }

  // As the launch does.
  void LoadLanguage(const std::string& language) {
    engine::Preferences::SetString("Language", language);
    const auto loading =
        AssetBundleManager::Instance().StartRoutine(LocalizationManager::Instance().LoadLocalizationAsync());
    ASSERT_TRUE(StepUntil([&] { return loading->IsDone(); }));
  }

  // Another language, from a system word table with this header and rows.
  void UseTable(const std::string& language, const std::string& table) {
    Localization::SetLanguage(language);
    const auto reading = engine::SceneObject::Create("reader").transform().StartRoutine(
        Localization::LoadSysCSV(std::make_shared<engine::TextAsset>(table)));
    ASSERT_TRUE(StepUntil([&] { return reading->IsDone(); }));
  }

  // A copy of the panel in the scene, as Lua's `panel`, after its first frame.
  void ShowPanel() {
    const auto request =
        AssetBundleManager::Instance().LoadAsset("UI/Panel.prefab", &reflect::TypeOf<engine::SceneObject>());
    engine::SceneObject& panel = engine::Instantiate(dynamic_cast<engine::SceneObject&>(*request->asset), nullptr);
    lua().SetGlobal("panel", reflect::Value(panel.shared_from_this()));
    Lua(R"(
      function Part(path, type) return panel.transform:Find(path):GetComponent(typeof(type)) end
      function Localized(path) return Part(path, CS.LocalizeText) end
      function Flags()
        local shown = {}
        for _, name in ipairs({"EN", "FR", "ES"}) do
          local flag = panel.transform:Find("Flags/" .. name)
          if flag and flag.sceneObject.activeSelf then table.insert(shown, name) end
        end
        return shown
      end)");
    Step();
  }

  support::PackedContent content;
};

TEST_F(LocalizedComponentsTest, InTheFirstLanguageThePanelStaysAsItsTemplateHasIt) {
  LoadLanguage("EN");
  ASSERT_EQ(Localization::languageIndex(), 0);
  ShowPanel();
  Lua(R"(
    expect({Part("Title", CS.Engine.Text).text, Part("Title", CS.Engine.Text).font}, {"Template", nil})
    expect({Part("Styled", CS.Engine.StyledText).text, Part("Styled", CS.Engine.StyledText).fontMaterial.shader},
           {"Template", "Outline4"})
    expect({Part("Banner", CS.Engine.Image).sprite, Part("Banner", CS.LocalizeImage).imgRequest}, {nil, nil})
    expect(Flags(), {"EN", "FR", "ES"})
  )");
}

TEST_F(LocalizedComponentsTest, InAnotherLanguageThePanelTakesItsWordsFontsMaterialsPicturesAndFlag) {
  LoadLanguage("FR");
  ASSERT_EQ(Localization::languageIndex(), 1);
  ShowPanel();
  Lua(R"(
    local title, styled = Part("Title", CS.Engine.Text), Part("Styled", CS.Engine.StyledText)
    expect({title.text, title.font.name}, {"Bonjour", "PlainFR"})
    expect({styled.text, styled.font.name, styled.fontMaterial.shader}, {"Jouer", "RichFR", "Outline1"})
    -- The plain text is the one driven; the styled one only when the plain one shows the text already.
    expect({Part("Both", CS.Engine.Text).text, Part("Both", CS.Engine.StyledText).text}, {"Bonjour", "Styled"})
    Localized("Both").value = "Bonjour"
    expect(Part("Both", CS.Engine.StyledText).text, "Bonjour")
    expect({Localized("Both").value, Localized("Styled").value}, {"Bonjour", "Jouer"})

    local banner = Part("Banner", CS.Engine.Image)
    expect({banner.sprite.rect.width, banner.transform.sizeDelta.x, Part("Banner", CS.LocalizeImage).curtPath},
           {8, 8, "Assets/AssetsPackage/UI/lang_fr/Banner.png"})
    expect(Part("Banner", CS.LocalizeImage).localPath, "UI/lang_fr/Banner.png")
    expect(Flags(), {"FR"})

    -- Fonts and materials of other indices: the defaults and the fallback material.
    Localized("Title"):UpdateFont(0)
    Localized("Styled"):UpdateFont(2)
    expect({title.font.name, styled.font.name, styled.fontMaterial.shader}, {"Default", "Default", "Outline2"})
    Localized("Styled"):UpdateMaterial(7)
    expect(styled.fontMaterial.shader, "Outline3")
    Localized("Styled"):ResetFont()
    expect(styled.fontMaterial.shader, "Outline0")
    expect(Localized("Title").fontsDic:GetFont(1).name, "PlainFR")
  )");

  // The picture's request goes back with the panel.
  const auto request = Eval<std::shared_ptr<AssetRequest>>("Part('Banner', CS.LocalizeImage).imgRequest");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->refCount, 1);
  Lua("panel:Destroy()");
  Step();
  EXPECT_EQ(request->refCount, 0);
}

TEST_F(LocalizedComponentsTest, FontMaterialsFallBackToTheFourthOrKeepTheTextsOwn) {
  ShowPanel();
  Lua(R"(
    local materials = Part("Styled", CS.LocalizeTMPMat)
    local five = {}
    for i = 0, 4 do five[i + 1] = CS.Engine.Material("Outline" .. i) end
    local shader = function(material) return material and material.shader end
    local cases = {  -- materials, index, answer
      {5, 7, "Outline3"}, {5, 4, "Outline4"}, {5, -1, "Outline3"}, {3, 7, nil}, {3, 2, "Outline2"}, {0, 0, nil},
    }
    for _, case in ipairs(cases) do
      local count, index, answer = case[1], case[2], case[3]
      materials.materials = table.move(five, 1, count, 1, {})
      expect({count, index, materials:HasMat(index), shader(materials:GetMat(index))},
             {count, index, answer == "Outline" .. index, answer})
    end

    materials.materials = table.move(five, 1, 3, 1, {})
    local styled = Part("Styled", CS.Engine.StyledText)
    local before = styled.fontMaterial
    Localized("Styled"):UpdateMaterial(7)
    expect(styled.fontMaterial == before, true)
  )");
}

TEST_F(LocalizedComponentsTest, ScriptsAndMessagesRefreshThePanelInANewLanguage) {
  LoadLanguage("FR");
  ShowPanel();
  const auto banner = [&] {
    return Eval<std::shared_ptr<AssetRequest>>("Part('Banner', CS.LocalizeImage).imgRequest");
  };
  const std::shared_ptr<AssetRequest> french = banner();
  ASSERT_TRUE(french);
  EXPECT_EQ(french->refCount, 1);

  // The same language again loads nothing.
  Lua("Part('Banner', CS.LocalizeImage):OnLocalize()");
  EXPECT_EQ(banner(), french);
  EXPECT_EQ(french->refCount, 1);

  Localization::ReleaseFontDic();
  UseTable("ES", "KEY,EN,FR,ES\ntitle,Hola\n");
  Lua(R"(
    for _, path in ipairs({"Title", "Styled", "Banner", "Flags"}) do
      expect(panel.transform:Find(path).sceneObject:SendMessage("OnLocalize"), true)
    end
    local title, styled = Part("Title", CS.Engine.Text), Part("Styled", CS.Engine.StyledText)
    expect({title.text, title.font.name, styled.text, styled.font.name}, {"Hola", "Default", "", "Default"})
    expect({styled.fontMaterial.shader, Part("Banner", CS.Engine.Image).sprite.rect.width, Flags()},
           {"Outline2", 6, {"ES"}})
  )");
  const std::shared_ptr<AssetRequest> spanish = banner();
  EXPECT_EQ(french->refCount, 0) << "given back for the Spanish picture";
  EXPECT_EQ(spanish->refCount, 1);

  // A language past the flags shows the first; one without its picture keeps the picture shown.
  UseTable("ZHTW", "KEY,EN,FR,DE,JP,ES,ZHTW\ntitle,Hi\n");
  ASSERT_EQ(Localization::languageIndex(), 5);
  Lua(R"(
    Part("Flags", CS.LocalizeActive):OnLocalize()
    Part("Banner", CS.LocalizeImage):OnLocalize()
    expect({Flags(), Part("Banner", CS.Engine.Image).sprite.rect.width}, {{"EN"}, 6})
  )");
  EXPECT_EQ(spanish->refCount, 0);
  const std::shared_ptr<AssetRequest> missing = banner();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->asset, nullptr) << "held, to be given back later";
}

TEST_F(LocalizedComponentsTest, TheActiveListIsTheChildrenUnlessTheTemplateGivesOne) {
  UseTable("FR", "KEY,EN,FR\ntitle,Salut\n");
  ShowPanel();
  Lua(R"(
    local flags = Part("Flags", CS.LocalizeActive)
    expect({#flags.nodeList, flags.nodeList[3].name, Flags()}, {3, "ES", {"FR"}})
    -- Objects that the list leaves out are left alone.
    flags.nodeList = {flags.nodeList[3], flags.nodeList[1]}
    flags:OnLocalize()
    expect(Flags(), {"EN", "FR"})
    panel.transform:Find("Flags/EN").sceneObject:Destroy()
  )");
  Step();
  Lua(R"(
    local flags = Part("Flags", CS.LocalizeActive)
    flags:Reset()
    expect({#flags.nodeList, flags.nodeList[1].name}, {2, "FR"})
    flags.nodeList = {flags.nodeList[1]}
    flags:OnLocalize()
    expect(Flags(), {"FR"})
  )");
}

}  // namespace
}  // namespace shell

/*
 * Checks what materials store, who shares them and how they affect drawing. The first tests run in
 * Lua and cover property values, copies, and the different sharing rules of renderers and
 * graphics. A material is then read from JSON through a lookup that supplies its texture. The last
 * test captures frames to see texture scale and offset take effect.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/content/template_reader.h"
#include "engine/render/drawing.h"
#include "engine/render/scene_renderer.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

class MaterialTest : public support::PlayerTest {
 protected:
  // The strip in the last test is placed and sized to fill exactly this screen.
  MaterialTest() { settings.device.width = 200, settings.device.height = 100; }
};

TEST_F(MaterialTest, PropertiesOfEachKindKeywordsAndCopies) {
  // Unset properties read as zero, except that texture scale reads as 1, and setting only an
  // offset leaves that scale alone. `GetInt` rounds a stored float, so 2.6 reads as 3. A name
  // holds one kind of value at a time: setting `_Tint` as a float drops its colour. The copy is
  // changed afterwards to show that it shares neither values, keywords nor texture scales with its
  // source.
  Lua(R"(
    local E = CS.Engine
    local m = E.Material("Effects/Dissolve")
    expect({m:HasProperty("_Edge"), m:GetFloat("_Edge"), m:GetColor("_Tint"), m:GetVector("_Center")},
           {false, 0, E.Color(0, 0, 0, 0), E.Vector4(0, 0, 0, 0)})
    expect({m:GetTextureScale("_MainTex"), m:GetTextureOffset("_MainTex"), m:GetTexture("_MainTex")},
           {E.Vector2(1, 1), E.Vector2(0, 0), nil})
    m:SetFloat("_Edge", 0.25)
    m:SetInt("_Steps", 3)
    m:SetColor("_Tint", {1, 0.5, 0, 1})
    m:SetVector("_Center", {1, 2, 3, 4})
    m:SetTextureOffset("_MainTex", {0.5, 0.25})
    expect({m:GetFloat("_Edge"), m:GetInt("_Steps"), m:GetColor("_Tint"), m:GetVector("_Center").w,
            m:GetTextureOffset("_MainTex"), m:GetTextureScale("_MainTex"), m:HasProperty("_MainTex")},
           {0.25, 3, E.Color(1, 0.5, 0, 1), 4, E.Vector2(0.5, 0.25), E.Vector2(1, 1), true})
    m:SetFloat("_Steps", 2.6)
    expect(m:GetInt("_Steps"), 3)
    m:SetFloat("_Tint", 1)
    expect({m:GetFloat("_Tint"), m:GetColor("_Tint")}, {1, E.Color(0, 0, 0, 0)})

    m:EnableKeyword("_MASKMODE_ROUND")
    m:EnableKeyword("_GLOW")
    m:DisableKeyword("_GLOW")
    expect({m:IsKeywordEnabled("_MASKMODE_ROUND"), m:IsKeywordEnabled("_GLOW"), m.shaderKeywords},
           {true, false, {"_MASKMODE_ROUND"}})

    local copy = E.Material(m)
    copy:SetFloat("_Edge", 0.75)
    copy:DisableKeyword("_MASKMODE_ROUND")
    copy:SetTextureScale("_MainTex", {2, 2})
    expect({m:GetFloat("_Edge"), m:IsKeywordEnabled("_MASKMODE_ROUND"), m.mainTextureScale, copy.shader},
           {0.25, true, E.Vector2(1, 1), "Effects/Dissolve"})
  )");
}

TEST_F(MaterialTest, ARendererSharesItsMaterialsUntilItAsksForItsOwn) {
  // The raw string needs the `lua` delimiter because the text `(Instance)"` would otherwise end
  // it. Reading `material` has an effect: the first read replaces the shared material in the
  // renderer's slot with a copy, and later reads return that copy. That is why `b` no longer holds
  // `shared` once its speed has been read. `materials` does the same for the slots still shared,
  // so `all[1]` stays `own` while `all[2]` is new.
  Lua(R"lua(
    local E = CS.Engine
    local shared = E.Material("Sprites/Default")
    shared.name = "Sheet"
    shared:SetFloat("_Speed", 1)
    local a = E.SceneObject("a"):AddComponent(typeof(E.MeshRenderer))
    local b = E.SceneObject("b"):AddComponent(typeof(E.MeshRenderer))
    local other = E.Material("Sprites/Default")
    a.sharedMaterials = {shared, other}
    b.sharedMaterial = shared
    expect({a.sharedMaterial == shared, b.sharedMaterial == shared}, {true, true})

    local own = a.material
    own:SetFloat("_Speed", 2)
    expect({own == shared, own.name, a.material == own, a.sharedMaterial == own}, {false, "Sheet (Instance)", true, true})
    expect({shared:GetFloat("_Speed"), b.material:GetFloat("_Speed"), b.sharedMaterial == shared},
           {1, 1, false})

    local all = a.materials
    expect({#all, all[1] == own, all[2] == other, a.materials[2] == all[2]}, {2, true, false, true})
    expect(E.SceneObject("c"):AddComponent(typeof(E.MeshRenderer)).material, nil)
  )lua");
}

TEST_F(MaterialTest, GraphicsShareTheDefaultMaterialUntilOneIsSet) {
  // Unlike a renderer, a graphic hands out the shared default itself when `material` is read. A
  // script must therefore assign a copy before changing values, or every graphic on the default
  // would change. Assigning nil goes back to the default.
  Lua(R"(
    local E = CS.Engine
    local one = E.SceneObject("one"):AddComponent(typeof(E.Image))
    local two = E.SceneObject("two"):AddComponent(typeof(E.Image))
    expect({one.material == two.material, one.material == E.Graphic.defaultMaterial, one.material.name},
           {true, true, "Default UI Material"})
    local own = E.Material(one.material)
    one.material = own
    own:SetFloat("_DistortionAmplitude", 0.5)
    expect({one.material == own, two.material:HasProperty("_DistortionAmplitude")}, {true, false})
    one.material = nil
    expect(one.material == E.Graphic.defaultMaterial, true)
  )");
}

TEST_F(MaterialTest, AMaterialAssetIsReadFromJson) {
  const auto sheet = std::make_shared<Texture>(4, 4);
  const auto json = nlohmann::ordered_json::parse(R"({"type": "Engine.Material", "fields": {
      "name": "Coins", "shader": "Sprites/Sheet", "colors": {"_Color": [1, 0.5, 0.25, 1]}, "floats": {"_Edge": 0.5},
      "vectors": {"_Center": [1, 2, 3, 4]}, "shaderKeywords": ["_GLOW"],
      "textures": {"_MainTex": {"texture": "UI/coins.png", "scale": [0.25, 0.5], "offset": [0.75, 0]}}}})");
  // The lookup throws for any other name, so the test also shows that the reader passes on the
  // texture's name exactly as the JSON has it.
  const auto asset = ReadDataAsset(json, "UI/coins.asset", [&](const std::string& name, const reflect::Type&) {
    if (name != "UI/coins.png") throw base::Error("no " + name);
    return reflect::Value(sheet);
  });
  const auto material = std::dynamic_pointer_cast<Material>(asset);
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader, "Sprites/Sheet");
  // `color()` gives the value stored as `_Color`.
  EXPECT_EQ(material->color(), (Color{1, 0.5F, 0.25F, 1}));
  EXPECT_EQ(material->GetFloat("_Edge"), 0.5F);
  EXPECT_EQ(material->GetVector("_Center"), Vector4(1, 2, 3, 4));
  EXPECT_TRUE(material->IsKeywordEnabled("_GLOW"));
  // Compares pointers: the material must hold the very texture that the lookup returned.
  EXPECT_EQ(material->GetTexture("_MainTex"), sheet);
  EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(0.25F, 0.5F));
  EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.75F, 0));
}

// A strip of four cells, red, green, blue and white, drawn over the whole screen through the texture's scale and
// offset; an offset that runs past the right edge starts again at the left.
TEST_F(MaterialTest, AMeshRendererDrawsItsTextureByScaleAndOffset) {
  // Lua, not C++, reads the decimal escapes, which make four RGBA pixels. A scale of 0.5 and an
  // offset of 0.25 show the strip from 0.25 to 0.75, so cell 1 fills the left half of the screen
  // and cell 2 the right.
  Lua(R"(
    local E = CS.Engine
    local strip = E.Texture(4, 1)
    strip:LoadRawData("\255\0\0\255\0\255\0\255\0\0\255\255\255\255\255\255")
    local object = E.SceneObject("strip")
    object.transform.position = {100, 50, 0}
    object.transform.sizeDelta = {200, 100}
    local renderer = object:AddComponent(typeof(E.MeshRenderer))
    renderer.sharedMaterial = E.Material("Sprites/Sheet")
    renderer.material.mainTexture = strip
    renderer.material.mainTextureScale = {0.5, 1}
    renderer.material.mainTextureOffset = {0.25, 0}
  )");
  Step();
  // Thresholds at one half leave room for rounding, and columns 40 and 160 keep well away from the
  // border between cells at 100.
  const auto colorAt = [](const Texture& picture, int x) {
    const Color color = picture.GetPixel(x, 50);
    return std::array{color.r > 0.5F, color.g > 0.5F, color.b > 0.5F};
  };
  std::shared_ptr<Texture> picture = Slot<Drawing>().Capture();
  EXPECT_EQ(colorAt(*picture, 40), (std::array{false, true, false})) << "cells 1 and 2";
  EXPECT_EQ(colorAt(*picture, 160), (std::array{false, false, true}));

  Lua("CS.Engine.SceneObject.Find('strip'):GetComponent(typeof(CS.Engine.MeshRenderer)).material.mainTextureOffset = "
      "{0.75, 0}");
  // No frame is stepped here, so the capture itself must pick up the new offset. Column 160 now
  // samples about 0.75 + 0.4 = 1.15, which wraps to 0.15 in cell 0.
  picture = Slot<Drawing>().Capture();
  EXPECT_EQ(colorAt(*picture, 40), (std::array{true, true, true})) << "cell 3, then cell 0 again";
  EXPECT_EQ(colorAt(*picture, 160), (std::array{true, false, false}));
}

}  // namespace
}  // namespace engine

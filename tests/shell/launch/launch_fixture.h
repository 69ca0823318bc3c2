// The launch screen as the launch places it: a scene with "UIRoot/Layers/LaunchLayer" on a canvas scaled from
// 720 x 1465, an event system, and a bundle "launch.assetbundle" whose "UILaunch.prefab" has every part that the
// screen binds, with pictures drawn here.
#pragma once

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/content/zip_writer.h"
#include "engine/render/texture.h"
#include "engine/system/preferences.h"
#include "reflect/json.h"
#include "support/player_test_base.h"

namespace shell {

using reflect::Json;

// A picture of `width` x `height` pixels that runs from `top` to `bottom`, cut to a disc when `round` is set.
inline std::string Picture(int width, int height, engine::Color top, engine::Color bottom, bool round = false) {
  std::string rgba;
  rgba.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // Runs from 0 in the first row to 1 in the last. A picture of one row takes `top`, which
    // avoids a division by zero.
    const float share = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0;
    for (int x = 0; x < width; ++x) {
      // Pixel centres are mapped to -0.5 to 0.5, so the disc of radius 0.5 (0.25 squared) touches
      // the edges, and a picture that is not square gets an ellipse. The corner of a 32 x 32
      // picture has dx = dy = -0.484, a sum of squares of 0.469, and so lies outside.
      const float dx = (static_cast<float>(x) + 0.5F) / static_cast<float>(width) - 0.5F;
      const float dy = (static_cast<float>(y) + 0.5F) / static_cast<float>(height) - 0.5F;
      const bool inside = !round || dx * dx + dy * dy <= 0.25F;
      // Mixes the two ends and rounds to a byte: 0.55 gives 140.25, stored as 140. The colours
      // must stay within 0 to 1, or the cast to char wraps.
      const auto channel = [&](float a, float b) {
        return static_cast<char>(std::lround((a + (b - a) * share) * 255));
      };
      // Pixels outside the disc keep their colour and lose just their alpha.
      rgba += {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b),
               inside ? channel(top.a, bottom.a) : char(0)};
    }
  }
  // The buffer holds exactly width x height x 4 bytes, as a texture of this size in its default
  // format needs.
  engine::Texture texture(width, height);
  texture.LoadRawData(std::move(rgba));
  return texture.EncodePng();
}

// A rectangle within the parent: anchors from `min` to `max`, grown by `size` about `position`.
inline Json Rect(Json min, Json max, Json position = {0, 0}, Json size = {0, 0}) {
  // In nlohmann's brace lists, a list whose members are all pairs that begin with a string becomes
  // an object; other lists become arrays. So {"anchorMin", min} is a field here, while {0, 0}
  // stays an array of two numbers.
  return {{"type", "Engine.Transform"},
          {"fields", {{"anchorMin", min}, {"anchorMax", max}, {"anchoredPosition", position}, {"sizeDelta", size}}}};
}

// Anchors in the parent's corners and no extra size: the child covers the parent exactly.
inline Json Stretch() { return Rect({0, 0}, {1, 1}); }
// Both anchors share the parent's middle, so `size` is the full size and `position` the offset
// from that middle.
inline Json Centred(Json position, Json size) { return Rect({0.5, 0.5}, {0.5, 0.5}, position, size); }

// `active` is written only when it is false, and an absent field means an active node. The node
// has no id; parts that need one are written out by hand in LaunchTemplate.
inline Json Node(std::string name, Json components, Json children = Json::array(), bool active = true) {
  Json node = {{"name", std::move(name)}, {"components", std::move(components)}, {"children", std::move(children)}};
  if (!active) node["active"] = false;
  return node;
}

inline Json Image(std::string sprite, Json fields = Json::object()) {
  // Set last, so `sprite` replaces a field of that name in `fields`. It has to name an entry of
  // LaunchBundle.
  fields["sprite"] = std::move(sprite);
  return {{"type", "Engine.Image"}, {"fields", std::move(fields)}};
}

inline Json Label(std::string text, int size, Json color = {1, 1, 1, 1}) {
  return {
      {"type", "Engine.Text"},
      {"fields",
       {{"text", std::move(text)}, {"fontSize", size}, {"color", std::move(color)}, {"alignment", "MiddleCenter"}}}};
}

inline Json Button() { return {{"type", "Engine.Button"}}; }

// Offers EN and FR and no other language, which the language test of the coin view uses for its
// fallback.
inline Json ByLanguage(std::string picture) {
  return {{"type", "UIMultiImage"},
          {"fields", {{"spriteList", {{"EN", picture + "_EN.png"}, {"FR", picture + "_FR.png"}}}}}};
}

// The coin view, hidden until a large download shows it.
inline Json CoinView() {
  // The three amounts all start active and use the same picture, so it is the view's task to leave
  // just the right one showing. The tests find them by these names.
  const Json amounts = Node("Text", {Stretch()},
                            {Node("coin_1", {Centred({0, 0}, {60, 30}), Image("coin.png")}),
                             Node("coin_1200", {Centred({0, 0}, {60, 30}), Image("coin.png")}),
                             Node("coin_12000", {Centred({0, 0}, {60, 30}), Image("coin.png")})});
  const Json flag = {{"type", "Engine.SkeletalGraphic"},
                     {"fields", {{"sprite", "flag.png"}, {"raycastTarget", false}}}};
  // CoinViewTest::Tap aims at the button by fixed pixels, worked out from the offsets 40 here and
  // -20 at "tapcoins". Whoever moves one of them must move that point too. The "coin_add" node is
  // inactive because it is the template from which the view makes its effect copies.
  return Node("tap_coins", {Centred({0, 40}, {320, 360})},
              {Node("waiting_download_rewards", {Stretch()},
                    {Node("tapcoins", {Centred({0, -20}, {200, 200}), Image("coin.png"), Button()},
                          {Node("flag", {Centred({0, 110}, {120, 40}), flag})}),
                     Node("bg", {Centred({0, 160}, {280, 56}), Image("panel.png")},
                          {Node("coin", {Stretch(), Label("+0", 30)}),
                           Node("total", {Centred({-170, 0}, {50, 50}), Image("total_EN.png"), ByLanguage("total")})}),
                     Node("tap", {Centred({0, -150}, {160, 48}), Image("tap_EN.png", {{"raycastTarget", false}}),
                                  ByLanguage("tap")}),
                     Node("add_coins_efx", {Centred({0, 0}, {0, 0})},
                          {Node("coin_add", {Centred({0, 0}, {80, 80}), Image("coin.png", {{"raycastTarget", false}})},
                                {amounts}, false)})},
                    false)});
}

// "UILaunch", with a `LaunchConfig` that names its backgrounds unless `withConfig` is false.
inline Json LaunchTemplate(bool withConfig = true) {
  Json components = {Stretch()};
  // The values with "#" refer to the ids of nodes in `idle` below, so an id there and its
  // reference here must change together.
  if (withConfig) {
    components.push_back(
        {{"type", "LaunchConfig"}, {"fields", {{"_bgDef", "#bg"}, {"_bgAct", "#bg_act"}, {"_effectTitle", "#title"}}}});
  }
  const Json music = {{"type", "Engine.AudioSource"},
                      {"fields", {{"clip", "opening.wav"}, {"loop", true}, {"playOnAwake", false}}}};
  const Json bar = {{"type", "SlotGameEngine.UIProgressBar"}, {"fields", {{"speed", 0.5}}}};
  // The first three nodes are written without Node() because they carry an id. The contact button
  // and the title holder start hidden.
  const Json idle =
      Node("launch_idle", {Stretch()},
           {Json{{"name", "bg"}, {"id", "bg"}, {"components", {Stretch(), Image("bg.png")}}},
            Json{{"name", "bg_act"}, {"id", "bg_act"}, {"components", {Stretch(), Image("bg_act.png")}}},
            Json{{"name", "title_holder"},
                 {"id", "title"},
                 {"active", false},
                 {"components", {Rect({0.5, 1}, {0.5, 1}, {0, -260}, {620, 220}), Image("title.png")}},
                 {"children", {Node("title", {Stretch(), Label("PLENVO SLOTS", 64, {1, 0.92, 0.55, 1})})}}},
            Node("btnContact", {Rect({1, 1}, {1, 1}, {-90, -60}, {140, 64}), Image("button.png"), Button()},
                 {Node("label", {Stretch(), Label("Contact", 26)})}, false)});
  // The bar is 607 x 24 within a track of 615 x 32, which leaves a rim of 4 units all round. The
  // glow starts at x = -303.5, half the bar's width to the left, which is the left end where the
  // empty bar begins to fill.
  const Json loading =
      Node("loading", {Rect({0.5, 0}, {0.5, 0}, {0, 240}, {640, 140})},
           {Node("progress_track", {Centred({0, 30}, {615, 32}), Image("track.png")}),
            Node("progress_bar",
                 {Centred({0, 30}, {607, 24}),
                  Image("bar.png", {{"type", "Filled"}, {"fillMethod", "Horizontal"}, {"fillAmount", 0}}), bar},
                 {Node("progress_effect",
                       {Centred({-303.5, -10}, {48, 48}), Image("glow.png", {{"raycastTarget", false}})})}),
            Node("progress_txt", {Centred({0, -40}, {640, 90}), Label("", 26)})});
  // Takes the same place as the loading part, 240 units above the bottom edge, and starts hidden
  // so that the two do not overlap.
  const Json facebook =
      Node("facebook", {Rect({0.5, 0}, {0.5, 0}, {0, 240}, {520, 90}), Image("button.png")}, Json::array(), false);
  // The names of these nodes are the paths by which the screen and the tests look parts up, such
  // as "board/loading/progress_txt". Renaming or nesting a node differently breaks those lookups.
  return Node("UILaunch", components,
              {Node("music", {music}), Node("board", {Stretch()}, {idle, loading, facebook, CoinView()})});
}

// A second of silence, as a WAV file.
inline std::string Silence() {
  // Writes a number with its low byte first, as WAV wants it, whatever the byte order of the
  // machine: word(8000, 2) gives 40 1f.
  const auto word = [](uint32_t value, int bytes) {
    std::string out;
    for (int index = 0; index < bytes; ++index) out += static_cast<char>(value >> (8 * index) & 0xff);
    return out;
  };
  const uint32_t rate = 8000;
  // One second at 8000 samples of two bytes each, 16,000 bytes in all.
  const std::string samples(rate * 2, '\0');
  // The size after "RIFF" leaves out the first 8 bytes: 36 bytes of header and 16,000 of samples
  // give 16,036 for a file of 16,044. The format fields say PCM, one channel, 8000 samples and
  // 16,000 bytes a second, 2 bytes a sample, 16 bits.
  return "RIFF" + word(36 + samples.size(), 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(rate, 4) +
         word(rate * 2, 4) + word(2, 2) + word(16, 2) + "data" + word(samples.size(), 4) + samples;
}

inline std::string LaunchBundle(bool withConfig = true) {
  engine::ZipWriter zip;
  // The prefab refers to its pictures and its sound by entry name, so the names here and in
  // LaunchTemplate have to agree.
  zip.Add("UILaunch.prefab", reflect::JsonText(LaunchTemplate(withConfig), 1));
  const engine::Color night{0.05F, 0.06F, 0.2F, 1};
  const engine::Color dusk{0.45F, 0.12F, 0.4F, 1};
  const engine::Color gold{1, 0.8F, 0.2F, 1};
  const engine::Color amber{0.85F, 0.45F, 0.05F, 1};
  // Small pictures are enough, since the layout stretches them. The width of 36 for "bg_act.png"
  // is also how the background test recognises the template's own picture.
  const std::pair<const char*, std::string> pictures[] = {
      {"bg.png", Picture(36, 72, night, dusk)},
      {"bg_act.png", Picture(36, 72, {0.05F, 0.3F, 0.2F, 1}, {0.1F, 0.6F, 0.4F, 1})},
      {"title.png", Picture(62, 22, {0.35F, 0.05F, 0.3F, 0.9F}, {0.2F, 0.02F, 0.2F, 0.9F})},
      {"button.png", Picture(14, 6, {0.3F, 0.5F, 0.9F, 1}, {0.15F, 0.25F, 0.6F, 1})},
      {"track.png", Picture(4, 4, {0.1F, 0.1F, 0.15F, 0.9F}, {0.1F, 0.1F, 0.15F, 0.9F})},
      {"bar.png", Picture(8, 8, gold, amber)},
      {"glow.png", Picture(16, 16, {1, 1, 0.85F, 0.9F}, {1, 0.9F, 0.5F, 0.9F}, true)},
      {"coin.png", Picture(32, 32, gold, amber, true)},
      {"flag.png", Picture(12, 4, {0.9F, 0.2F, 0.2F, 1}, {0.6F, 0.1F, 0.1F, 1})},
      {"panel.png", Picture(8, 4, {0, 0, 0, 0.55F}, {0, 0, 0, 0.55F})},
      {"total_EN.png", Picture(8, 8, {0.2F, 0.8F, 0.2F, 1}, {0.2F, 0.8F, 0.2F, 1}, true)},
      {"total_FR.png", Picture(8, 8, {0.2F, 0.2F, 0.8F, 1}, {0.2F, 0.2F, 0.8F, 1}, true)},
      {"tap_EN.png", Picture(16, 6, {0.9F, 0.9F, 0.9F, 1}, {0.7F, 0.7F, 0.7F, 1})},
      {"tap_FR.png", Picture(16, 6, {0.9F, 0.6F, 0.6F, 1}, {0.7F, 0.4F, 0.4F, 1})},
  };
  for (const auto& [name, png] : pictures) zip.Add(name, png, false);
  zip.Add("opening.wav", Silence());
  return zip.Finish();
}

// Gives a test the scene that stands before the launch screen, and on request the screen itself.
// SetUp builds the root alone, so a test can still store preferences or files that the screen
// reads when it is made, and then call ShowLaunchScreen.
class LaunchTest : public support::PlayerTest {
 protected:
  // Set in the constructor because the player starts in PlayerTest::SetUp. The size is half the
  // reference resolution, so two reference units are about one pixel.
  LaunchTest() {
    settings.device.width = 360;
    settings.device.height = 732;
  }

  // The first scene's UI root, without the launch screen.
  void SetUp() override {
    PlayerTest::SetUp();
    // The layer sits two levels down, and both levels fill their parent, so the screen placed in
    // it gets the whole canvas. The raycaster, the event system and the input module are what let
    // pointer presses reach the buttons.
    Lua(R"(
      local E = CS.Engine
      local root = E.SceneObject("UIRoot")
      root:AddComponent(typeof(E.Canvas))
      root:AddComponent(typeof(E.GraphicRaycaster))
      local scaler = root:AddComponent(typeof(E.CanvasScaler))
      scaler.uiScaleMode, scaler.referenceResolution = E.ScaleMode.ScaleWithScreenSize, {720, 1465}
      local function stretched(name, parent)
        local rect = E.SceneObject(name, parent.transform).transform
        rect.anchorMin, rect.anchorMax = {0, 0}, {1, 1}
        return rect.sceneObject
      end
      stretched("LaunchLayer", stretched("Layers", root))
      local events = E.SceneObject("EventSystem")
      events:AddComponent(typeof(E.EventSystem))
      events:AddComponent(typeof(E.PointerInputModule)))");
  }

  // Places the template as the launch does, and makes the controller.
  void ShowLaunchScreen(bool withConfig = true) {
    base::ReplaceFile(root / "launch.assetbundle", LaunchBundle(withConfig));
    // The path is handed over as a global and not pasted into the script, so no character in it
    // needs escaping.
    lua().SetGlobal("bundlePath", (root / "launch.assetbundle").string());
    // The instance is renamed before Startup so that the lookups by the path
    // ".../LaunchLayer/UILaunch" find it. The script leaves the globals `screen`, `launch`,
    // `text`, `bar` and the function `part`, on which later scripts of a test build; after a
    // restart this has to run again.
    Lua(R"(
      local E = CS.Engine
      local bundle = E.AssetBundle.OpenFile(bundlePath)
      local layer = E.SceneObject.Find("UIRoot/Layers/LaunchLayer")
      screen = E.SceneObject.Instantiate(bundle:LoadAsset("UILaunch.prefab"), layer.transform)
      screen.name = "UILaunch"
      screen.transform.anchoredPosition, screen.transform.localScale = {0, 0}, {1, 1, 1}
      CS.AssetBundles.LaunchUI.instance:Startup()
      launch = CS.AssetBundles.LaunchUI.instance
      text = E.SceneObject.Find("UIRoot/Layers/LaunchLayer/UILaunch/board/loading/progress_txt"):GetComponent(typeof(E.Text))
      bar = E.SceneObject.Find("UIRoot/Layers/LaunchLayer/UILaunch/board/loading/progress_bar"):GetComponent(typeof(CS.SlotGameEngine.UIProgressBar))
      function part(path) return screen.transform:Find(path).sceneObject end)");
  }
};

}  // namespace shell

/*
 * Opens asset bundles, which are zip archives, from files and from memory, and checks what comes
 * out of them: typed assets, templates, data assets, scenes and errors. Each test writes its
 * archive with the fixture's Zip or WriteBundle and loads entries by name. Templates and data
 * assets are JSON whose "#id" strings point inside the template and whose asset names are looked
 * up in the open bundles. An opened bundle stays open until it is unloaded, so a test that opens
 * many closes each one. Synchronous calls throw base::Error, while requests keep the message in
 * their error.
 */
#include <sys/resource.h>

#include "content_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/bundle_requests.h"
#include "engine/content/manifest.h"
#include "engine/content/scene_asset.h"
#include "engine/content/text_asset.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BundleTest : public ContentTest {
 protected:
  // Two entries share the file name face.png, so that a lookup by file name has to choose. In the
  // manifest fonts is reached both directly and through atlas.
  base::Path Sample() {
    return WriteBundle("ui.assetbundle", {{"Assets/AssetsPackage/UI/face.png", Png()},
                                          {"Assets/AssetsPackage/Lua2/Main.lua.bytes", "return 1"},
                                          {"Assets/AssetsPackage/Fonts/Sans.ttf", "glyphs"},
                                          {"Assets/AssetsPackage/Sounds/Win.ogg", "noise"},
                                          {"Assets/AssetsPackage/Other/face.png", "not this one"},
                                          {"AssetBundleManifest", R"({"ui.assetbundle": ["atlas", "fonts"],
                                                                      "atlas": ["fonts"], "fonts": []})"}});
  }
};

TEST_F(BundleTest, EntriesBecomeTypedAssetsFoundByNameOrFileName) {
  const auto bundle = AssetBundle::OpenFile(Sample());
  EXPECT_EQ(bundle->name(), "ui.assetbundle");
  EXPECT_EQ(bundle->GetAllAssetNames().size(), 6U);

  // Without a type the extension decides what the entry becomes.
  const auto texture = std::dynamic_pointer_cast<Texture>(bundle->LoadAsset("Assets/AssetsPackage/UI/face.png"));
  ASSERT_TRUE(texture);
  // One number checks both sides of the 4x2 picture: 4 * 10 + 2 = 42.
  EXPECT_EQ(texture->width() * 10 + texture->height(), 42);
  EXPECT_EQ(texture->name, "face");
  EXPECT_EQ(bundle->LoadAsset("face.png"), texture);  // The first entry of that file name.
  // The same entry can be asked for as another type. The sprite wraps the texture loaded above
  // instead of decoding a second one, and a repeated request returns the same sprite.
  const auto sprite = std::dynamic_pointer_cast<Sprite>(bundle->LoadAsset("face.png", &reflect::TypeOf<Sprite>()));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->pivot(), Vector2(0.5F, 0.5F));
  EXPECT_EQ(bundle->LoadAsset("face.png", &reflect::TypeOf<Sprite>()), sprite);

  const auto script = std::dynamic_pointer_cast<TextAsset>(bundle->LoadAsset("Main.lua.bytes"));
  ASSERT_TRUE(script);
  EXPECT_EQ(script->text(), "return 1");
  // Asked for as text, the picture comes back as its raw, undecoded bytes.
  const auto pngBytes =
      std::dynamic_pointer_cast<TextAsset>(bundle->LoadAsset("face.png", &reflect::TypeOf<TextAsset>()));
  EXPECT_EQ(pngBytes->text(), Png());
  EXPECT_EQ(std::dynamic_pointer_cast<Font>(bundle->LoadAsset("Sans.ttf"))->bytes, "glyphs");
  EXPECT_EQ(std::dynamic_pointer_cast<AudioClip>(bundle->LoadAsset("Win.ogg"))->bytes, "noise");

  // An entry that cannot become the wanted type gives null and no error, just like a name that is
  // not there.
  EXPECT_EQ(bundle->LoadAsset("Main.lua.bytes", &reflect::TypeOf<Texture>()), nullptr);
  EXPECT_EQ(bundle->LoadAsset("Lua2/Main.lua.bytes"), nullptr);  // A folder asks for the whole name.
  EXPECT_EQ(bundle->LoadAsset("missing.png"), nullptr);

  const auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(bundle->LoadAsset("AssetBundleManifest"));
  ASSERT_TRUE(manifest);
  EXPECT_THAT(manifest->GetDirectDependencies("ui.assetbundle"), ElementsAre("atlas", "fonts"));
  // fonts is listed once although two paths lead to it.
  EXPECT_THAT(manifest->GetAllDependencies("ui.assetbundle"), ElementsAre("atlas", "fonts"));
  EXPECT_THAT(manifest->GetDirectDependencies("unknown"), ElementsAre());
}

// Unload(false) closes the bundle but leaves its assets usable, while true destroys them as well.
// Either way the bundle object is finished, and a further LoadAsset on it fails as destroyed.
// UnloadAll(true) does the same to the assets of every open bundle, here one from a file and one
// from memory. The name Main.lua shows that only the last extension is dropped.
TEST_F(BundleTest, UnloadingKeepsOrDestroysTheAssetsItGaveOut) {
  lua().SetGlobal("path", Sample().string());
  Lua(R"(
    local Bundle = CS.Engine.AssetBundle
    local first = Bundle.OpenFile(path)
    local kept = first:LoadAsset("Main.lua.bytes", typeof(CS.Engine.TextAsset))
    expect({kept.text, kept.bytes.Length, kept.name, #Bundle.GetAllOpen()}, {"return 1", 8, "Main.lua", 1})
    first:Unload(false)
    expect({kept.text, #Bundle.GetAllOpen()}, {"return 1", 0})
    fails(function() first:LoadAsset("Main.lua.bytes") end, "destroyed")

    local second = Bundle.OpenFile(path)
    local gone = second:LoadAsset("face.png", typeof(CS.Engine.Sprite))
    local third = Bundle.OpenMemory(io.open(path, "rb"):read("a"))
    local other = third:LoadAsset("Win.ogg")
    Bundle.UnloadAll(true)
    fails(function() return gone.rect end, "destroyed")
    fails(function() return other.name end, "destroyed")
    fails(function() Bundle.OpenFile(path .. ".missing") end, "Cannot open the bundle")
  )");
}

// Requests report nothing before a frame has run, not even those that are bound to fail. Finish
// completes a request on the spot instead of waiting for frames.
TEST_F(BundleTest, BundlesOpenAndAssetsLoadOnTheLoadingThread) {
  lua().SetGlobal("path", Sample().string());
  Lua(R"(
    local Bundle = CS.Engine.AssetBundle
    opening = Bundle.OpenFileAsync(path)
    missing = Bundle.OpenFileAsync(path .. ".missing")
    outside = Bundle.OpenPackagedAsync("../ui.assetbundle")
    expect({opening.isDone, opening.progress, opening.bundle}, {false, 0, nil})
  )");
  // The requests are polled over frames, and a failed one counts as done too.
  ASSERT_TRUE(StepUntil("opening.isDone and missing.isDone and outside.isDone"));
  // Success leaves an empty error, while failure leaves a message and no bundle. A bundle opened
  // from memory without a name has an empty one. The request called late is still pending when its
  // bundle is unloaded.
  Lua(R"(
    expect({opening.error, missing.bundle, opening.progress}, {"", nil, 1})
    assert(missing.error:find("Cannot open the bundle", 1, true))
    assert(outside.error:find("leads outside the packaged folder", 1, true))
    local bundle = opening.bundle
    sprite = bundle:LoadAssetAsync("face.png", typeof(CS.Engine.Sprite))
    nothing = bundle:LoadAssetAsync("none.png")
    text = bundle:LoadAssetAsync("Main.lua.bytes")
    text:Finish()
    expect({text.isDone, text.asset.text}, {true, "return 1"})

    local early = CS.Engine.AssetBundle.OpenMemoryAsync(io.open(path, "rb"):read("a"))
    early:Finish()
    expect({early.isDone, early.bundle.name}, {true, ""})
    late = early.bundle:LoadAssetAsync("Win.ogg")
    early.bundle:Unload(true)
  )");
  // A missing entry is no error: its request ends with no asset and an empty message. The load
  // whose bundle went away does end with an error.
  ASSERT_TRUE(StepUntil("sprite.isDone and nothing.isDone and late.isDone"));
  Lua(R"(
    expect({sprite.error, sprite.asset.texture.width, nothing.asset, nothing.error}, {"", 4, nil, ""})
    assert(late.error:find("was unloaded", 1, true) and late.asset == nil)
  )");
}

// An "#id" is fitted to the type of the field that holds it. partner names the object Inner and
// gets the Gauge on it, while marks names the component "gauge" and gets the Transform of its
// object.
TEST_F(BundleTest, CopiesOfTemplatesPointIntoThemselves) {
  const auto bundle =
      AssetBundle::OpenFile(WriteBundle("dial.assetbundle", {{"UI/face.png", Png()}, {"Dial.prefab", R"({
    "name": "Dial", "layer": 5,
    "components": [{"type": "Test.Gauge", "fields": {
      "needle": "#needle", "partner": "#inner", "face": "face.png", "marks": ["#needle", "#gauge"], "speed": 2}}],
    "children": [
      {"name": "Needle", "id": "needle", "active": false,
       "components": [{"type": "Engine.Transform", "fields": {"sizeDelta": [30, 4], "localEulerAngles": [0, 0, 45]}}]},
      {"name": "Inner", "id": "inner", "components": [{"type": "Test.Gauge", "id": "gauge", "fields": {"speed": 3}}]}]
  })"}}));
  const auto dial = std::dynamic_pointer_cast<SceneObject>(bundle->LoadAsset("Dial.prefab"));
  ASSERT_TRUE(dial);
  EXPECT_FALSE(dial->activeInHierarchy());  // Templates stay outside the scene.
  EXPECT_EQ(SceneObject::Find("Dial"), nullptr);

  Transform& parent = SceneObject::Create("Parent").transform();
  // One copy goes under a parent and one becomes a root, so that neither the place nor an earlier
  // copy can change where the references point.
  SceneObject& first = Instantiate(*dial, &parent);
  SceneObject& second = Instantiate(*dial, nullptr);
  for (SceneObject* copy : {&first, &second}) {
    const Gauge& gauge = *copy->GetComponent<Gauge>();
    SceneObject& needle = copy->transform().Find("Needle")->sceneObject();
    const Gauge* inner = copy->transform().Find("Inner")->sceneObject().GetComponent<Gauge>();
    // Each handle must lead into its own copy. One that still pointed into the template would fail
    // here.
    EXPECT_EQ(gauge.needle.get(), &needle);
    EXPECT_EQ(gauge.partner.get(), inner);
    EXPECT_THAT(gauge.marks, ElementsAre(&needle.transform(), &inner->transform()));
    EXPECT_EQ(gauge.face, dial->GetComponent<Gauge>()->face);  // Assets are shared.
    // The dial has speed 2 and the inner gauge 3.
    EXPECT_EQ(gauge.speed + inner->speed, 5);
    EXPECT_FALSE(needle.activeSelf());
    EXPECT_EQ(needle.transform().sizeDelta, Vector2(30, 4));
    EXPECT_NEAR(needle.transform().localEulerAngles().z, 45, 1e-4);
    EXPECT_EQ(copy->layer, 5);
  }
  EXPECT_EQ(first.transform().parent(), &parent);
  EXPECT_TRUE(second.activeInHierarchy());
  // Two copies of one template share no objects.
  EXPECT_NE(first.GetComponent<Gauge>()->needle.get(), second.GetComponent<Gauge>()->needle.get());

  // From a script as well.
  lua().SetGlobal("dial", reflect::Value(dial));
  // The script's Instantiate must repoint references in the same way as the C++ one.
  Lua(R"(
    local copy = CS.Engine.SceneObject.Instantiate(dial, nil)
    local gauge = copy:GetComponent(typeof(CS.Test.Gauge))
    expect({gauge.needle == copy.transform:Find("Needle").sceneObject, gauge.speed}, {true, 2})
  )");
}

TEST_F(BundleTest, RecordsInListsAndMapsOfTemplatesPointIntoEachCopy) {
  // Records are given by field name or by position, and may refer to objects of the template or to assets.
  const auto bundle = AssetBundle::OpenMemory(Zip({{"UI/face.png", Png()}, {"Dial.prefab", R"({
    "name": "Dial", "id": "dial",
    "components": [{"type": "Test.Gauge", "fields": {
      "scale": [{"label": "low", "at": "#needle", "icon": "face.png"}, ["high", "#dial", null, 2]],
      "zones": {"hot": [{"label": "red", "at": "#needle", "weight": 3}], "cold": []}}}],
    "children": [{"name": "Needle", "id": "needle"}]
  })"}}));
  const auto dial = std::dynamic_pointer_cast<SceneObject>(bundle->LoadAsset("Dial.prefab"));
  ASSERT_TRUE(dial);
  const Gauge& original = *dial->GetComponent<Gauge>();
  SceneObject& copy = Instantiate(*dial, nullptr);
  const Gauge& copied = *copy.GetComponent<Gauge>();
  // The same checks run on the template and on its copy, so a copy that changed the template would
  // be caught as well.
  for (const auto& [root, gauge] : {std::pair(dial.get(), &original), std::pair(&copy, &copied)}) {
    Transform* needle = root->transform().Find("Needle");
    ASSERT_EQ(gauge->scale.size(), 2U);
    EXPECT_EQ(gauge->scale[0].label, "low");
    EXPECT_EQ(gauge->scale[0].at.get(), needle);
    EXPECT_EQ(gauge->scale[0].icon, original.scale[0].icon);  // Assets are shared.
    EXPECT_TRUE(gauge->scale[0].icon);
    // In the copy this is the copy's own root, not the template's.
    EXPECT_EQ(gauge->scale[1].at.get(), &root->transform());
    EXPECT_EQ(gauge->scale[1].icon, nullptr);
    EXPECT_EQ(gauge->scale[1].weight, 2);
    EXPECT_EQ(gauge->zones.size(), 2U);
    // An empty list keeps its key in the map.
    EXPECT_TRUE(gauge->zones.at("cold").empty());
    ASSERT_EQ(gauge->zones.at("hot").size(), 1U);
    EXPECT_EQ(gauge->zones.at("hot")[0].at.get(), needle);
    EXPECT_EQ(gauge->zones.at("hot")[0].weight, 3);
  }

  lua().SetGlobal("dial", reflect::Value(dial));
  Lua(R"(
    local copy = CS.Engine.SceneObject.Instantiate(dial, nil)
    local gauge = copy:GetComponent(typeof(CS.Test.Gauge))
    local hot = gauge.zones.hot[1]
    expect({#gauge.scale, gauge.scale[2].label, hot.label, hot.at == copy.transform:Find("Needle")}, {2, "high", "red", true})
  )");
}

// "lead" is a record by position with a single value, so its other fields keep their defaults,
// such as weight 1.
TEST_F(BundleTest, DataAssetsHoldMapsAndListsOfRecords) {
  const auto bundle = AssetBundle::OpenMemory(Zip({{"UI/face.png", Png()}, {"Set.asset", R"({"type": "Test.Palette",
    "fields": {"named": {"gold": {"label": "Gold", "icon": "UI/face.png"}, "lead": ["Lead"]},
               "groups": {"b": [{"label": "B1"}, {"label": "B2", "weight": 3}], "a": []}}})"}}));
  const auto palette = std::dynamic_pointer_cast<Palette>(bundle->LoadAsset("Set.asset"));
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->named.at("gold").label, "Gold");
  EXPECT_TRUE(palette->named.at("gold").icon);
  EXPECT_EQ(palette->named.at("lead").weight, 1);
  ASSERT_EQ(palette->groups.at("b").size(), 2U);
  EXPECT_EQ(palette->groups.at("b")[1].weight, 3);

  lua().SetGlobal("palette", reflect::Value(palette));
  // The script works on the same object as the C++ side. The group c that it adds, a plain Lua
  // table, becomes a list of records that the C++ map then holds.
  Lua(R"(
    local b = palette.groups.b
    expect({palette.named.gold.label, #b, b[1].label, b[2].weight, #palette.groups.a}, {"Gold", 2, "B1", 3, 0})
    palette.groups.c = {{label = "C1"}}
  )");
  EXPECT_EQ(palette->groups.at("c").at(0).label, "C1");
}

// Ids are shared by all roots of a scene, so the gauge on Hud can name Board, which is a root of
// its own. The bundle returned by OpenMemory is not kept here, because LoadByName searches the
// open ones.
TEST_F(BundleTest, ScenesLoadFromOpenBundlesWithReferencesAcrossTheirRoots) {
  AssetBundle::OpenMemory(Zip({{"Scenes/Lobby.scene", R"({"roots": [
    {"name": "Board", "id": "board"},
    {"name": "Hud", "components": [{"type": "Test.Gauge", "fields": {"needle": "#board"}}]}]})"}}));
  // A name that no open bundle has gives false and does not throw.
  EXPECT_FALSE(SceneAsset::LoadByName("Hall", LoadSceneMode::Additive));
  ASSERT_TRUE(SceneAsset::LoadByName("Lobby", LoadSceneMode::Single));
  Step();
  EXPECT_EQ(Slot<World>().activeScene(), "Lobby");
  SceneObject* hud = SceneObject::Find("/Hud");
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->GetComponent<Gauge>()->needle.get(), SceneObject::Find("/Board"));
}

// A message reads as the entry, the place and the problem. The place is the path of object names,
// then the component in brackets, then the field with its index or key, as in X/Y[Test.Gauge] or
// Test.Palette.groups.g[1].
TEST_F(BundleTest, AnUnknownTypeOrFieldNamesTheAssetAndThePlace) {
  // For broken JSON only the entry name is compared, not the parser's words. The last case gives
  // five values to Test.Mark, which has four fields, so the zero-based position 4 is reported as
  // the unknown field.
  const struct {
    std::string entry;
    std::string json;
    std::string error;
  } cases[] = {
      {"Bad.prefab", "{", "Bad.prefab: "},
      {"Bad.prefab", R"({"name": "X", "colour": 1})", R"(Bad.prefab: the root: unknown key "colour")"},
      {"Bad.prefab", R"({"name": "X", "components": [{"type": "Test.Nope"}]})",
       R"(Bad.prefab: X: unknown type "Test.Nope")"},
      {"Bad.prefab",
       R"({"name": "X", "children": [{"name": "Y", "components": [{"type": "Test.Gauge", "fields": {"sped": 1}}]}]})",
       R"(Bad.prefab: X/Y[Test.Gauge]: Test.Gauge has no field "sped")"},
      {"Bad.prefab", R"({"name": "X", "components": [{"type": "Test.Gauge", "fields": {"speed": "fast"}}]})",
       "Bad.prefab: X[Test.Gauge].speed: "},
      {"Bad.prefab", R"({"name": "X", "components": [{"type": "Test.Gauge", "fields": {"needle": "#nowhere"}}]})",
       R"(Bad.prefab: X[Test.Gauge].needle: nothing in the template has the id "nowhere")"},
      {"Bad.prefab", R"({"name": "X", "components": [{"type": "Test.Gauge", "fields": {"face": "UI/none.png"}}]})",
       R"(Bad.prefab: X[Test.Gauge].face: no open bundle has "UI/none.png" as Engine.Sprite)"},
      {"Bad.prefab", R"({"name": "X", "components": [{"type": "Test.Palette"}]})", "Bad.prefab: X[Test.Palette]: "},
      {"Bad.prefab", R"({"name": "X", "children": [{"id": "y"}]})", R"(Bad.prefab: X: an object needs a "name")"},
      {"Bad.asset", R"({"type": "Test.Nope"})", R"(Bad.asset: unknown type "Test.Nope")"},
      {"Bad.asset", R"({"type": "Test.Gauge"})", "Bad.asset: Test.Gauge is not a kind of data asset"},
      {"Bad.asset", R"({"type": "Test.Palette", "fields": {"colour": 1}})",
       R"(Bad.asset: Test.Palette: Test.Palette has no field "colour")"},
      {"Bad.asset", R"({"type": "Test.Palette", "fields": {"sprites": ["UI/face.png", "UI/none.png"]}})",
       R"(Bad.asset: Test.Palette.sprites[1]: no open bundle has "UI/none.png")"},
      {"Bad.asset", R"({"type": "Test.Palette", "fields": {"groups": {"g": [{"label": "G"}, {"lable": "H"}]}}})",
       R"(Bad.asset: Test.Palette.groups.g[1]: Test.Mark has no field "lable")"},
      {"Bad.asset", R"({"type": "Test.Palette", "fields": {"named": {"n": {"icon": "UI/none.png"}}}})",
       R"(Bad.asset: Test.Palette.named.n.icon: no open bundle has "UI/none.png")"},
      {"Bad.asset", R"({"type": "Test.Palette", "fields": {"named": {"n": ["N", null, null, 1, 2]}}})",
       R"(Bad.asset: Test.Palette.named.n: Test.Mark has no field "4")"},
  };
  for (const auto& [entry, json, error] : cases) {
    SCOPED_TRACE(json);
    // face.png is there so that sprites[0] resolves and the error has to name sprites[1].
    const auto bundle = AssetBundle::OpenMemory(Zip({{"UI/face.png", Png()}, {entry, json}}));
    try {
      bundle->LoadAsset(entry);
      ADD_FAILURE() << "loaded";
    } catch (const base::Error& thrown) {
      EXPECT_THAT(thrown.what(), HasSubstr(error));
    }
    // Asset names are looked up across open bundles, so each case closes its own before the next
    // one opens.
    bundle->Unload(true);
  }

  const auto good = AssetBundle::OpenMemory(Zip({{"UI/face.png", Png()}, {"Set.asset", R"(
    {"type": "Test.Palette", "fields": {"title": "Gold", "sprites": ["UI/face.png", "face.png"]}})"}}));
  const auto palette = std::dynamic_pointer_cast<Palette>(good->LoadAsset("Set.asset", &reflect::TypeOf<Palette>()));
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->title, "Gold");
  EXPECT_EQ(palette->name, "Set");
  // The full name and the bare file name give one and the same sprite.
  EXPECT_THAT(palette->sprites, ElementsAre(palette->sprites[0], palette->sprites[0]));
  EXPECT_EQ(good->LoadAsset("Set.asset", &reflect::TypeOf<Texture>()), nullptr);
}

// The name passed along with the bytes stands in for a path in the message. The direct call throws
// it, and the request holds it in error() once finished.
TEST_F(BundleTest, ABundleFromMemoryNamesItselfWhenItCannotOpen) {
  const std::string named = R"(Cannot open the bundle "ui.assetbundle")";
  try {
    AssetBundle::OpenMemory("not a zip", "ui.assetbundle");
    ADD_FAILURE() << "opened";
  } catch (const base::Error& thrown) {
    EXPECT_THAT(thrown.what(), HasSubstr(named));
  }
  const auto opening = AssetBundle::OpenMemoryAsync("not a zip", "ui.assetbundle");
  opening->Finish();
  EXPECT_THAT(opening->error(), HasSubstr(named));
}

TEST_F(BundleTest, DamagedOrTruncatedBundlesFailToOpen) {
  // Forty similar lines give the archive an entry that deflate really shrinks, next to a stored
  // one.
  std::string script;
  for (int line = 0; line < 40; ++line) script += "print('line " + std::to_string(line) + "')\n";
  const std::string bytes = Zip({{"a.png", Png()}, {"Lua2/Main.lua.bytes", script}, {"b.prefab", R"({"name": "B"})"}});

  // The directory of a zip stands at its end, so each shorter prefix has lost part of it and must
  // be refused, the empty one included.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(AssetBundle::OpenMemory(bytes.substr(0, length)), base::Error) << "cut at " << length;
  }

  // A flipped byte either shows at once or leaves an archive whose every entry still reads whole or fails cleanly.
  int refused = 0;
  for (size_t at = 0; at < bytes.size(); ++at) {
    std::string damaged = bytes;
    // Exclusive or with a value other than zero changes the byte whatever it was.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
    try {
      const auto bundle = AssetBundle::OpenMemory(damaged);
      for (const std::string& name : bundle->GetAllAssetNames()) {
        // An entry may still fail by itself in an archive that opened, and the remaining entries
        // are tried all the same. Only base::Error is accepted, so other exceptions fail the test.
        try {
          bundle->LoadAsset(name);
        } catch (const base::Error&) {
        }
      }
      bundle->Unload(true);
    } catch (const base::Error&) {
      ++refused;
    }
  }
  // Damage should mostly show when the archive opens, not later when an entry is read: more than
  // three quarters of the positions must be refused.
  EXPECT_GT(refused, static_cast<int>(bytes.size() * 3 / 4));

  // A size that the archive claims but whose bytes are not there is refused before it is allocated.
  std::string claiming = bytes;
  // The unpacked size of an entry is kept twice, 22 bytes into its local header and 24 bytes into
  // its directory record. Both are changed alike, so that they still agree. The bytes F0 FF FF 7F,
  // lowest first, are 2147483632.
  for (const std::string_view signature : {"PK\x03\x04", "PK\x01\x02"}) {
    const size_t header = claiming.find(signature);
    const size_t sizeField = header + (signature == "PK\x03\x04" ? 22 : 24);
    claiming.replace(sizeField, 4, "\xf0\xff\xff\x7f");
  }
  try {
    AssetBundle::OpenMemory(claiming);
    ADD_FAILURE() << "opened";
  } catch (const base::Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("claims 2147483632 bytes"));
  }

  // One that deflate could make from the bytes there are takes memory only as they unpack.
  std::string noise(1 << 20, '\0');
  uint32_t seed = 1;
  // The generator wraps at 32 bits and only its top byte is used, because the low bits of such a
  // sequence repeat quickly. Noise does not shrink, so about 1 MiB stays packed, and the fixed
  // start gives the same bytes on each run.
  for (char& byte : noise) byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
  std::string inflated = Zip({{"noise.bytes", noise}});
  for (const std::string_view signature : {"PK\x03\x04", "PK\x01\x02"}) {
    const size_t header = inflated.find(signature);
    // The claim is now 0x40000000 bytes, 1 GiB. Deflate can grow data about 1032 times, so 1 MiB
    // could just reach it and the size alone is no reason to refuse. The explicit length 4 is
    // needed because a plain literal would end at its first zero byte.
    inflated.replace(header + (signature == "PK\x03\x04" ? 22 : 24), 4, std::string("\0\0\0\x40", 4));
  }
  // The system reports the highest memory use so far, a mark that never falls, so the difference
  // shows only growth beyond the earlier peak.
  const auto peak = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB
  };
  const long before = peak();
  try {
    AssetBundle::OpenMemory(inflated);
    ADD_FAILURE() << "opened";
  } catch (const base::Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("it ends early"));
  }
  // 256 << 10 KiB is 256 MiB, a quarter of the claim, so setting aside and filling the whole
  // gigabyte would fail here.
  EXPECT_LT(peak() - before, 256 << 10) << "KiB more at the peak for a claim of 1 GiB";
}

}  // namespace
}  // namespace engine

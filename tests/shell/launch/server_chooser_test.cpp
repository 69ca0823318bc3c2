#include "shell/launch/server_chooser.h"

#include "base/format.h"
#include "devserver/dev_server.h"
#include "engine/content/template_reader.h"
#include "engine/render/drawing.h"
#include "engine/system/browser.h"
#include "engine/ui/button.h"
#include "launch_fixture.h"
#include "shell/core/app_const.h"

namespace shell {
namespace {

using testing::ElementsAre;

// The chooser's part of the launch template, as the sample has it, with plain colours for pictures.
Json ChooserTemplate() {
  const Json item = Node("item",
                         {Rect({0.5, 0.5}, {0.5, 0.5}, {0, 0}, {620, 190}),
                          {{"type", "Engine.LayoutElement"}, {"fields", {{"preferredHeight", 190}}}}},
                         {Node("title", {Rect({0, 1}, {1, 1}, {0, -20}, {0, 40}), Label("", 26)}),
                          Node("layout", {Rect({0, 1}, {1, 1}, {0, -116}, {0, 140}),
                                          {{"type", "Engine.GridLayoutGroup"},
                                           {"fields",
                                            {{"cellSize", {180, 60}},
                                             {"spacing", {14, 14}},
                                             {"constraint", "FixedColumnCount"},
                                             {"constraintCount", 3}}}}})});
  const Json content = Node(
      "Content",
      {{{"type", "Engine.Transform"}, {"fields", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}}}},
       {{"type", "Engine.VerticalLayoutGroup"},
        {"fields",
         {{"spacing", 12},
          {"childControlWidth", true},
          {"childControlHeight", true},
          {"childForceExpandWidth", true},
          {"childForceExpandHeight", false}}}},
       {{"type", "Engine.ContentSizeFitter"}, {"fields", {{"verticalFit", "PreferredSize"}}}}});
  const Json chooser =
      Node("server_urls_2",
           {Rect({0, 0}, {1, 1}, {0, 0}, {-60, -300}),
            {{"type", "Engine.Image"}, {"fields", {{"color", {0.3, 0.2, 0.45, 1}}}}}},
           {Node("Viewport", {Rect({0, 0}, {1, 1}, {0, 40}, {-40, -160}), {{"type", "Engine.RectMask"}}}, {content}),
            Node("temp", {{{"type", "Engine.Transform"}}}, {item}, false)},
           false);
  return Node("UILaunch", {Stretch()}, {Node("board", {Stretch()}, {chooser})});
}

// The chooser in the launch layer, with the development server's list on a server of its own.
class ServerChooserTest : public LaunchTest {
 protected:
  ServerChooserTest() {
    base::ReplaceFile(tree / "server_list.json", R"({"config": [{"group": "qa", "dirs": ["Alpha", "beta"]}]})");
    server = std::make_unique<devserver::DevServer>(
        devserver::ServerOptions{.root = tree.path(), .httpPort = 0, .tcpPort = 0, .print = [](const std::string&) {}});
    settings.texts["DEV_URL"] = server->Url("");
    settings.texts["CDN_URL"] = "http://cdn.example/halvane_v2";
    settings.texts["NETWORK_AUTH_URL"] = "http://auth.example/login";
  }

  void SetUp() override {
    LaunchTest::SetUp();
    const std::shared_ptr<engine::SceneObject> made =
        engine::ReadTemplate(ChooserTemplate(), "chooser", "UILaunch",
                             [](const std::string&, const reflect::Type&) { return reflect::Value(); });
    made->Place(LaunchUI::Instance().GetLaunchLayer());
    Step();
  }

  engine::Transform& Chooser() const { return *LaunchUI::Instance().GetLaunchLayer()->Find(UIServerListView::kPath); }

  // The title and the button texts of each group, from the top.
  std::vector<std::string> Groups() const {
    std::vector<std::string> groups;
    for (engine::Transform* group : Chooser().Find("Viewport/Content")->children()) {
      if (!group->sceneObject().activeSelf()) continue;
      std::string line = group->Find("title")->sceneObject().GetComponent<engine::Text>()->text + ":";
      for (engine::Transform* button : group->Find("layout")->children()) {
        line += " " + button->Find("Text")->sceneObject().GetComponent<engine::Text>()->text;
      }
      groups.push_back(line);
    }
    return groups;
  }

  engine::Button& ButtonOf(const std::string& text) const {
    for (engine::Button* button : Chooser().sceneObject().GetComponentsInChildren<engine::Button>()) {
      if (button->transform().Find("Text")->sceneObject().GetComponent<engine::Text>()->text == text) return *button;
    }
    throw std::runtime_error("no button " + text);
  }

  support::TemporaryFolder tree;
  std::unique_ptr<devserver::DevServer> server;

  // Through the event system, at the middle of the button.
  void Click(const engine::Button& button) {
    const engine::Vector3 at = button.transform().position();
    for (const bool pressed : {true, false}) {
      Lua(base::Format("CS.Desktop.Device.Pointer({0}, {1}, {2})", at.x, at.y, pressed ? "true" : "false"));
      Step();
    }
  }
};

TEST_F(ServerChooserTest, TheListFromTheDevelopmentServerBecomesButtonsAndAChoiceWipesTheOldContent) {
  base::ReplaceFile(folders.persistent() / "assetbundles" / "old.assetbundle", "old");
  engine::Preferences::SetString(AppConst::SP_CRC_VERSION_LOCAL, "7");

  LaunchUI& launch = LaunchUI::Instance();
  Chooser().sceneObject().SetActive(true);
  const std::shared_ptr<engine::RoutineState> shown =
      Chooser().sceneObject().AddComponent<DisableWithSetting>().StartRoutine(launch.ShowServerListUI());
  ASSERT_TRUE(StepUntil([&] { return shown->IsDone(); }));
  Step(2);
  EXPECT_THAT(Groups(), ElementsAre("  -- qa --: Alpha beta dev", "  -- S3 --: android ios wsaplayer", ":"));
  EXPECT_TRUE(launch.ServerResURL.empty());

  const std::shared_ptr<engine::Texture> picture = engine::Slot<engine::Drawing>().Capture();
  base::ReplaceFile(root / "chooser.png", picture->EncodePng());
  if (const char* keep = std::getenv("SLOTSHELL_KEEP_PICTURES")) base::ReplaceFile(keep, picture->EncodePng());
  const engine::Color chosen =
      ButtonOf("dev").transform().Find("Text")->sceneObject().GetComponent<engine::Text>()->color;
  EXPECT_EQ(chosen.b, 1) << "the last choice is marked";

  Click(ButtonOf("Alpha"));
  EXPECT_EQ(launch.ServerResURL, server->Url("/halvane_v2/android/alpha/"));
  EXPECT_EQ(engine::Preferences::GetString(AppConst::SP_LAST_SERVER), "alpha");
  EXPECT_FALSE(engine::Preferences::HasKey(AppConst::SP_CRC_VERSION_LOCAL));
  EXPECT_FALSE(std::filesystem::exists(folders.persistent() / "assetbundles" / "old.assetbundle"));
  EXPECT_FALSE(Chooser().sceneObject().activeSelf());
  TakeErrors();
}

class HyphenatedHostTest : public ServerChooserTest {
 protected:
  HyphenatedHostTest() { settings.texts["DEV_URL"] = "http://dev-box.local:8082"; }
};

TEST_F(HyphenatedHostTest, OnlyTheFolderNameDecidesWhetherAnEntryOpensTheAuthenticationPage) {
  auto& view = Chooser().sceneObject().AddComponent<UIServerListView>();
  view.launchUI = Share(LaunchUI::Instance());
  view.urlJson = R"({"config": [{"group": "qa", "dirs": ["alpha", "qa-auth"]}]})";
  view.InitUI();
  base::ReplaceFile(folders.persistent() / "kept.txt", "kept");

  view.SetServerUrl(UIServerListView::FolderUrl("dev"));
  EXPECT_EQ(view.launchUI->ServerResURL, "http://dev-box.local:8082/halvane_v2/android/dev/")
      << "a hyphen in the host is no authentication entry";
  EXPECT_TRUE(std::filesystem::exists(folders.persistent() / "kept.txt")) << "the same choice keeps the content";

  for (const char* entry : {"qa-auth", UIServerListView::kAuthenticationEntry}) {
    view.launchUI->ServerResURL.clear();
    view.SetServerUrl(UIServerListView::FolderUrl(entry));
    EXPECT_EQ(engine::Browser::opened().back(), "http://auth.example/login") << entry;
    EXPECT_TRUE(view.launchUI->ServerResURL.empty()) << entry;
    EXPECT_EQ(engine::Preferences::GetString(AppConst::SP_LAST_SERVER, "dev"), "dev") << entry;
  }
  // No list, or a network's login page in its place.
  for (const char* text : {"", "<html><form>Sign in to the network</form></html>"}) {
    view.urlJson = text;
    view.InitUI();
    Step();
    EXPECT_THAT(Groups(), ElementsAre("  -- 请求配置失败 --: -入网认证- dev", "  -- S3 --: android ios wsaplayer", ":"))
        << text;
  }
}

}  // namespace
}  // namespace shell

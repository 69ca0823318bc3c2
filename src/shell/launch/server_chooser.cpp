/*
 * Lets a developer pick the content server before the launch goes on. LaunchUI::ShowServerListUI
 * finds or makes the view and waits while it fetches the list and builds the buttons; the pick
 * itself comes later, through a button's handler. RequestServerList leaves its result in urlJson,
 * where empty text means failure, and InitUI turns that text into groups of buttons. Each button
 * carries its full URL to SetServerUrl, which compares the folder name with lastChoose, wipes the
 * installed content on a change, stores the name and hands the base to LaunchUI.
 */
#include "shell/launch/server_chooser.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "engine/audio/audio_switches.h"
#include "engine/content/instantiate.h"
#include "engine/http/request.h"
#include "engine/system/browser.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "reflect/json.h"
#include "shell/assets/assets.h"
#include "shell/assets/file_path_utils.h"
#include "shell/core/app_const.h"
#include "shell/core/vibration.h"

namespace shell {
namespace {

using engine::SceneObject;
using engine::Transform;

constexpr engine::Color kChosen{0.12F, 0.12F, 1, 1};
constexpr engine::Vector2 kButtonSize{180, 60};
constexpr int kButtonFontSize = 30;
// Each name serves both as the button's caption and as the folder below the public asset server's
// URL.
constexpr const char* kPlatforms[] = {"android", "ios", "wsaplayer"};

// Trailing slashes are dropped first, so "a/b/dev/" and "a/b/dev" both give "dev". Without any
// slash rfind returns npos, npos + 1 wraps to 0, and the whole text is returned.
std::string LastSegment(std::string_view url) {
  while (url.ends_with('/')) url.remove_suffix(1);
  return std::string(url.substr(url.rfind('/') + 1));
}

void PlaceAtOrigin(Transform& rect) {
  rect.SetLocalPosition({0, 0, 0});
  rect.localScale = {1, 1, 1};
}

// Throws when the text is no JSON or has no "config"; InitUI catches that. A tab without "group"
// or "dirs" gets an empty value instead and stays in the list.
TestServerVO ReadList(const std::string& text) {
  TestServerVO list;
  const reflect::Json json = reflect::ParseJson(text);
  for (const reflect::Json& tab : json.at("config")) {
    list.config.push_back({tab.value("group", ""), tab.value("dirs", std::vector<std::string>())});
  }
  return list;
}

}  // namespace

engine::Routine LaunchUI::ShowServerListUI() {
  engine::Log::Info("IN DEVELOPMENT_ENV MODE");
  // Cleared before anything can end the routine early, so a choice from an earlier showing is not
  // taken for a new one.
  ServerResURL.clear();
  Transform* layer = GetLaunchLayer();
  Transform* holder = layer ? layer->Find(UIServerListView::kPath) : nullptr;
  if (!holder) {
    engine::Log::Error(std::string("The launch screen has no ") + UIServerListView::kPath);
    co_return;
  }
  auto& view = holder->sceneObject().GetOrAddComponent<UIServerListView>();
  co_await view.RequestAndInitServerList(Share(*this));
}

// The folder is put in lower case here, and SetServerUrl takes the stored name from this URL.
// "Dev" thus ends as ".../android/dev" and is remembered as "dev".
std::string UIServerListView::FolderUrl(const std::string& serverDir) {
  return AppConst::DEV_URL() + "/" + AppConst::RES_VER + "/android/" + base::ToLower(serverDir);
}

std::string UIServerListView::PublicFolderUrl(const std::string& platform) {
  return AppConst::CDN_URL() + "/" + platform;
}

void UIServerListView::OnFirstFrame() {
  const auto bind = [this](const char* name, void (*act)(UIServerListView&)) {
    Transform* child = transform().Find(name);
    auto* button = child ? child->sceneObject().GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Handlers added earlier are removed, so one tap runs the action once. The new handler holds
    // only a weak pointer: the button does not keep the view alive, and a tap after the view is
    // gone does nothing.
    button->onClick.Clear();
    button->onClick.Add([weak = weak_from_this(), act] {
      if (const auto self = weak.lock()) {
        VibratorTools::PlayShort();
        act(static_cast<UIServerListView&>(*self));
      }
    });
  };
  // Null keeps the LaunchUI that was given earlier, so a choice made after a refresh still reaches
  // it.
  bind("btnRefresh", [](UIServerListView& self) { self.StartRoutine(self.RequestAndInitServerList(nullptr)); });
  bind("btnClear", [](UIServerListView&) { ClearLastServerFile(); });
}

// Tries again on return to the app as long as no list has arrived, for instance after the player
// left for the authentication page.
void UIServerListView::OnPause(bool paused) {
  if (!paused && !IsServerConfigLoaded) StartRoutine(RequestAndInitServerList(nullptr));
}

engine::Routine UIServerListView::RequestAndInitServerList(std::shared_ptr<LaunchUI> given) {
  if (given) launchUI = std::move(given);
  co_await RequestServerList();
  // Runs after a failed request too: the empty urlJson makes it show the authentication entry.
  InitUI();
}

engine::Routine UIServerListView::RequestServerList() {
  if (IsServerConfigLoaded) co_await engine::NextFrame{};
  // Straight to the development server, not through the shared queue.
  auto request = std::make_shared<engine::http::Request>(AppConst::DEV_URL() + "/server_list.json");
  request->Send();
  co_await std::shared_ptr<const engine::Waitable>(request);
  if (request->result() == engine::http::Result::Success) {
    urlJson = std::string(request->text());
    IsServerConfigLoaded = true;
    engine::Log::Info("RequestServerList Succ: " + urlJson);
  } else {
    urlJson.clear();
    engine::Log::Warning("RequestServerList Error: " + request->error());
  }
}

// The copy goes under btnContent, so InitUI has to set that first. A template without a "title"
// text still gives a usable group.
SceneObject& UIServerListView::AddGroup(const SceneObject& tempItem, const std::string& title) {
  SceneObject& group = engine::Instantiate(tempItem, btnContent.get());
  PlaceAtOrigin(group.transform());
  if (Transform* label = group.transform().Find("title")) {
    if (auto* text = label->sceneObject().GetComponent<engine::Text>()) text->text = title;
  }
  return group;
}

void UIServerListView::InitUI() {
  sceneObject().SetActive(true);
  Transform* content = transform().Find("Viewport/Content");
  Transform* item = transform().Find("temp/item");
  if (!content || !item) {
    engine::Log::Error(std::string("The server chooser needs Viewport/Content and temp/item"));
    return;
  }
  btnContent = *content;
  // Walks a copy of the child list, so that destroying children cannot disturb the loop.
  for (Transform* child : std::vector(content->children())) {
    child->sceneObject().SetActive(false);  // Out of the layout at once; gone at the end of the frame.
    child->sceneObject().Destroy();
  }
  lastChoose = engine::Preferences::GetString(AppConst::SP_LAST_SERVER, "dev");

  TestServerVO list;
  bool failed = urlJson.empty();
  try {
    if (!failed) list = ReadList(urlJson);
  } catch (const std::exception& failure) {
    // Often a login page of the network in the list's place: the authentication entry is what helps then.
    engine::Log::Warning(std::string("RequestServerList Error: ") + failure.what());
    failed = true;
  }
  if (failed) list = {{{kFailedGroup, {kAuthenticationEntry}}}};
  // The stored name joins the first group even when the request failed, next to the authentication
  // entry. It is added without a check for duplicates: "dev" and "test" with "dev" stored give
  // three buttons.
  if (!lastChoose.empty() && !list.config.empty()) list.config.front().dirs.push_back(lastChoose);

  for (const TabVO& tab : list.config) {
    SceneObject& group = AddGroup(item->sceneObject(), "  -- " + tab.group + " --");
    Transform* layout = group.transform().Find("layout");
    if (!layout) continue;
    for (const std::string& dir : tab.dirs) AddServerBtn(*layout, dir);
    // Each group is laid out once its buttons exist, and the content around the groups last, when
    // all of them are in place.
    engine::LayoutRebuilder::Rebuild(*layout);
  }
  AddCDNServerBtn(item->sceneObject());
  AddGroup(item->sceneObject(), "");
  engine::LayoutRebuilder::Rebuild(*content);
}

void UIServerListView::AddServerBtn(Transform& parentTrans, const std::string& serverDir) {
  const std::string url = FolderUrl(serverDir);
  SceneObject& button = GenButton(parentTrans);
  button.GetComponent<engine::Button>()->onClick.Add([weak = weak_from_this(), url] {
    if (const auto self = weak.lock()) static_cast<UIServerListView&>(*self).SetServerUrl(url);
  });
  auto* text = button.transform().Find("Text")->sceneObject().GetComponent<engine::Text>();
  text->text = serverDir;
  // lastChoose comes from a lower-case URL, so the listed name is lowered before the comparison;
  // the caption keeps its own spelling.
  if (base::ToLower(serverDir) == lastChoose) text->color = kChosen;
}

void UIServerListView::AddCDNServerBtn(const SceneObject& tempItem) {
  SceneObject& group = AddGroup(tempItem, "  -- S3 --");
  Transform* layout = group.transform().Find("layout");
  if (!layout) return;
  for (const char* platform : kPlatforms) {
    SceneObject& button = GenButton(*layout);
    button.GetComponent<engine::Button>()->onClick.Add([weak = weak_from_this(), url = PublicFolderUrl(platform)] {
      if (const auto self = weak.lock()) static_cast<UIServerListView&>(*self).SetServerUrl(url);
    });
    button.transform().Find("Text")->sceneObject().GetComponent<engine::Text>()->text = platform;
  }
  engine::LayoutRebuilder::Rebuild(*layout);
}

// Builds the button in code and always gives it a child named "Text" with a text component.
// AddServerBtn and AddCDNServerBtn look that child up without a null check, so keep the name and
// the component.
SceneObject& UIServerListView::GenButton(Transform& parent) {
  SceneObject& button = SceneObject::Create("Button", &parent);
  PlaceAtOrigin(button.transform());
  button.transform().sizeDelta = kButtonSize;
  button.AddComponent<engine::Image>();
  button.AddComponent<engine::Button>();
  SceneObject& label = SceneObject::Create("Text", &button.transform());
  PlaceAtOrigin(label.transform());
  label.transform().sizeDelta = kButtonSize;
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = kButtonFontSize;
  text.color = {0, 0, 0, 1};
  text.fontStyle = engine::FontStyle::Bold;
  text.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  text.verticalOverflow = engine::VerticalWrapMode::Overflow;
  text.alignment = engine::TextAnchor::MiddleCenter;
  return button;
}

void UIServerListView::SetServerUrl(const std::string& url) {
  VibratorTools::PlayShort();
  const std::string name = LastSegment(url);
  // Only the folder's name marks the authentication entry: a host may well have a hyphen in its name.
  if (name.find('-') != std::string::npos) {
    engine::Browser::Open(engine::Player::Current().settings().Text("NETWORK_AUTH_URL"));
    // Leaves the chooser open and the stored choice untouched, so a server can still be picked
    // afterwards.
    return;
  }
  // Compared before lastChoose is overwritten. With "dev" stored, picking "test" wipes the
  // installed content, while picking "dev" again keeps it.
  if (name != lastChoose) {
    engine::Log::Info("@halvane Server Changed: last=" + lastChoose + " , curt=" + name);
    ClearLastServerFile();
  }
  engine::Preferences::SetString(AppConst::SP_LAST_SERVER, name);
  lastChoose = name;
  if (launchUI) launchUI->ServerResURL = url + "/";
  sceneObject().SetActive(false);
  engine::Log::Info("@halvane Server URL is: " + url);
}

// The stored list version goes together with the files it belongs to; left behind, it would
// describe content that is no longer there. The remembered server name is kept.
void UIServerListView::ClearLastServerFile() {
  engine::Preferences::DeleteKey(AppConst::SP_CRC_VERSION_LOCAL);
  FilePathUtils::SafeDeleteFile(Assets::LOCAL_CRC_LIST_FILE_PATH());
  FilePathUtils::SafeDeleteFile(Assets::YUANDUAN_CRC_LIST_FILE_PATH());
  FilePathUtils::SafeClearDir(engine::Player::Current().folders().persistent().string());
}

void DisableWithSetting::OnCreate() {
  // A switch that was never stored counts as 1, so sound and music start enabled; 0 or less
  // disables them.
  disable_sound = engine::Preferences::GetInt(AppConst::SP_SOUND, 1) <= 0;
  disable_music = engine::Preferences::GetInt(AppConst::SP_MUSIC, 1) <= 0;
}

void DisableWithSetting::OnFirstFrame() {
  if (!needInitial) return;
  // The two calls take opposite senses, on for music and muted for sound, so only the music flag
  // is negated.
  engine::AudioSwitches::EnableMusic(!disable_music);
  engine::AudioSwitches::MuteSound(disable_sound);
}

}  // namespace shell

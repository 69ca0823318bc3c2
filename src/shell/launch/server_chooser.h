// The development server chooser beside the launch screen: on Lua's request it fetches the list of content folders
// from the development server, shows a button per folder and three for the public asset server's platforms, and
// hands the chosen base to `LaunchUI.ServerResURL`. A different choice than the last wipes the installed content. A
// folder whose name holds "-" opens the network-authentication page instead. Main thread only.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "shell/launch/launch_ui.h"

namespace shell {

// "server_list.json": {"config": [{"group": text, "dirs": [folder names]}]}.
struct TabVO {
  std::string group;
  std::vector<std::string> dirs;
};
struct TestServerVO {
  std::vector<TabVO> config;
};

class UIServerListView final : public engine::Component {
 public:
  static constexpr const char* kPath = "UILaunch/board/server_urls_2";
  static constexpr const char* kFailedGroup = "请求配置失败";
  static constexpr const char* kAuthenticationEntry = "-入网认证-";

  // `launchUI` may be null: the one given before stays.
  engine::Routine RequestAndInitServerList(std::shared_ptr<LaunchUI> launchUI);
  engine::Routine RequestServerList();
  void InitUI();
  void AddServerBtn(engine::Transform& parentTrans, const std::string& serverDir);
  void AddCDNServerBtn(const engine::SceneObject& tempItem);
  engine::SceneObject& GenButton(engine::Transform& parent);
  void SetServerUrl(const std::string& url);
  static void ClearLastServerFile();

  // The folder URL of a listed folder, and of a platform folder of the public asset server.
  static std::string FolderUrl(const std::string& serverDir);
  static std::string PublicFolderUrl(const std::string& platform);

  std::string urlJson;
  std::string lastChoose;
  bool IsServerConfigLoaded = false;
  std::shared_ptr<LaunchUI> launchUI;
  Handle<engine::Transform> btnContent;

 private:
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  engine::SceneObject& AddGroup(const engine::SceneObject& tempItem, const std::string& title);
};

// Applies the stored sound and music switches to the audio toolkit when its object starts.
class DisableWithSetting final : public engine::Component {
 public:
  bool needInitial = true;
  bool disable_sound = true;
  bool disable_music = true;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace shell

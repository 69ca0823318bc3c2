// A small game packed for real and served by the development server on loopback, and a player that opens the app's
// first scene against it, so that the whole launch runs: managers, launch screen, update check and the Lua game.
// The game prints what happens to it as lines that begin with "game: ".
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/first_scene.h"
#include "devserver/dev_server.h"
#include "engine/system/preferences.h"
#include "reflect/json.h"
#include "shell/core/app_const.h"
#include "support/player_test_base.h"
#include "support/process.h"

namespace shell {

class ServedGameTest : public support::PlayerTest {
 protected:
  static constexpr const char* kCollectorToken = "collector-5c1d";
  static constexpr const char* kAssetFolder = "halvane_v2/android/";

  ServedGameTest() {
    Put("bundles.json", R"({"bundles": [
      {"name": "lua2.assetbundle", "paths": ["Lua2"], "shipped": true},
      {"name": "lua2t1.assetbundle", "paths": ["Lua2T1"], "shipped": true},
      {"name": "launch.assetbundle", "paths": ["UI/Launch"], "shipped": true},
      {"name": "words.assetbundle", "paths": ["I18N"], "shipped": true},
      {"name": "needed.assetbundle", "paths": ["Content/Needed"], "neededWhileLoading": true},
      {"name": "later.assetbundle", "paths": ["Content/Later"]},
      {"name": "guide.assetbundle", "paths": ["Content/Guide"]}]})");
    Put("Lua2/Common/Main.lua", R"lua(
function note(...)
  local parts = {}
  for index = 1, select("#", ...) do parts[index] = tostring(select(index, ...)) end
  print("game: " .. table.concat(parts, " "))
end
note("main"))lua");
    Put("Lua2/GameMain.lua", R"lua(
GameMain = {}
function GameMain.Start() note("started", CS.GameLaunch.LAUNCH_TS) end
for _, name in ipairs({"OnClickEscape", "OnLevelWasLoaded", "OnApplicationQuit", "OnApplicationPause",
                       "OnApplicationFocus"}) do
  GameMain[name] = function() end
end)lua");
    Put("Lua2T1/Empty.lua", "");
    Put("UI/Launch/UILaunch.prefab", R"({"name": "UILaunch", "children": [{"name": "board"}]})");
    Put("I18N/Words_Sys/EN.csv", "key,text\nhello,Hello\n");
    Put("Content/Needed/needed.txt", "needed, first version");
    Put("Content/Later/later.txt", "fetched when the game wants it");
    Put("Content/Guide/guide.txt", "for new players");

    std::filesystem::create_directories(tree() / kAssetFolder);
    devserver::ServerOptions options{.root = tree(), .httpPort = 0, .tcpPort = 0};
    options.collectorToken = kCollectorToken;
    options.print = [this](const std::string& line) {
      const std::lock_guard lock(_mutex);
      _serverLines.push_back(line);
    };
    server = std::make_unique<devserver::DevServer>(std::move(options));

    settings.texts = {{"CDN_URL", server->Url("/halvane_v2")},
                      {"SPLUNK_POST_URL", server->Url(devserver::TelemetryEndpoints::kCollectorPath)},
                      {"SPLUNK_TOKEN", kCollectorToken}};
    settings.device.id = "device-7";
    settings.app.version =
        "1.2.0";  // Any but the first version that a device assumes: the first run is a first launch.
  }

  void SetUp() override {
    PlayerTest::SetUp();
    // The game's trace is printed, and the shell lets prints through only with the debug log on.
    engine::Preferences::SetInt(AppConst::SP_DEBUG_LOG, 1);
  }

  base::Path tree() const { return root / "server"; }
  base::Path Served(const std::string& path) const { return tree() / kAssetFolder / path; }
  base::Path Installed(const std::string& path) const { return folders.persistent() / "assetbundles" / path; }

  void Put(const std::string& path, std::string_view text) { base::ReplaceFile(source / path, text); }

  // The server's tree and the app's bundles, from the source as it stands.
  void Pack() {
    support::Process packer(
        {support::Program("slotshell-pack").string(), source.path().string(), root.path().string()});
    ASSERT_EQ(packer.Wait(), 0) << packer.Output();
  }

  // Opens the first scene, as the app does.
  void Launch() { app::LoadFirstScene(); }

  // Runs frames of a sixtieth of a second until the game has started; false when the launch stops short of it.
  bool LaunchUntilStarted() {
    Launch();
    return StepUntil([this] { return Started() || CheckEnded(); }, kFrameTime) && Started();
  }

  bool Started() const {
    return std::ranges::any_of(Trace(), [](const std::string& line) { return line.starts_with("started"); });
  }

  // The update check has given up at one of its two decision points.
  bool CheckEnded() const {
    return std::ranges::any_of(Records("launch"), [](const std::string& event) {
      return event.find("point=4,hasError=True") != std::string::npos ||
             event.find("point=7,hasError=True") != std::string::npos;
    });
  }

  std::vector<std::string> Trace() const {
    std::vector<std::string> trace;
    for (const std::string& line : Logged()) {
      if (line.starts_with("game: ")) trace.push_back(line.substr(6));
    }
    return trace;
  }

  // The events of the collector's records so far, of one source type.
  std::vector<std::string> Records(std::string_view type) const {
    std::vector<std::string> events;
    for (const std::string& line : ServerLines()) {
      if (!line.starts_with("collector {")) continue;
      const reflect::Json record = reflect::ParseJson(std::string_view(line).substr(10));
      if (record.at("sourcetype") == type) events.push_back(record.at("event"));
    }
    return events;
  }

  // Those records whose event holds the text.
  std::vector<std::string> Records(std::string_view type, std::string_view part) const {
    std::vector<std::string> events = Records(type);
    std::erase_if(events, [&](const std::string& event) { return event.find(part) == std::string::npos; });
    return events;
  }

  // Records leave as the HTTP queue takes them, and arrive in any order: this waits for `count` of them.
  [[nodiscard]] bool AwaitRecord(std::string_view type, std::string_view part, size_t count = 1) {
    return StepUntil([&] { return Records(type, part).size() >= count; });
  }

  std::vector<std::string> ServerLines() const {
    const std::lock_guard lock(_mutex);
    return _serverLines;
  }

  // What the server has printed and the player has logged are forgotten, for a launch after this one.
  void Forget() {
    TakeErrors();
    const std::lock_guard lock(_mutex);
    _serverLines.clear();
  }

  support::TemporaryFolder source;

 private:
  // Made before the server and ended after it, since its threads print into them.
  mutable std::mutex _mutex;
  std::vector<std::string> _serverLines;

 protected:
  std::unique_ptr<devserver::DevServer> server;
};

}  // namespace shell

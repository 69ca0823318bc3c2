// A small Lua game packed for real: its scripts become bundles with script pickles and an asset map, the shipped ones
// in the app's folder and the others "installed" in the persistent folder, and the host boots it as the update check
// would. The game prints what happens to it as lines that begin with "game: ".
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lua/environment.h"
#include "engine/system/preferences.h"
#include "reflect/json.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/core/app_const.h"
#include "shell/scripting/lua_manager.h"
#include "support/loopback_collector.h"
#include "support/player_test_base.h"
#include "support/process.h"

namespace shell {

class LuaGameTest : public support::PlayerTest {
 protected:
  // The common part of every game: the trace, and the three tick globals.
  static constexpr std::string_view kMain = R"lua(
function note(...)
  local parts = {}
  for index = 1, select("#", ...) do parts[index] = tostring(select(index, ...)) end
  print("game: " .. table.concat(parts, " "))
end
ticks = {update = 0, late = 0, fixed = 0}
local function jam(tick) if ticks.jammed then error(tick .. " jammed") end end
function Update(deltaTime, unscaledDeltaTime)
  jam("update")
  ticks.update, ticks.delta, ticks.unscaled = ticks.update + 1, deltaTime, unscaledDeltaTime
end
function LateUpdate() jam("late") ticks.late = ticks.late + 1 end
function FixedUpdate(step) jam("fixed") ticks.fixed, ticks.step = ticks.fixed + 1, step end
-- A GameMain that answers everything; a game fills in what it needs.
function NewGameMain()
  local game = {}
  for _, name in ipairs({"Start", "OnClickEscape", "OnLevelWasLoaded", "OnApplicationQuit", "OnApplicationPause",
                         "OnApplicationFocus"}) do
    game[name] = function() end
  end
  return game
end
note("main")
)lua";

  LuaGameTest() {
    settings.texts = {{"SPLUNK_POST_URL", collector.url()}};
    // Long enough for the packer to store it as an LZ4 block.
    std::string main(kMain);
    for (int line = 0; line < 40; ++line) main += "-- the reels spin and stop, spin and stop\n";
    Put("Lua2/Common/Main.lua", main);
    Put("bundles.json", R"({"bundles": [
      {"name": "lua2.assetbundle", "paths": ["Lua2"], "shipped": true, "neededWhileLoading": true},
      {"name": "lua2t1.assetbundle", "paths": ["Lua2T1"], "shipped": true},
      {"name": "lua2t2.assetbundle", "paths": ["Lua2T2"]},
      {"name": "lua2t3.assetbundle", "paths": ["Lua2T3"]}]})");
    for (const char* theme : {"Lua2T1", "Lua2T2", "Lua2T3"}) Put(std::string(theme) + "/Empty.lua", "");
  }

  void SetUp() override {
    PlayerTest::SetUp();
    // The trace is printed, and the shell's logger would keep it from the log otherwise.
    engine::Preferences::SetInt(AppConst::SP_DEBUG_LOG, 1);
    LuaManager::inputHooks().escapeWentDown = [this] { return escapeDown; };
  }

  // The collector's records of one source type, as "eid=...,dt=...,<text>,code=...", once `count` have arrived.
  std::vector<std::string> Collected(std::string_view sourceType, size_t count) {
    EXPECT_TRUE(StepUntil([&] { return collector.Events(sourceType).size() >= count; }));
    return collector.Events(sourceType);
  }

  void Put(const std::string& path, std::string_view text) { base::ReplaceFile(source / path, text); }

  // Packs the source into the app's folder, and installs the bundles that do not ship.
  void Pack() {
    support::Process packer(
        {support::Program("slotshell-pack").string(), source.path().string(), root.path().string()});
    ASSERT_EQ(packer.Wait(), 0) << packer.Output();
    const base::Path server = root / "server/halvane_v2/android";
    for (const char* bundle : {"lua2t2.assetbundle", "lua2t3.assetbundle"}) {
      base::ReplaceFile(folders.persistent() / "assetbundles" / bundle, *base::ReadFile(server / bundle));
    }
  }

  // What the update check does at its end: the asset map, the two script bundles, then the game.
  void Boot() {
    Pack();
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    bundles.StartRoutine(bundles.Initialize());
    for (const char* name : {"lua2.assetbundle", "lua2t1.assetbundle"}) {
      bundles.StartRoutine(bundles.LoadLuaAssetbundle(name));
    }
    ASSERT_TRUE(StepUntil([&] { return bundles.initialized() && bundles.luaBundles().size() == 2; }));
    LuaManager::Instance().StartLuaRuntime();
  }

  // The lines that the game printed, without their "game: ".
  std::vector<std::string> Trace() const {
    std::vector<std::string> trace;
    for (const std::string& line : Logged()) {
      if (line.starts_with("game: ")) trace.push_back(line.substr(6));
    }
    return trace;
  }

  // Evaluated in the game's environment.
  template <class T>
  T Game(std::string_view expression) {
    return reflect::FromValue<T>(LuaManager::Instance().GetLuaEnv()->DoString("return " + std::string(expression)));
  }

  support::LoopbackCollector collector;
  support::TemporaryFolder source;
  bool escapeDown = false;
};

}  // namespace shell

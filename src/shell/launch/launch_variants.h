// Two reduced update checks that end the launch like `AssetBundleUpdater` but download no bundle.
// `AssetBundleUpdaterRavoCheck` runs the game on the packaged bundles alone: it empties the persistent bundle folder
// and fetches only the server's manifest and bundle list, for the scripts' hot-update questions.
// `AssetBundleUpdaterEditor` only loads the word tables and starts Lua. Both remove themselves half a second after
// Lua starts. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "shell/core/singleton.h"

namespace shell {

class AssetBundleUpdaterRavoCheck final : public MonoSingleton<AssetBundleUpdaterRavoCheck> {
 public:
  // The packaged bundle folder and "/", once a check has begun.
  static std::string& DynamicServerUrl();

  // A connection error on the manifest or the list ends the check before Lua starts.
  engine::Routine StartCheck(bool relaunch);

  bool hasError() const { return _hasError; }

 private:
  void LaunchPoint(int point) const;

  bool _hasError = false;
};

class AssetBundleUpdaterEditor final : public MonoSingleton<AssetBundleUpdaterEditor> {
 public:
  engine::Routine StartCheck(bool relaunch);
};

}  // namespace shell

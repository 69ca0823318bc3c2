/*
 * Copies the component's fields into the shared asset settings, then calls Assets::Initialize, so
 * that the start finds them already in place.
 */
#include "shell/assets/initializer.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace shell {

void Initializer::OnFirstFrame() {
  if (dontDestroyOnLoad) sceneObject().KeepAcrossScenes();
  Assets::Settings& settings = Assets::settings();
  settings.updateAll = updateAll;
  settings.downloadURL = downloadURL;
  settings.verifyBy = verifyBy;
  settings.searchPaths = searchPaths;
  settings.patches4Init = patches4Init;
  // The callback captures copies, so it doesn't need this component to be alive when it runs. An
  // error is logged and no scene is loaded.
  Assets::Initialize([splash = splash, scene = launchScene](const std::string& error) {
    if (!error.empty()) return engine::Log::Error(error);
    engine::Slot<engine::World>().LoadScene(splash ? "Splash" : scene, engine::LoadSceneMode::Single, [] {});
  });
}

}  // namespace shell

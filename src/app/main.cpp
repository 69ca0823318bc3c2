/*
 * Takes the player from command line to exit status: options, settings, wiring, window, first
 * scene, frames and an optional screenshot, in that order. Whatever throws a standard exception on
 * the way ends as one line on stderr.
 */
#include <cstdio>

#include "app/display.h"
#include "app/first_scene.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "app/wiring.h"
#include "base/error.h"

namespace {

constexpr int kBadSetup = 2;

engine::Settings LoadSettings(const base::Path& appFolder) {
  const base::Path file = appFolder / "settings.json";
  engine::Settings settings = engine::Settings::Load(file);
  if (settings.Text("CDN_URL").empty()) throw base::Error(file.string() + ": CDN_URL is required");
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first, so that a signal during setup is remembered and the frame loop then ends before
  // its first frame.
  app::QuitOnSignals();
  try {
    const std::optional<app::Options> options = app::Options::Parse(argc, argv);
    if (!options) return 0;
    engine::Player player({.packaged = options->app, .data = options->data}, LoadSettings(options->app));
    app::WirePlayer();
    app::OpenDisplay(*options);
    app::LoadFirstScene();
    app::RunFrames(player, *options);
    if (options->screenshot) app::SaveScreenshot(*options->screenshot);
    return 0;
  } catch (const std::exception& exception) {
    std::fprintf(stderr, "slotshell: %s\n", exception.what());
    return kBadSetup;
  }
}

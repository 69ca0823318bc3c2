/*
 * Turns the command line into checked Options with absolute folders. The parser's own exceptions
 * stop here: help becomes an empty result, and a bad option becomes a base::Error.
 */
#include "app/options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/error.h"

namespace app {
namespace {

// A variable that is set but empty counts as unset. With only HOME=/home/player the answer is
// /home/player/.local/share/slotshell.
base::Path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return base::Path(dataHome) / "slotshell";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw base::Error("there is no home folder; give --data");
  return base::Path(home) / ".local/share/slotshell";
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  CLI::App parser("Runs a slot game written in Lua.", "slotshell");
  parser.add_option("--app", options.app, "The packaged folder, with settings.json")
      ->required()
      ->check(CLI::ExistingDirectory);
  parser.add_option("--data", options.data, "Where content and preferences are kept");
  parser.add_flag("--headless", options.headless, "Run without a window");
  parser.add_option("--frames", options.frames, "Quit after this many frames");
  parser.add_option("--fixed-step", options.fixedStep, "Run frames unpaced, each adding this many seconds");
  parser.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file");
  try {
    // The library's help exception is itself a kind of ParseError, so its handler has to stand
    // before the general one.
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << parser.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw base::Error(error.what());
  }
  if (options.frames && *options.frames < 0) throw base::Error("--frames must not be negative");
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (options.fixedStep && !(*options.fixedStep > 0 && *options.fixedStep <= 3600)) {
    throw base::Error("--fixed-step must be above 0 and at most 3600 seconds");
  }
  options.app = std::filesystem::absolute(options.app);
  // The default is worked out only when --data is absent, so a missing home folder does no harm to
  // a run that names its own.
  options.data = std::filesystem::absolute(options.data.empty() ? DefaultDataFolder() : options.data);
  return options;
}

}  // namespace app

// The player's command line.
#pragma once

#include <optional>

#include "base/files.h"

namespace app {

struct Options {
  // Nothing when help was asked for and has been printed. Throws `base::Error` with one line for bad options.
  static std::optional<Options> Parse(int argc, const char* const* argv);

  base::Path app;
  base::Path data;
  bool headless = false;
  std::optional<int> frames;
  std::optional<double> fixedStep;
  std::optional<base::Path> screenshot;
};

}  // namespace app

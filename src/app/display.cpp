#include "app/display.h"

#include <cstdio>

#include "base/files.h"
#include "engine/render/drawing.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"

namespace app {

void OpenDisplay(const Options& options) {
  if (options.headless) return;
  if (!engine::Slot<engine::Drawing>().OpenWindow("slotshell")) engine::Log::Warning("Running without a window");
}

void SaveScreenshot(const base::Path& file) {
  const std::string png = engine::Slot<engine::Drawing>().Capture()->EncodePng();
  base::ReplaceFile(file, png);
  // Past the game's log filter: whoever asked for the picture is told where it is.
  std::fprintf(stderr, "Saved the last frame to %s\n", file.c_str());
}

}  // namespace app

// Where the player's frames are shown: a window, unless the run is headless or there is no display.
#pragma once

#include "app/options.h"

namespace app {

void OpenDisplay(const Options& options);

// Draws the scene as it stands into a PNG file, replaced whole.
void SaveScreenshot(const base::Path& file);

}  // namespace app

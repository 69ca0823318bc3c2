// The scene that the app opens with: the UI root with the launch screen's layer, the event system that takes the
// pointer to it, the object that receives the device's messages, and the launch, which starts everything else.
#pragma once

namespace app {

// Once the player is wired.
void LoadFirstScene();

}  // namespace app

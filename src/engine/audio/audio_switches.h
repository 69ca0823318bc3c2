// The two switches of the game's audio: music on or off, and sound effects muted or not. The game's own audio code
// reads them; the engine keeps them for the run. It is a slot; main thread only.
#pragma once

namespace engine {

class AudioSwitches {
 public:
  static void EnableMusic(bool enabled);
  static void MuteSound(bool muted);
  static bool musicEnabled();
  static bool soundMuted();

 private:
  bool _musicEnabled = true;
  bool _soundMuted = false;
};

}  // namespace engine

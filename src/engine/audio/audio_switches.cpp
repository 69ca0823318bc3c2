/*
 * The static calls all work on the one AudioSwitches object in the slot, so every caller sees the
 * same two flags.
 */
#include "engine/audio/audio_switches.h"

#include "engine/system/slots.h"

namespace engine {

void AudioSwitches::EnableMusic(bool enabled) { Slot<AudioSwitches>()._musicEnabled = enabled; }
void AudioSwitches::MuteSound(bool muted) { Slot<AudioSwitches>()._soundMuted = muted; }
bool AudioSwitches::musicEnabled() { return Slot<AudioSwitches>()._musicEnabled; }
bool AudioSwitches::soundMuted() { return Slot<AudioSwitches>()._soundMuted; }

}  // namespace engine

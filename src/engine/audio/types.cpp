/*
 * Registers the audio switches and the audio source with the reflection registry. Each Doc call
 * describes the entry just before it, so the order within a chain matters.
 */
#include "engine/types.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_switches.h"
#include "reflect/describe.h"

namespace engine {

void DescribeAudio(reflect::Registry& types) {
  // Static, since the switches are reached without an object. The two properties have getters
  // alone; changes go through EnableMusic and MuteSound.
  types.Static("Engine.AudioSwitches")
      .Doc("Music on or off and sound effects muted, for the game's audio code.")
      .StaticMethod("EnableMusic", &AudioSwitches::EnableMusic, "enabled")
      .StaticMethod("MuteSound", &AudioSwitches::MuteSound, "muted")
      .StaticProperty("musicEnabled", &AudioSwitches::musicEnabled)
      .StaticProperty("soundMuted", &AudioSwitches::soundMuted);

  types.Component<AudioSource>("Engine.AudioSource")
      .Doc("Plays a clip from its object. Without a sound device it plays in silence.")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Doc("From 0 to 1.")
      .Field("mute", &AudioSource::mute)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Doc("Plays when the source first runs.")
      .Property("isPlaying", &AudioSource::isPlaying)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine

/*
 * Controls at most one playback in the shared AudioOutput and keeps its own flags beside it. Play
 * stops the earlier sound first, Update passes on changes of volume or mute, and disabling the
 * source stops it.
 */
#include "engine/audio/audio_source.h"

#include "engine/system/slots.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  AudioOutput& output = Slot<AudioOutput>();
  _playback = output.Play(clip, loop, Loudness());
  _appliedLoudness = Loudness();
  _playing = true;
  _paused = false;
  // With no playback a looping clip still counts as playing until stopped, while one that does not
  // loop reports at once that it has ended.
  _silentLoop = !_playback && loop;
}

void AudioSource::Stop() {
  if (_playback) Slot<AudioOutput>().Stop(*_playback);
  _playback.reset();
  _playing = _paused = _silentLoop = false;
}

void AudioSource::Pause() {
  if (!_playing || _paused) return;
  _paused = true;
  if (_playback) Slot<AudioOutput>().Pause(*_playback, true);
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  if (_playback) Slot<AudioOutput>().Pause(*_playback, false);
}

bool AudioSource::isPlaying() const {
  if (!_playing || _paused) return false;
  if (_playback) return Slot<AudioOutput>().IsPlaying(*_playback);
  return _silentLoop;
}

void AudioSource::OnFirstFrame() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (_playback && Loudness() != _appliedLoudness) {
    Slot<AudioOutput>().SetVolume(*_playback, Loudness());
    _appliedLoudness = Loudness();
  }
}

}  // namespace engine

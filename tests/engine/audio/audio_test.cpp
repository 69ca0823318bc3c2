/*
 * Plays a tone built in memory through AudioSource and checks when a source counts as playing. The
 * tests differ in the SDL driver that UseDriver picks before the player opens its audio: SDL's
 * dummy device, or a name that no driver has. Sources come from NewSource, which shares the
 * fixture's clip, so a test that wants another clip replaces tone first.
 */
#include <SDL2/SDL.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

// Half a second of a quiet tone as a 16-bit mono WAV file.
std::shared_ptr<AudioClip> Tone() {
  constexpr uint32_t kRate = 44100;
  constexpr uint32_t kSamples = kRate / 2;
  std::string wav;
  // Writes the lowest byte first, as WAV wants: -300 as 16 bits is 0xFED4 and goes out as D4 FE.
  const auto put = [&](uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) wav.push_back(static_cast<char>(value >> (8 * index)));
  };
  wav += "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36, plus 44100 bytes of samples.
  put(36 + kSamples * 2, 4);
  wav += "WAVEfmt ";
  // Format: PCM, one channel, the rate, bytes a second, bytes a frame, bits a sample.
  for (const auto& [value, bytes] :
       {std::pair{16U, 4}, {1U, 2}, {1U, 2}, {kRate, 4}, {kRate * 2, 4}, {2U, 2}, {16U, 2}}) {
    put(value, bytes);
  }
  wav += "data";
  put(kSamples * 2, 4);
  // A square wave of 100 samples a period, which is 441 Hz at this rate, at about a hundredth of
  // full volume.
  for (uint32_t sample = 0; sample < kSamples; ++sample) put(static_cast<uint16_t>(sample % 100 < 50 ? 300 : -300), 2);
  auto clip = std::make_shared<AudioClip>(std::move(wav));
  clip->name = "tone";
  return clip;
}

class AudioTest : public support::PlayerTest {
 protected:
  // Names the SDL driver that the next player opens.
  void UseDriver(const char* driver) {
    // The running player has to go first, since SDL reads the hint when its audio starts.
    Quit();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);  // Over the environment, too.
    player();
  }

  void TearDown() override {
    PlayerTest::TearDown();
    // Hints belong to the whole process, so this one would otherwise reach later tests.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }

  AudioSource& NewSource(bool playOnAwake) {
    SceneObject& object = SceneObject::Create("speaker");
    // The object stays inactive until the fields are set, because a source added to an active one
    // could wake without its clip or with the wrong playOnAwake.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = tone;
    source.playOnAwake = playOnAwake;
    object.SetActive(true);
    return source;
  }

  std::shared_ptr<AudioClip> tone = Tone();
};

TEST_F(AudioTest, SourcesPlayLoopAndStopOnADevice) {
  UseDriver("dummy");
  AudioSource& music = NewSource(true);
  // Set before the first frame, so that the half-second tone cannot run out during the checks.
  music.loop = true;
  Step();
  ASSERT_TRUE(Slot<AudioOutput>().isOpen());
  EXPECT_TRUE(music.isPlaying()) << "it plays when it first runs";
  Lua(R"(
    local source = CS.Engine.SceneObject.Find("speaker"):GetComponent(typeof(CS.Engine.AudioSource))
    source.volume, source.mute = 0.25, true
    assert(source.isPlaying)
    source:Pause()
    assert(not source.isPlaying)
    source:UnPause()
    assert(source.isPlaying)
    source:Stop()
    assert(not source.isPlaying))");
  Step();
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.sceneObject().SetActive(false);
  EXPECT_FALSE(music.isPlaying()) << "a source that stops running stops playing";
}

TEST_F(AudioTest, WithoutADeviceSourcesPlayInSilence) {
  UseDriver("no such driver");
  AudioSource& effect = NewSource(false);
  effect.Play();
  EXPECT_FALSE(effect.isPlaying()) << "a clip without a loop ends at once";
  // Without a device no sound marks the end of a clip, so only a looping source stays playing,
  // until Stop.
  effect.loop = true;
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
  effect.volume = 0.5F;
  Step();
  effect.Stop();
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_FALSE(Slot<AudioOutput>().isOpen());
  EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("play in silence")));
}

TEST_F(AudioTest, AClipThatCannotBeDecodedIsLogged) {
  UseDriver("dummy");
  // Replaced before NewSource, which hands the current tone to the source. The bad bytes show up
  // as one logged error at Play, not as an exception.
  tone = std::make_shared<AudioClip>("not a sound");
  AudioSource& source = NewSource(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be decoded")));
}

}  // namespace
}  // namespace engine

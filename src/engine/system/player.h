// One run of the app: it owns all process-wide state and drives the frames. One player runs at a time, and the thread
// that made it is the main thread.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <thread>

#include "base/event.h"
#include "base/files.h"
#include "engine/system/clock.h"
#include "engine/system/settings.h"
#include "engine/system/slots.h"

namespace engine {

struct Folders {
  base::Path packaged;  // Read-only; shipped with the app.
  base::Path data;      // Holds the two below and the preferences.

  base::Path persistent() const { return data / "persistent"; }
  base::Path cache() const { return data / "cache"; }
};

// Where the engine's systems join a frame, in the order of the frame.
enum class Phase {
  DeviceEvents,  // Then the main-thread queue.
  Input,
  Physics,    // After each fixed step. Then start, update and routines.
  Animation,  // Then late update.
  Layout,
  Draw,      // Then end-of-frame waits and destruction.
  FrameEnd,  // No script and no component is running.
  Shutdown,  // Once, after the quit callbacks and while the scene still stands.
};

class Player {
 public:
  // Makes the data folders. Throws `base::Error` when it cannot.
  Player(Folders folders, Settings settings, std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
  Player(const Player&) = delete;

  // Quits: components hear of it, the scene is destroyed, preferences are saved and the slots end.
  ~Player();

  static Player& Current();

  // Runs one frame, `seconds` after the one before.
  void Frame(double seconds);

  // A system adds its hook when its slot is made; the hook stays for the player's life.
  void Hook(Phase phase, base::Callback<void()> hook);

  // What the device tells the app. Frames go on while paused.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void NotifyLowMemory();

  // Asks whoever runs the frames to stop after this one.
  void RequestQuit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  bool paused() const { return _paused; }
  bool focused() const { return _focused; }
  const Folders& folders() const { return _folders; }
  const Settings& settings() const { return _settings; }
  const Clock& clock() const { return *_clock; }
  std::thread::id mainThread() const { return _mainThread; }

  base::Event<> lowMemory;

 private:
  void Run(Phase phase);

  Folders _folders;
  Settings _settings;
  std::shared_ptr<Clock> _clock;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::array<base::Event<>, static_cast<size_t>(Phase::Shutdown) + 1> _hooks;
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
  Slots _slots;
};

}  // namespace engine

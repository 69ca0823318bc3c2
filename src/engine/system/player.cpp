/*
 * Sets up the process-wide slots, drives each frame through a fixed sequence and takes everything
 * down in the destructor. Frame mixes the engine's own steps with the hooks that systems added, so
 * the Phase given to Hook decides when in the frame a system runs. Current finds the player
 * through the RunningPlayer slot, a plain pointer that the constructor fills.
 */
#include "engine/system/player.h"

#include <utility>

#include "base/error.h"
#include "engine/scene/routine.h"
#include "engine/scene/ticks.h"
#include "engine/scene/world.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"
#include "engine/system/preferences.h"
#include "engine/system/time.h"

namespace engine {
namespace {

struct RunningPlayer {
  Player* player = nullptr;
};

}  // namespace

Player::Player(Folders folders, Settings settings, std::shared_ptr<Clock> clock)
    : _folders(std::move(folders)), _settings(std::move(settings)), _clock(std::move(clock)) {
  for (const base::Path& folder : {_folders.persistent(), _folders.cache()}) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw base::Error("Cannot make " + folder.string() + ": " + error.message());
  }
  // Made first, so that they end last and the other slots can use them to the end.
  Slot<RunningPlayer>().player = this;
  Slot<Log>();
  // Its constructor reads Player::Current().folders(), so the RunningPlayer slot must be filled by
  // now.
  Slot<Preferences>();
  Slot<MainThread>();
  Slot<Time>();
  Slot<DeviceFacts>();
  Slot<Ticks>();
  Slot<Scheduler>();
  Slot<World>();
}

Player::~Player() {
  World& world = Slot<World>();
  world.Broadcast([](Component& component) { component.OnQuit(); });
  Run(Phase::Shutdown);
  world.Clear();
  Slot<Scheduler>().Clear();
  Slot<MainThread>().Close();
  // Comes after the quit callbacks, the shutdown hooks and the end of the scene, so that whatever
  // these store is written too.
  Preferences::Save();
  _slots.Clear();
}

Player& Player::Current() { return *Slot<RunningPlayer>().player; }

void Player::Frame(double seconds) {
  Time& time = Slot<Time>();
  Ticks& ticks = Slot<Ticks>();
  Scheduler& scheduler = Slot<Scheduler>();

  time.BeginFrame(seconds);
  Run(Phase::DeviceEvents);
  Slot<MainThread>().RunQueued();
  Run(Phase::Input);
  // Runs zero or more times: 0.05 seconds owed gives two steps of 0.02 and leaves 0.01 for later
  // frames.
  while (time.TakeFixedStep()) {
    ticks.Run(Tick::Fixed);
    Run(Phase::Physics);
  }
  ticks.StartNewcomers();
  ticks.Run(Tick::Update);
  scheduler.Resume(Scheduler::Moment::AfterUpdate);
  Run(Phase::Animation);
  ticks.Run(Tick::Late);
  Run(Phase::Layout);
  Run(Phase::Draw);
  scheduler.Resume(Scheduler::Moment::EndOfFrame);
  Slot<World>().FinishFrame();
  Run(Phase::FrameEnd);
  // Last, so that a change made earlier in the frame, even by a FrameEnd hook, is written in the
  // same frame.
  Slot<Preferences>().SaveNewChanges();
}

void Player::Hook(Phase phase, base::Callback<void()> hook) {
  // Guarded logs a hook's exception, so the later hooks of the phase still run.
  _hooks[static_cast<size_t>(phase)].Add([hook = std::move(hook)] { Guarded(hook); });
}

void Player::SetPaused(bool paused) {
  // The flag changes before the broadcast, so OnPause already sees the new paused(). Setting the
  // same value again does nothing.
  if (std::exchange(_paused, paused) == paused) return;
  Slot<World>().Broadcast([paused](Component& component) { component.OnPause(paused); });
  if (paused) Preferences::Save();  // A paused app may be killed without another word.
}

void Player::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  Slot<World>().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Player::NotifyLowMemory() {
  Guarded([this] { lowMemory.Raise(); });
}

void Player::Run(Phase phase) { _hooks[static_cast<size_t>(phase)].Raise(); }

}  // namespace engine

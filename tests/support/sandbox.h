// A real player, wired like the shipped one, on a manual clock and in temporary folders, with its log kept and a Lua
// environment at hand. It starts on first use, so `settings` and the folders can be prepared before.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/lua/environment.h"
#include "engine/system/log.h"
#include "engine/system/player.h"
#include "support/locations.h"

namespace support {

class Sandbox {
 public:
  static constexpr double kFrameTime = 1.0 / 60;

  Sandbox();
  ~Sandbox() { Quit(); }

  engine::Player& player();
  engine::lua::Environment& lua();

  // Ends the run in the ordinary way. The folders and the kept log stay for the next one.
  void Quit();
  void Restart();

  // Moves the clock and runs a frame, `frames` times.
  void Step(int frames = 1, double secondsEach = kFrameTime);

  // Runs frames until the condition holds, giving other threads real time between them. No game time passes unless
  // `secondsEach` says so, which keeps a slow machine from running into time-outs. False after 30 real seconds.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double secondsEach = 0);
  [[nodiscard]] bool StepUntil(std::string_view luaCondition, double secondsEach = 0);

  // Runs a script; a Lua error is thrown. Scripts have `expect(actual, expected)`, which compares tables by content
  // and numbers within 1e-4, `fails(f, part of the message)`, and `calls(target, method)`, the argument lists of those
  // calls in the device's journal.
  reflect::Value Lua(std::string_view source) { return lua().DoString(source, "test"); }

  template <class T>
  T Eval(std::string_view expression) {
    return reflect::FromValue<T>(Lua("return " + std::string(expression)));
  }

  // The messages of the engine log that are at least this grave. `TakeErrors` also forgets all that was logged.
  std::vector<std::string> Logged(engine::LogType leastGrave = engine::LogType::Log) const;
  std::vector<std::string> TakeErrors();

  TemporaryFolder root;
  engine::Folders folders{.packaged = root / "app", .data = root / "data"};
  engine::Settings settings;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();

 private:
  mutable std::mutex _logMutex;
  std::vector<std::pair<engine::LogType, std::string>> _log;
  std::unique_ptr<engine::Player> _player;
  std::shared_ptr<engine::lua::Environment> _lua;
};

}  // namespace support

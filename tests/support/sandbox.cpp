#include "support/sandbox.h"

#include "app/wiring.h"

namespace support {
namespace {

constexpr std::string_view kPrelude = R"lua(
local function show(value)
  if type(value) ~= "table" then return type(value) == "string" and ("%q"):format(value) or tostring(value) end
  local parts = {}
  for key, item in pairs(value) do parts[#parts + 1] = tostring(key) .. "=" .. show(item) end
  return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b)
  if a == b then return true end
  if type(a) == "number" and type(b) == "number" then return math.abs(a - b) <= 1e-4 end
  if type(a) ~= "table" or type(b) ~= "table" then return false end
  for key in pairs(a) do if not same(a[key], b[key]) then return false end end
  for key in pairs(b) do if a[key] == nil then return false end end
  return true
end

function expect(actual, expected)
  if not same(actual, expected) then error("expected " .. show(expected) .. ", got " .. show(actual), 2) end
end

function fails(work, part)
  local succeeded, message = pcall(work)
  if succeeded then error("expected an error with " .. show(part), 2) end
  if not message:find(part, 1, true) then error("expected " .. show(part) .. " in " .. show(message), 2) end
end

function calls(target, method)
  local found = {}
  for _, call in ipairs(CS.Desktop.Device.Calls()) do
    if call.target == target and call.method == method then found[#found + 1] = call.args end
  end
  return found
end
)lua";

}  // namespace

Sandbox::Sandbox() { std::filesystem::create_directories(folders.packaged); }

engine::Player& Sandbox::player() {
  if (_player) return *_player;
  _player = std::make_unique<engine::Player>(folders, settings, clock);
  engine::Log::SetSink([this](engine::LogType type, std::string_view message, std::string_view) {
    const std::lock_guard lock(_logMutex);
    _log.emplace_back(type, message);
  });
  app::WirePlayer();
  return *_player;
}

engine::lua::Environment& Sandbox::lua() {
  if (_lua) return *_lua;
  player();
  _lua = std::make_shared<engine::lua::Environment>();
  _lua->DoString(kPrelude, "prelude");
  return *_lua;
}

void Sandbox::Quit() {
  _player.reset();
  _lua.reset();
}

void Sandbox::Restart() {
  Quit();
  player();
}

void Sandbox::Step(int frames, double secondsEach) {
  for (int frame = 0; frame < frames; ++frame) {
    clock->Advance(secondsEach);
    player().Frame(secondsEach);
  }
}

bool Sandbox::StepUntil(const std::function<bool()>& condition, double secondsEach) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step(1, secondsEach);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

bool Sandbox::StepUntil(std::string_view luaCondition, double secondsEach) {
  return StepUntil([&] { return Eval<bool>("not not (" + std::string(luaCondition) + ")"); }, secondsEach);
}

std::vector<std::string> Sandbox::Logged(engine::LogType leastGrave) const {
  const std::lock_guard lock(_logMutex);
  std::vector<std::string> messages;
  for (const auto& [type, message] : _log) {
    if (type <= leastGrave) messages.push_back(message);
  }
  return messages;
}

std::vector<std::string> Sandbox::TakeErrors() {
  std::vector<std::string> errors = Logged(engine::LogType::Assert);
  const std::lock_guard lock(_logMutex);
  _log.clear();
  return errors;
}

}  // namespace support

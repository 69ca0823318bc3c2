#include "shell/scripting/coroutine_runner.h"

namespace shell {

std::shared_ptr<engine::RoutineState> CoroutineRunner::YieldAndCallback(const reflect::Value& toYield,
                                                                        base::Callback<void()> callback) {
  return StartRoutine(WaitThenCall(toYield, std::move(callback)));
}

engine::Routine CoroutineRunner::WaitThenCall(reflect::Value toYield, base::Callback<void()> callback) {
  if (auto* routine = toYield.As<engine::RoutineState>()) {
    co_await engine::Routine(reflect::Share(*routine));
  } else if (auto* waitable = toYield.As<engine::Waitable>()) {
    co_await std::shared_ptr<const engine::Waitable>(reflect::Share(*waitable));
  } else {
    co_await engine::NextFrame{};
  }
  callback();
}

}  // namespace shell

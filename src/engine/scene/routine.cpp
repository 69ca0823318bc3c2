/*
 * Drives coroutines through one wait record per routine: `await_transform` fills it, `Resume`
 * tests it at its moment, and `Step` goes on once it holds. A routine first started by another's
 * await is advanced by that one, not from the scheduler's list. `Release` destroys the frame, and
 * is put off while the routine's code is on the stack.
 */
#include "engine/scene/routine.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace engine {
namespace {

using Awaiter = Routine::promise_type::Awaiter;

// Sixty frames of a sixtieth make a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

std::shared_ptr<RoutineState> Scheduler::Start(Component& owner, Routine routine) {
  const std::shared_ptr<RoutineState>& state = routine.state();
  if (std::exchange(state->_started, true)) return state;
  if (!owner.IsAlive() || owner._ending || !owner.sceneObject().activeInHierarchy()) {
    Log::Error("A routine cannot start on an inactive object");
    state->Stop();
    return state;
  }
  owner._hasRoutines = true;
  _started.push_back({&owner, state});
  state->Step();
  if (state->_failure) Guarded([&] { std::rethrow_exception(std::exchange(state->_failure, nullptr)); });
  return state;
}

void Scheduler::StopAllOf(const Component& owner) {
  // By index: the destructors in a stopped routine may start others.
  for (size_t index = 0; index < _started.size(); ++index) {
    if (_started[index].owner == &owner) _started[index].routine->Stop();
  }
}

void Scheduler::Resume(Moment moment) {
  // The count is taken first: routines started during the walk had their first step in `Start` and
  // are next asked at a later `Resume`.
  for (size_t index = 0, count = _started.size(); index < count; ++index) {
    RoutineState& routine = *_started[index].routine;
    routine.Advance(moment);
    if (routine._failure) Guarded([&] { std::rethrow_exception(std::exchange(routine._failure, nullptr)); });
  }
  std::erase_if(_started, [](const Started& started) { return started.routine->IsDone(); });
}

void Scheduler::Clear() {
  for (const Started& started : std::exchange(_started, {})) started.routine->Stop();
}

void RoutineState::Stop() {
  _done = true;
  if (const auto nested = _wait.nested) nested->Stop();
  // A running frame cannot be destroyed; when busy, `Step` or `Advance` releases it after the code
  // returns.
  if (!_busy) Release();
}

void RoutineState::Advance(Scheduler::Moment moment) {
  if (_done) return;
  if (_subject && !_subject->IsAlive()) return Stop();
  // A condition or nested routine may stop this one, and `_wait` must outlive the call that is
  // using it.
  _busy = true;
  const bool over = WaitIsOver(moment);
  _busy = false;
  if (_done) return Release();
  if (over) Step();
}

bool RoutineState::WaitIsOver(Scheduler::Moment moment) {
  if (_wait.nested) {
    _wait.nested->Advance(moment);
    return _wait.nested->IsDone();
  }
  if (moment != _wait.moment || Time::frameCount() < _wait.frame || Time::time() < _wait.time) return false;
  try {
    return !_wait.condition || _wait.condition();
  } catch (const std::exception&) {
    _failure = std::current_exception();
    _done = true;
    return false;
  }
}

void RoutineState::Step() {
  if (_done || (_subject && !_subject->IsAlive())) return Stop();
  _busy = true;
  _frame.resume();
  _busy = false;
  // The final suspend keeps a finished frame in memory, so it is destroyed from here.
  if (_done || _frame.done()) Stop();
}

void RoutineState::Release() {
  const std::shared_ptr<Object> subject = std::move(_subject);  // The frame's destructors may still use it.
  // The handle is cleared first, so that a destructor that comes back here does not destroy the
  // frame twice.
  if (const auto frame = std::exchange(_frame, nullptr)) frame.destroy();
  _wait = {};
}

Routine Routine::promise_type::get_return_object() {
  auto state =
      std::make_shared<RoutineState>(std::coroutine_handle<promise_type>::from_promise(*this), std::move(_subject));
  _state = state.get();
  return Routine(std::move(state));
}

void Awaiter::await_resume() const {
  // Empties the record for the next wait and holds the nested state until its failure has been
  // passed on.
  const std::shared_ptr<RoutineState> nested = std::exchange(state->_wait, {}).nested;
  if (nested && nested->_failure) std::rethrow_exception(std::exchange(nested->_failure, nullptr));
}

Awaiter Routine::promise_type::await_transform(NextFrame) { return await_transform(Seconds{0}); }

Awaiter Routine::promise_type::await_transform(EndOfFrame) {
  _state->_wait = {.moment = Scheduler::Moment::EndOfFrame};
  return {_state, false};
}

Awaiter Routine::promise_type::await_transform(Seconds wait) {
  // Half a second awaited in frame 100 at time 2 gives frame 101 and time 2.499999; both must be
  // reached.
  _state->_wait = {.frame = Time::frameCount() + 1, .time = Time::time() + wait.seconds - kTimeTolerance};
  return {_state, false};
}

Awaiter Routine::promise_type::await_transform(Until wait) {
  const bool holds = wait.condition();
  _state->_wait = {.condition = std::move(wait.condition)};
  // If the condition stopped this routine, it suspends even when the condition holds, and `Step`
  // then releases it.
  return {_state, holds && !_state->_done};
}

Awaiter Routine::promise_type::await_transform(std::shared_ptr<const Waitable> waitable) {
  return await_transform(Until([waitable = std::move(waitable)] { return !waitable || waitable->IsDone(); }));
}

Awaiter Routine::promise_type::await_transform(const Routine& routine) {
  const std::shared_ptr<RoutineState> nested = routine.state();
  // A stopped routine starts no other. One started elsewhere is waited for by `IsDone` alone, so
  // its exception does not arrive here.
  if (_state->_done || std::exchange(nested->_started, true)) return await_transform(nested);
  // Recorded before the step, so that a `Stop` during it reaches the nested routine too.
  _state->_wait = {.nested = nested};
  nested->Step();
  return {_state, nested->IsDone() && !_state->_done};
}

}  // namespace engine

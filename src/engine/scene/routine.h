// Work that takes more than a frame, written as a coroutine:
//
//   Routine Door::Open(float seconds) {
//     co_await Seconds{seconds};
//     co_await Until([this] { return _unlocked; });
//     co_await Swing();  // Another routine.
//   }
//   door.StartRoutine(door.Open(2));
//
// A routine can await `NextFrame`, `EndOfFrame`, `Seconds`, `Until`, a `Waitable` and another routine. It must take
// its arguments by value and must not be a lambda with captures, since both are gone before it goes on. A member
// routine of an `Object` keeps that object in memory, and ends if the object is destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "reflect/convert.h"

namespace engine {

// Something that ends: a request, a load, a started routine.
class Waitable : public reflect::Object {
 public:
  virtual bool IsDone() const = 0;
};

struct NextFrame {};

// After this frame is drawn.
struct EndOfFrame {};

// Of game time, and at least until the next frame.
struct Seconds {
  double seconds;
};

// Goes on at once when the condition already holds; else it is asked once a frame.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

class RoutineState;

// Steps the started routines. It is a slot.
class Scheduler {
 public:
  enum class Moment { AfterUpdate, EndOfFrame };

  std::shared_ptr<RoutineState> Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);
  void Resume(Moment moment);
  void Clear();

 private:
  struct Started {
    const Component* owner;
    std::shared_ptr<RoutineState> routine;
  };

  std::vector<Started> _started;
};

// One run of a routine.
class RoutineState final : public Waitable {
 public:
  RoutineState(std::coroutine_handle<> frame, std::shared_ptr<Object> subject)
      : _frame(frame), _subject(std::move(subject)) {}
  ~RoutineState() override { Release(); }

  // Ended, failed or stopped.
  bool IsDone() const override { return _done; }

  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class Routine;
  friend class Scheduler;

  // What the routine is waiting for; all that is set must hold.
  struct Wait {
    Scheduler::Moment moment = Scheduler::Moment::AfterUpdate;
    int frame = 0;
    double time = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> nested;
  };

  void Advance(Scheduler::Moment moment);
  bool WaitIsOver(Scheduler::Moment moment);
  void Step();
  void Release();

  std::coroutine_handle<> _frame;
  std::shared_ptr<Object> _subject;
  Wait _wait;
  std::exception_ptr _failure;
  bool _started = false;
  bool _busy = false;  // Its own code, or that of a routine or condition that it awaits, is on the stack.
  bool _done = false;
};

// A routine that may not have started yet. It runs once a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
  const std::shared_ptr<RoutineState>& state() const { return _state; }

 private:
  std::shared_ptr<RoutineState> _state;
};

class Routine::promise_type {
 public:
  struct Awaiter {
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const;

    RoutineState* state;
    bool ready;
  };

  promise_type() = default;

  // The object of a member routine comes as an lvalue; g++ 12 would not match a forwarding reference to it.
  template <class Self, class... Args>
    requires std::is_base_of_v<reflect::Object, std::remove_cvref_t<Self>>
  explicit promise_type(Self& self, Args&&...)
      : _subject(std::const_pointer_cast<reflect::Object>(self.weak_from_this().lock())) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { _state->_failure = std::current_exception(); }

  Awaiter await_transform(NextFrame);
  Awaiter await_transform(EndOfFrame);
  Awaiter await_transform(Seconds wait);
  Awaiter await_transform(Until wait);

  // Null counts as done.
  Awaiter await_transform(std::shared_ptr<const Waitable> waitable);

  // Runs it as a part of this routine: its first step now, and what follows it as soon as it ends. Its exception
  // arrives here. One that was started elsewhere is only waited for.
  Awaiter await_transform(const Routine& routine);

 private:
  RoutineState* _state = nullptr;
  std::shared_ptr<reflect::Object> _subject;
};

}  // namespace engine

// Scripts hold a routine as an object, to start it or wait for it.
template <>
struct reflect::Convert<engine::Routine> {
  static Type& Describe() { return TypeOf<engine::RoutineState>(); }
  static engine::Routine From(const Value& value) {
    return engine::Routine(Share(FromValue<engine::RoutineState>(value)));
  }
  static Value To(const engine::Routine& routine) { return routine.state(); }
};

// Calls into the app's Java side, by the real names of its classes and methods. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "engine/system/log.h"

namespace platform {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

// Java tells int from long and float from double, so these do too. `std::monostate` is null, and void.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaRef>;

// Whatever goes wrong on the Java side or on the way there.
class JavaException : public base::Error {
 public:
  using Error::Error;
};

// An instance, or a class with its static members.
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  virtual JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) = 0;
  virtual JavaValue Field(std::string_view name) = 0;

  // An answer of another type than `Result` is an exception, and so is null unless `Result` is a `std::optional`.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... arguments) {
    return Expect<Result>(Invoke(method, std::array<JavaValue, sizeof...(Args)>{JavaValue(arguments)...}), method);
  }

  template <class Result>
  Result Get(std::string_view field) {
    return Expect<Result>(Field(field), field);
  }

 private:
  template <class Result>
  static Result Expect(const JavaValue& answer, std::string_view member) {
    if constexpr (requires(Result result) { result.has_value(); }) {
      return answer.index() == 0 ? Result() : Expect<typename Result::value_type>(answer, member);
    } else if constexpr (!std::is_void_v<Result>) {
      if (const Result* result = std::get_if<Result>(&answer)) return *result;
      throw JavaException(std::string(member) + (answer.index() == 0 ? " answered null" : " answered another type"));
    }
  }
};

class JavaBridge {
 public:
  // The engine's own Java class; its static field "currentActivity" is the way to the activity.
  static constexpr std::string_view kPlayerClass = "com.slotshell.player.Player";

  virtual ~JavaBridge() = default;

  // Throws for a class that the app does not have.
  virtual JavaRef FindClass(std::string_view name) = 0;

  // Throws likewise.
  virtual JavaRef New(std::string_view className) = 0;

  JavaRef CurrentActivity();
};

// The way to keep a failure of the Java side from spreading: it becomes one log line, `prefix` and the message, and
// the answer is the neutral one (false, 0, empty).
template <class F>
auto GuardedJavaCall(std::string_view prefix, F call, engine::LogType level = engine::LogType::Error) {
  try {
    return call();
  } catch (const std::exception& exception) {
    engine::Log::Write(level, std::string(prefix) + exception.what());
    return decltype(call())();
  }
}

}  // namespace platform

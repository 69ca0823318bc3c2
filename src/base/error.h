// The exception that the project throws: a message, and the script stack behind it when there is one.
#pragma once

#include <stdexcept>
#include <string>

namespace base {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::string stackTrace = {})
      : std::runtime_error(message), _stackTrace(std::move(stackTrace)) {}

  const std::string& stackTrace() const { return _stackTrace; }

 private:
  std::string _stackTrace;
};

// Empty for an exception that carries no stack.
inline std::string StackTraceOf(const std::exception& exception) {
  const auto* error = dynamic_cast<const Error*>(&exception);
  return error ? error->stackTrace() : std::string();
}

}  // namespace base

// The desktop's Java side: classes and objects made of C++ functions, each call journalled.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/java_bridge.h"

namespace desktop {

struct JavaCall {
  // Throws, as Java would, when the argument is missing or of another type.
  template <class T>
  const T& Argument(size_t index) const {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value) throw platform::JavaException("java.lang.NoSuchMethodError: argument " + std::to_string(index + 1));
    return *value;
  }

  std::span<const platform::JavaValue> arguments;
  std::optional<int> failure;  // The code from `FailNext`.
};

class JavaStandIn final : public platform::JavaObject {
 public:
  using Body = std::function<platform::JavaValue(const JavaCall&)>;

  explicit JavaStandIn(std::string className) : _className(std::move(className)) {}

  // Told to fail, the method throws. Without a body it only shows in the journal.
  JavaStandIn& Method(std::string name, Body body = nullptr);

  // A method that reports failure in its own way: the body runs in any case and finds the code in the call.
  JavaStandIn& MethodWithFailureCode(std::string name, Body body);

  JavaStandIn& SetField(std::string name, platform::JavaValue value);

  // Lets go of every method and field, and with them of the objects that they hold.
  void Forget() {
    _methods.clear();
    _fields.clear();
  }

  platform::JavaValue Invoke(std::string_view method, std::span<const platform::JavaValue> arguments) override;
  platform::JavaValue Field(std::string_view name) override;

  const std::string& className() const { return _className; }

 private:
  std::string _className;
  std::map<std::string, Body, std::less<>> _methods;
  std::map<std::string, platform::JavaValue, std::less<>> _fields;
};

class JavaRuntime final : public platform::JavaBridge {
 public:
  JavaRuntime() = default;
  JavaRuntime(const JavaRuntime&) = delete;
  // Classes point at each other through their fields and methods, as Java objects do; those rings end here.
  ~JavaRuntime() override {
    for (const auto& [name, standIn] : _classes) standIn->Forget();
  }

  // The class of this name, made on first mention. It stands for its instances too.
  std::shared_ptr<JavaStandIn> Define(std::string_view name);
  void Undefine(const std::string& name) { _classes.erase(name); }

  platform::JavaRef FindClass(std::string_view name) override;
  platform::JavaRef New(std::string_view className) override { return FindClass(className); }

 private:
  std::map<std::string, std::shared_ptr<JavaStandIn>, std::less<>> _classes;
};

// Answers as the Java side does: by a message to a named object, in the next frame.
void SendMessageLater(std::string objectName, std::string method, std::optional<std::string> text);

}  // namespace desktop

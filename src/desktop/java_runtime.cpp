#include "desktop/java_runtime.h"

#include "base/format.h"
#include "desktop/journal.h"
#include "engine/scene/world.h"
#include "engine/system/main_thread.h"

namespace desktop {
namespace {

using platform::JavaException;
using platform::JavaValue;

reflect::Value ForJournal(const JavaValue& argument) {
  return std::visit(
      []<class T>(const T& value) -> reflect::Value {
        if constexpr (std::same_as<T, std::monostate>) {
          return {};
        } else if constexpr (std::same_as<T, platform::JavaRef>) {
          const auto* standIn = dynamic_cast<const JavaStandIn*>(value.get());
          return standIn ? standIn->className() : reflect::Value();
        } else {
          return value;
        }
      },
      argument);
}

[[noreturn]] void Fail(int code) {
  throw JavaException(base::Format("java.lang.RuntimeException: failed with code {0}", code));
}

}  // namespace

JavaStandIn& JavaStandIn::Method(std::string name, Body body) {
  return MethodWithFailureCode(std::move(name), [body = std::move(body)](const JavaCall& call) {
    // Tested before the body, so a call that is told to fail has none of the body's effects.
    if (call.failure) Fail(*call.failure);
    return body ? body(call) : JavaValue();
  });
}

JavaStandIn& JavaStandIn::MethodWithFailureCode(std::string name, Body body) {
  _methods[std::move(name)] = std::move(body);
  return *this;
}

JavaStandIn& JavaStandIn::SetField(std::string name, JavaValue value) {
  _fields[std::move(name)] = std::move(value);
  return *this;
}

JavaValue JavaStandIn::Invoke(std::string_view method, std::span<const JavaValue> arguments) {
  Journal::Entry entry{_className, std::string(method)};
  for (const JavaValue& argument : arguments) entry.args.push_back(ForJournal(argument));
  // Journalled ahead of the lookup, so a call to an unknown method shows up too, and uses up a
  // failure that was waiting for it.
  const std::optional<int> failure = engine::Slot<Journal>().Add(std::move(entry));

  const auto found = _methods.find(method);
  if (found == _methods.end()) {
    throw JavaException(base::Format("java.lang.NoSuchMethodError: {0}.{1}", _className, method));
  }
  return found->second({arguments, failure});
}

JavaValue JavaStandIn::Field(std::string_view name) {
  // Field reads share the journal with method calls: a failure told for this class, with the
  // field's name as the method, makes the read throw.
  if (const auto failure = Journal::Record(_className, name)) Fail(*failure);
  const auto found = _fields.find(name);
  if (found == _fields.end())
    throw JavaException(base::Format("java.lang.NoSuchFieldError: {0}.{1}", _className, name));
  return found->second;
}

std::shared_ptr<JavaStandIn> JavaRuntime::Define(std::string_view name) {
  std::shared_ptr<JavaStandIn>& standIn = _classes[std::string(name)];
  if (!standIn) standIn = std::make_shared<JavaStandIn>(std::string(name));
  return standIn;
}

platform::JavaRef JavaRuntime::FindClass(std::string_view name) {
  const auto found = _classes.find(name);
  if (found == _classes.end()) throw JavaException(base::Format("java.lang.ClassNotFoundException: {0}", name));
  return found->second;
}

void SendMessageLater(std::string objectName, std::string method, std::optional<std::string> text) {
  engine::MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
    // The world is looked up when the task runs, not when it is queued.
    engine::Slot<engine::World>().SendMessage(objectName, method, reflect::ToValue(text));
  });
}

}  // namespace desktop

#include "shell/scripting/delegate.h"

#include "base/error.h"
#include "reflect/call.h"
#include "shell/scripting/generic_types.h"

namespace shell {

using reflect::Value;

Delegate::Delegate(const reflect::Type& type, std::shared_ptr<reflect::Function> function)
    : _type(type), _function(std::move(function)) {}

Delegate::Delegate(const reflect::Type& type, std::vector<const reflect::Method*> overloads, reflect::Object* target)
    : _type(type), _overloads(std::move(overloads)), _target(target), _isStatic(target == nullptr) {}

std::shared_ptr<Delegate> Delegate::Of(const Value& function) {
  if (auto* delegate = function.As<Delegate>()) return reflect::Share(*delegate);
  auto* plain = function.As<reflect::Function>();
  if (!plain) throw reflect::Mismatch("expected a function or a delegate, got " + function.KindName());
  return std::make_shared<Delegate>(GenericTypes::Delegate(DelegateFamily::Callback, {}), reflect::Share(*plain));
}

Value Delegate::Call(reflect::Values arguments) {
  std::vector<Value> typed;
  const std::vector<const reflect::Type*>& parameters = _type.parameters;
  for (size_t index = 0; index < std::max(arguments.size(), parameters.size()); ++index) {
    const Value& given = index < arguments.size() ? arguments[index] : reflect::Call::kNil;
    typed.push_back(index < parameters.size() ? AsItemOf(*parameters[index], given) : given);
  }
  if (_function) return _function->Call(typed);
  if (!_isStatic && !_target) throw base::Error(_type.Name() + ": the delegate's object has been destroyed");
  return reflect::Invoke(_overloads, _target.get(), typed);
}

bool Delegate::operator==(const Delegate& other) const {
  if (&_type != &other._type && !GenericTypes::Same(_type, other._type)) return false;
  if (_function || other._function) {
    return _function && other._function && _function->identity() == other._function->identity();
  }
  return _overloads == other._overloads && _target == other._target && _isStatic == other._isStatic;
}

}  // namespace shell

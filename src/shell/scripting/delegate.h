// A function of a delegate type: a script's function, or a described method of a class or of an object. The
// messenger keeps its listeners as these, and their type is their signature. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "reflect/type.h"

namespace shell {

class Delegate final : public reflect::Function {
 public:
  Delegate(const reflect::Type& type, std::shared_ptr<reflect::Function> function);
  // `target` is null for a static method; the overloads are those that the call may choose from.
  Delegate(const reflect::Type& type, std::vector<const reflect::Method*> overloads, reflect::Object* target);

  // A function that is not a delegate yet takes the type `Callback` without parameters.
  static std::shared_ptr<Delegate> Of(const reflect::Value& function);

  const reflect::Type& type() const { return _type; }

  // Arguments are taken as the parameter types hold them; a missing one is nil.
  reflect::Value Call(reflect::Values arguments) override;

  // The same function, or the same method on the same target, with the same type.
  bool operator==(const Delegate& other) const;

  std::string ToString() const { return _type.Name(); }

 private:
  const reflect::Type& _type;
  std::shared_ptr<reflect::Function> _function;
  std::vector<const reflect::Method*> _overloads;
  reflect::Handle<reflect::Object> _target;
  bool _isStatic = true;
};

}  // namespace shell

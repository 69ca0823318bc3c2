/*
 * Appends finished methods and properties to a Type and remembers the latest one. ClassBuilder
 * binds the C++ functions and passes them here; its later `Doc` and `Defaults` calls write through
 * the remembered pointers, so they have to follow the member they belong to.
 */
#include "reflect/describe.h"

namespace reflect {

void binding::SetSignature(Method& method, Parameter result, std::initializer_list<Parameter> parameters) {
  method.result = result;
  method.parameters = parameters;
  // Counts on top of the value already there, so it expects a fresh Method. With In, Out, In the
  // count grows by 2. Rest must come last, since another increment would wrap the maximum to 0.
  for (const Parameter& parameter : parameters) {
    if (parameter.mode == Parameter::Mode::Rest) {
      method.maxArguments = std::numeric_limits<size_t>::max();
    } else if (parameter.mode != Parameter::Mode::Out) {
      ++method.maxArguments;
    }
  }
}

void TypeBuilder::Add(std::deque<Method>& methods, Method method, std::string_view name,
                      std::string_view parameterNames) {
  method.name = name;
  method.owner = &_type;
  method.parameterNames = parameterNames;
  // Growing a deque at its end leaves references to its elements valid, so this pointer survives
  // further methods.
  _lastMethod = &methods.emplace_back(std::move(method));
  _lastDoc = &_lastMethod->doc;
}

void TypeBuilder::Add(Property property, std::string_view name, bool isStatic, bool isField) {
  property.name = name;
  property.owner = &_type;
  property.isStatic = isStatic;
  property.isField = isField;
  _lastDoc = &_type.properties.emplace_back(std::move(property)).doc;
}

void TypeBuilder::AddAccessors(std::string_view name, const Method& getter, const Method* setter, bool isField) {
  Property property;
  property.type = getter.result.type;
  property.getter = getter.thunk;
  // Without a setter the property cannot be written, and JsonReader::Fill treats it as unknown.
  if (setter) property.setter = setter->thunk;
  Add(std::move(property), name, getter.isStatic, isField);
}

void TypeBuilder::AddConstant(std::string_view name, const Type& type, Value value) {
  Property property;
  property.type = &type;
  property.constant = std::move(value);
  Add(std::move(property), name, true, false);
}

}  // namespace reflect

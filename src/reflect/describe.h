// Describes a class once, for scripts, templates, messages, JSON and the API reference alike:
//
//   types.Component<BonusWheel>("Pavex.BonusWheel").Doc("A prize wheel.")
//       .Field("duration", &BonusWheel::duration).Doc("Seconds.")
//       .Method("StartSpin", &BonusWheel::StartSpin, "targetIndex, curveIndex");
//
// Wherever a function is asked for, a lambda without captures will do. "reflect/convert.h" lists the types that pass.
// Names and texts are not copied: give literals. Only files of descriptions should include this header.
#pragma once

#include "reflect/binding.h"
#include "reflect/registry.h"

namespace reflect {

// The half of the builder that is the same for every class.
class TypeBuilder {
 protected:
  explicit TypeBuilder(Type& type) : _type(type) {}

  void Add(std::deque<Method>& methods, Method method, std::string_view name, std::string_view parameterNames);
  void Add(Property property, std::string_view name, bool isStatic, bool isField);
  void AddAccessors(std::string_view name, const Method& getter, const Method* setter, bool isField);
  void AddConstant(std::string_view name, const Type& type, Value value);

  Type& _type;
  Method* _lastMethod = nullptr;
  std::string_view* _lastDoc = &_type.doc;
};

template <class T>
class ClassBuilder : TypeBuilder {
 public:
  explicit ClassBuilder(Type& type) : TypeBuilder(type) {}

  // The reference text of the latest member, or of the class before it has one.
  ClassBuilder& Doc(std::string_view text) {
    *_lastDoc = text;
    return *this;
  }

  // Lets scripts call the class. A constructor without parameters also lets templates and JSON make one.
  template <class... A>
  ClassBuilder& Constructor(std::string_view parameterNames = {}) {
    if constexpr (!ObjectType<T>) {
      return Factory([](A... args) { return T{std::forward<A>(args)...}; }, parameterNames);
    } else {
      if constexpr (sizeof...(A) == 0) _type.create = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
      return Factory([](A... args) { return std::make_shared<T>(std::forward<A>(args)...); }, parameterNames);
    }
  }

  // A function that stands in for a constructor.
  template <class F>
  ClassBuilder& Factory(F function, std::string_view parameterNames = {}) {
    Add(_type.constructors, binding::BindStatic(binding::AsPointer(function)), {}, parameterNames);
    return *this;
  }

  // A member function, or a function that takes the instance first. A repeated name makes overloads; the first that
  // accepts the arguments is called. A last parameter of type `Values` takes all remaining arguments, and a writable
  // reference to anything but an object becomes a further result.
  template <class F>
  ClassBuilder& Method(std::string_view name, F function, std::string_view parameterNames = {}) {
    Add(_type.methods, binding::BindInstance<T>(binding::AsPointer(function)), name, parameterNames);
    return *this;
  }

  // A name such as "__add" makes it an operator.
  template <class F>
  ClassBuilder& StaticMethod(std::string_view name, F function, std::string_view parameterNames = {}) {
    Add(_type.methods, binding::BindStatic(binding::AsPointer(function)), name, parameterNames);
    return *this;
  }

  // What the last parameters of the latest method or constructor are when they are left out or nil.
  template <class... V>
  ClassBuilder& Defaults(const V&... values) {
    _lastMethod->defaults = {ToValue(values)...};
    return *this;
  }

  // `instance[number]`, read and written.
  template <class Get, class Set>
  ClassBuilder& Indexer(Get getter, Set setter) {
    return Method("[]", getter, "index").Method("[]=", setter, "index, value");
  }

  // Data of the instance: read and written by scripts, written to JSON and copied with the object. A list, a map or
  // an event is reached in place.
  template <class V, class C>
    requires(!std::is_function_v<V>)
  ClassBuilder& Field(std::string_view name, V C::*member) {
    Add(binding::BindField<V>(binding::InstanceField<T, V>{member}), name, false, true);
    return *this;
  }

  // Data of the instance behind accessors.
  template <class Get, class Set>
  ClassBuilder& Field(std::string_view name, Get getter, Set setter) {
    const reflect::Method set = binding::BindInstance<T>(binding::AsPointer(setter));
    AddAccessors(name, binding::BindInstance<T>(binding::AsPointer(getter)), &set, true);
    return *this;
  }

  // State that is derived or only matters at run time: never written to JSON or copied. Takes a data member, which
  // scripts may then read and write, or a getter.
  template <class Get>
  ClassBuilder& Property(std::string_view name, Get getter) {
    if constexpr (std::is_member_object_pointer_v<Get>) {
      Field(name, getter);
      _type.properties.back().isField = false;
    } else {
      AddAccessors(name, binding::BindInstance<T>(binding::AsPointer(getter)), nullptr, false);
    }
    return *this;
  }

  template <class Get, class Set>
  ClassBuilder& Property(std::string_view name, Get getter, Set setter) {
    Field(name, getter, setter);
    _type.properties.back().isField = false;
    return *this;
  }

  // Static data, given as a function that answers a reference to it.
  template <class F>
  ClassBuilder& StaticField(std::string_view name, F locate) {
    using V = std::remove_reference_t<decltype(locate())>;
    Add(binding::BindField<V>(binding::StaticField<V>{locate}), name, true, false);
    return *this;
  }

  template <class Get>
  ClassBuilder& StaticProperty(std::string_view name, Get getter) {
    AddAccessors(name, binding::BindStatic(binding::AsPointer(getter)), nullptr, false);
    return *this;
  }

  template <class Get, class Set>
  ClassBuilder& StaticProperty(std::string_view name, Get getter, Set setter) {
    const reflect::Method set = binding::BindStatic(binding::AsPointer(setter));
    AddAccessors(name, binding::BindStatic(binding::AsPointer(getter)), &set, false);
    return *this;
  }

  template <class V>
  ClassBuilder& Constant(std::string_view name, const V& value) {
    AddConstant(name, TypeOf<V>(), ToValue(value));
    return *this;
  }
};

template <class T, class Base>
ClassBuilder<T> Registry::Class(std::string_view name) {
  static_assert(std::derived_from<T, Base> && ObjectType<Base>);
  return ClassBuilder<T>(NameClass(TypeOf<T>(), name, TypeOf<Base>(), typeid(T)));
}

template <class T, class Base>
ClassBuilder<T> Registry::Component(std::string_view name) {
  TypeOf<T>().create = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
  return Class<T, Base>(name);
}

template <class T, class Base>
ClassBuilder<T> Registry::HiddenComponent(std::string_view name) {
  static_assert(std::derived_from<T, Base> && ObjectType<Base>);
  TypeOf<T>().create = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
  return ClassBuilder<T>(NameClass(TypeOf<T>(), name, TypeOf<Base>(), typeid(T), false));
}

template <class T>
ClassBuilder<T> Registry::Record(std::string_view name) {
  static_assert(!ObjectType<T>, "describe an Object as a class");
  TypeOf<T>().create = []() -> std::shared_ptr<Object> { return std::make_shared<Boxed<T>>(); };
  ClassBuilder<T> builder(NameClass(TypeOf<T>(), name, TypeOf<Object>(), typeid(Boxed<T>)));
  builder.Factory([](std::optional<T> fields) { return fields.value_or(T{}); }, "fields");
  return ClassBuilder<T>(TypeOf<T>());
}

template <class T>
ClassBuilder<T> Registry::Extend() {
  return ClassBuilder<T>(TypeOf<T>());
}

template <class T>
void Registry::Enum(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> members) {
  Type& type = Name(TypeOf<T>(), name);
  for (const auto& [memberName, value] : members) type.enumerators.push_back({memberName, static_cast<int64_t>(value)});
}

}  // namespace reflect

// Turns pointers to functions and members into thunks. Only the class builder uses this.
#pragma once

#include <utility>

#include "reflect/views.h"

namespace reflect::binding {

// A writable reference to anything but an object is an out parameter.
template <class A>
concept OutParameter = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>> &&
                       !ObjectType<std::remove_reference_t<A>>;

template <class A>
Parameter ParameterOf() {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_void_v<T>) {
    return {};
  } else if constexpr (std::same_as<T, Values>) {
    return {&TypeOf<Value>(), Parameter::Mode::Rest};
  } else if constexpr (OutParameter<A>) {
    return {&TypeOf<T>(), Parameter::Mode::Out};
  } else {
    return {&TypeOf<T>(), requires {Convert<T>::kNullable;
  }
  ? Parameter::Mode::Nullable : Parameter::Mode::Required
};
}  // namespace reflect::binding
}

// The instance that a call is made on. Whoever starts the call has checked its class.
template <class T>
T& Self(Object& object) {
  if constexpr (ObjectType<T>) {
    return static_cast<T&>(object);
  } else {
    return static_cast<Boxed<T>&>(object).record;
  }
}

// Holds one converted argument for the length of a call.
template <size_t kIndex, class A>
struct Argument {
  explicit Argument(Call& call) : value(FromValue<A>(call.NextArgument())) {}
  A Pass() { return std::forward<decltype(value)>(value); }
  void Report(Call&) {}
  decltype(FromValue<A>(Call::kNil)) value;
};

template <size_t kIndex, OutParameter A>
struct Argument<kIndex, A> {
  explicit Argument(Call&) {}
  A Pass() { return value; }
  void Report(Call& call) {
    call.results.Emplace([&] { return ToValue(value); });
  }
  std::remove_reference_t<A> value{};
};

template <size_t kIndex>
struct Argument<kIndex, Values> {
  explicit Argument(Call& call) : value(call.arguments.subspan(std::min(call.taken, call.arguments.size()))) {}
  Values Pass() { return value; }
  void Report(Call&) {}
  Values value;
};

// A text that is given for a byte array needs an owner while the call lasts.
template <size_t kIndex, class A>
  requires std::same_as<std::remove_cvref_t<A>, ByteArray>
struct Argument<kIndex, A> {
  explicit Argument(Call& call) : value(ToByteArray(call.NextArgument())) {
    if (!value) throw Mismatch(TypeOf<ByteArray>(), {});
  }
  A Pass() { return *value; }
  void Report(Call&) {}
  std::shared_ptr<ByteArray> value;
};

template <class Indices, class... A>
struct Arguments;

template <size_t... kIndex, class... A>
struct Arguments<std::index_sequence<kIndex...>, A...> : Argument<kIndex, A>... {
  explicit Arguments(Call& call) : Argument<kIndex, A>(call)... { call.taken = 0; }

  template <class F>
  void PassTo(F function, [[maybe_unused]] Call& call) {
    if constexpr (std::is_void_v<decltype(function(Argument<kIndex, A>::Pass()...))>) {
      function(Argument<kIndex, A>::Pass()...);
    } else {
      call.results.Emplace([&] { return ToValue(function(Argument<kIndex, A>::Pass()...)); });
    }
    (Argument<kIndex, A>::Report(call), ...);
  }
};

template <class... A>
using ArgumentsOf = Arguments<std::index_sequence_for<A...>, A...>;

void SetSignature(Method& method, Parameter result, std::initializer_list<Parameter> parameters);

template <class R, class... A>
Method NewMethod(Thunk thunk) {
  Method method;
  method.thunk = thunk;
  SetSignature(method, ParameterOf<std::remove_cvref_t<R>>(), {ParameterOf<A>()...});
  return method;
}

template <class R, class... A>
Method BindStatic(R (*function)(A...)) {
  const auto code = [](const Thunk& thunk, Call& call) {
    ArgumentsOf<A...>(call).PassTo(thunk.pointer<R (*)(A...)>(), call);
  };
  Method method = NewMethod<R, A...>({code, function});
  method.isStatic = true;
  return method;
}

template <class T, class Pointer, class R, class... A>
Method BindMemberFunction(Pointer function) {
  const auto code = [](const Thunk& thunk, Call& call) {
    const auto bound = [&](A... args) -> R {
      return (Self<T>(*call.self).*thunk.pointer<Pointer>())(std::forward<A>(args)...);
    };
    ArgumentsOf<A...>(call).PassTo(bound, call);
  };
  return NewMethod<R, A...>({code, function});
}

template <class T, class C, class R, class... A>
Method BindInstance(R (C::*function)(A...)) {
  return BindMemberFunction<T, R (C::*)(A...), R, A...>(function);
}

template <class T, class C, class R, class... A>
Method BindInstance(R (C::*function)(A...) const) {
  return BindMemberFunction<T, R (C::*)(A...) const, R, A...>(function);
}

// A free function whose first parameter is the instance: a reference, or a `Handle` to be called on a destroyed one
// too.
template <class T, class S, class R, class... A>
Method BindInstance(R (*function)(S, A...)) {
  constexpr bool kTakesHandle = std::same_as<std::remove_cvref_t<S>, Handle<T>>;
  const auto code = [](const Thunk& thunk, Call& call) {
    const auto bound = [&](A... args) -> R {
      const auto target = thunk.pointer<R (*)(S, A...)>();
      if constexpr (kTakesHandle) {
        return target(static_cast<T*>(call.self), std::forward<A>(args)...);
      } else {
        return target(Self<T>(*call.self), std::forward<A>(args)...);
      }
    };
    ArgumentsOf<A...>(call).PassTo(bound, call);
  };
  Method method = NewMethod<R, A...>({code, function});
  method.acceptsDestroyed = kTakesHandle;
  return method;
}

// Captureless lambdas are taken as plain functions.
template <class F>
auto AsPointer(F function) {
  if constexpr (std::is_class_v<F>) {
    return +function;
  } else {
    return function;
  }
}

// Where a field lies: in an instance of T, or wherever a function says.
template <class T, class V>
struct InstanceField {
  V& In(Object* self) const { return Self<T>(*self).*member; }
  V T::*member;
};

template <class V>
struct StaticField {
  V& In(Object*) const { return locate(); }
  V& (*locate)();
};

template <class V, class Field>
void GetField(const Thunk& thunk, Call& call) {
  const auto field = thunk.pointer<Field>();
  call.results.Emplace([&] {
    if constexpr (ViewedType<V>) {
      const std::optional<Hold> owner = call.self ? std::optional(Hold(*call.self)) : std::nullopt;
      return ViewOf<V>([owner, field]() -> V& { return field.In(owner ? &**owner : nullptr); });
    } else {
      return ToValue(field.In(call.self));
    }
  });
}

template <class V, class Field>
void SetField(const Thunk& thunk, Call& call) {
  V& field = thunk.pointer<Field>().In(call.self);
  if constexpr (EventType<V>) {
    const auto listener = FromValue<typename V::Listener>(call.NextArgument());
    field.Clear();
    field.Add(listener);
  } else {
    field = FromValue<V>(call.NextArgument());
  }
}

template <class V, class Field>
Property BindField(Field field) {
  Property property;
  property.type = &TypeOf<V>();
  property.getter = {GetField<V, Field>, field};
  property.setter = {SetField<V, Field>, field};
  return property;
}

}  // namespace reflect::binding

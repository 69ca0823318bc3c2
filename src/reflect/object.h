// The root of everything that scripts and templates hold by reference, and the two ways to point at it.
#pragma once

#include <concepts>
#include <memory>

namespace reflect {

// Always made with `std::make_shared`.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // A destroyed object may linger in memory, but handles to it test false and scripts cannot use it.
  bool IsAlive() const { return _alive; }

  // True when something else, such as the scene, decides how long this lives. A script does not keep such an object
  // in memory, so a callback that mentions its own owner makes no cycle.
  virtual bool HasOwner() const { return false; }

 protected:
  void MarkDestroyed() { _alive = false; }

 private:
  bool _alive = true;
};

template <class T>
std::shared_ptr<T> Share(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

[[noreturn]] void ThrowMissingObject();

// Points at an object without keeping it alive. Tests false when empty or once the object is destroyed, and throws
// when it is followed then. This is how a component refers to scene objects and other components.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object), _life(object ? object->weak_from_this() : std::weak_ptr<Object>()) {}
  Handle(T& object) : Handle(&object) {}
  template <std::derived_from<T> U>
  Handle(const std::shared_ptr<U>& object) : Handle(object.get()) {}
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return !_life.expired() && _object->IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) ThrowMissingObject();
    return *object;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* _object = nullptr;
  std::weak_ptr<Object> _life;
};

// A script's grip on an object: it keeps the object alive unless that has an owner.
class Hold {
 public:
  Hold() = default;
  explicit Hold(Object& object) : _handle(object), _kept(object.HasOwner() ? nullptr : object.shared_from_this()) {}

  Object* get() const { return _handle.get(); }
  Object& operator*() const { return *_handle; }

 private:
  Handle<Object> _handle;
  std::shared_ptr<Object> _kept;
};

// Stands in for an object that is gone where a value is still needed.
std::shared_ptr<Object> DestroyedObject();

}  // namespace reflect

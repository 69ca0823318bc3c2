// The two bases of the shell's managers. Either kind is made on first use and runs `Init` at once; `Startup` is for
// whoever starts the manager, `Dispose` for whoever tears it down. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/system/slots.h"
#include "reflect/convert.h"

namespace shell {

using engine::Handle;
using engine::Share;

// The part of `MonoSingleton` that is the same for every manager.
class ManagerComponent : public engine::Component {
 public:
  using ComponentBase = ManagerComponent;

  virtual void Init() {}
  virtual void Startup() {}
  virtual void Dispose() {}

  void DestroySelf();

  std::string TAG = "@MonoSingleton";

 protected:
  static ManagerComponent& FindOrCreate(Handle<ManagerComponent>& registered, const reflect::Type& type);

  void OnCreate() override;

 private:
  virtual Handle<ManagerComponent>& Registration() const = 0;
};

// A manager that is a component. Its object is named after its described class and lives under "Boot".
template <class T>
class MonoSingleton : public ManagerComponent {
 public:
  static T& Instance() {
    T* existing = Existing();
    return existing ? *existing : static_cast<T&>(FindOrCreate(mInstance(), reflect::TypeOf<T>()));
  }

  // Null unless there is an instance already.
  static T* Existing() { return static_cast<T*>(mInstance().get()); }

 private:
  struct Registered {
    Handle<ManagerComponent> instance;
  };

  static Handle<ManagerComponent>& mInstance() { return engine::Slot<Registered>().instance; }
  Handle<ManagerComponent>& Registration() const final { return mInstance(); }
};

// The part of `Singleton` that is the same for every manager.
class Manager : public reflect::Object {
 public:
  virtual void Init() {}
  virtual void Startup() {}
  virtual void Dispose() = 0;

  std::string TAG = "@Singleton";
};

// A manager that is a plain object. Other threads may read an instance that exists.
template <class T>
class Singleton : public Manager {
 public:
  static T& Instance() {
    if (m_instance()) return *m_instance();
    const std::shared_ptr<T> made = m_instance() = std::make_shared<T>();
    made->Init();
    return *made;
  }

  // Forgets the instance without disposing it.
  static void Release() { m_instance() = nullptr; }

 private:
  struct Registered {
    std::shared_ptr<T> instance;
  };

  static std::shared_ptr<T>& m_instance() { return engine::Slot<Registered>().instance; }
};

}  // namespace shell

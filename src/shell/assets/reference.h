// The counted base of the asset manager's requests: how many holders use one, and the objects it is bound to.
// Routines can wait for a request. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace shell {

class Reference : public engine::Waitable {
 public:
  virtual void Retain() { ++refCount; }

  // A count below zero is only warned about.
  virtual void Release();

  bool IsUnused() const { return refCount < 1; }

  // The bound objects hold one reference together, which goes once they are all destroyed.
  void Require(reflect::Object& object);
  void Dequire(reflect::Object& object);
  void UpdateRequires();

  std::string name;  // The key of the request in the manager's tables.
  int32_t refCount = 0;

 private:
  std::optional<std::vector<reflect::Handle<reflect::Object>>> _requires;
};

}  // namespace shell

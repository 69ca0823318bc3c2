/*
 * Combines a plain reference count with a list of bound objects that together account for one of
 * its references.
 */
#include "shell/assets/reference.h"

#include <algorithm>

#include "base/format.h"
#include "engine/system/log.h"

namespace shell {

void Reference::Release() {
  if (--refCount < 0) engine::Log::Warning(base::Format("Release: {0} refCount < 0", name));
}

// The caller's own reference is traded for the shared one: at the first binding a count of 1 drops
// to 0 and returns to 1, while a later binding only drops it.
void Reference::Require(reflect::Object& object) {
  if (refCount >= 1) Release();
  if (!_requires) {
    _requires.emplace();
    Retain();
  }
  _requires->emplace_back(object);
}

// Removes one binding of the object. Even when the list becomes empty, the shared reference stays
// until the next UpdateRequires.
void Reference::Dequire(reflect::Object& object) {
  if (!_requires) return;
  const auto found = std::find(_requires->begin(), _requires->end(), reflect::Handle<reflect::Object>(object));
  if (found != _requires->end()) _requires->erase(found);
}

void Reference::UpdateRequires() {
  if (!_requires) return;
  // Only the destroyed objects at the front are removed; one behind a live object waits its turn.
  const auto live = std::find_if(_requires->begin(), _requires->end(), [](const auto& bound) { return bool(bound); });
  _requires->erase(_requires->begin(), live);
  if (_requires->empty()) {
    _requires.reset();
    Release();
  }
}

}  // namespace shell

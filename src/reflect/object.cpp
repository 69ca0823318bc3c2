/*
 * Raises the error for a followed `Handle` that finds nothing, and makes placeholder objects that
 * are destroyed from construction.
 */
#include "reflect/object.h"

#include "base/error.h"

namespace reflect {

void ThrowMissingObject() { throw base::Error("the object is missing or has been destroyed"); }

std::shared_ptr<Object> DestroyedObject() {
  struct Destroyed : Object {
    Destroyed() { MarkDestroyed(); }
  };
  return std::make_shared<Destroyed>();
}

}  // namespace reflect

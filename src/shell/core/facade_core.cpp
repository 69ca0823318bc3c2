/*
 * Keeps, in a slot, the function that leads to the platform facade, so that lower folders can
 * reach it without naming its class.
 */
#include "shell/core/facade_core.h"

#include "base/error.h"
#include "engine/system/slots.h"

namespace shell {
namespace {

struct Located {
  FacadeCore& (*instance)() = nullptr;
};

}  // namespace

FacadeCore& Facade() {
  const Located& located = engine::Slot<Located>();
  if (!located.instance) throw base::Error("the platform facade has not been located");
  // Locate stores only the function; the facade itself is asked for at each call.
  return located.instance();
}

void FacadeCore::Locate(FacadeCore& (*instance)()) { engine::Slot<Located>().instance = instance; }

}  // namespace shell

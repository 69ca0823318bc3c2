/*
 * Holds the table pointer in its own engine slot, separate from the one behind
 * HotUpdate::DynamicAbDict; assigning through the reference replaces it.
 */
#include "shell/assets/on_demand_bundles.h"

#include "engine/system/slots.h"

namespace shell {
namespace {

struct OnDemandBundles {
  std::shared_ptr<DynamicAbTable> table;
};

}  // namespace

std::shared_ptr<DynamicAbTable>& DynamicAbDict() { return engine::Slot<OnDemandBundles>().table; }

}  // namespace shell

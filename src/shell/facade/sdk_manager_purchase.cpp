// The purchaser that the facade owns, and the purchase calls it passes on.
#include "shell/facade/sdk_manager.h"

namespace shell {

// This build has no purchaser yet: the start-up keeps its place.
void SDKManager::StartPurchaser() {}
void SDKManager::DisposePurchaser() {}

}  // namespace shell

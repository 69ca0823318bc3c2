// Joins the layers into an app. The tests wire their players here too.
#pragma once

namespace app {

// Adds the descriptions of every folder to the registry.
void DescribeAllTypes();

// Readies the running player: the types, the desktop as its device, and the hooks that join the layers.
void WirePlayer();

}  // namespace app

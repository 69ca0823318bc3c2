// Joins the layers into an app. The tests wire their players here too.
#pragma once

namespace app {

// Adds the descriptions of every folder to the registry.
void DescribeAllTypes();

// Readies the running player: the types, and the desktop as its device.
void WirePlayer();

}  // namespace app

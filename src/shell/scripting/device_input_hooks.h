// Joins the Lua host to the device input: the host shuts the input down before it drops an environment, and hears
// the keyboard's Escape. Main thread only.
#pragma once

namespace shell {

void ConnectDeviceInput();

}  // namespace shell

// The desktop in a phone's place: it provides every interface of the platform layer, and scripts can play the phone's
// part through `CS.Desktop.Device`.
#pragma once

namespace reflect {
class Registry;
}

namespace desktop {

class JavaRuntime;

// For the running player.
void InstallDevice();
JavaRuntime& Java();

void DescribeDevice(reflect::Registry& types);

}  // namespace desktop

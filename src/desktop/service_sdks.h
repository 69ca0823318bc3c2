// The desktop's stand-ins for the SDKs of the platform services, and the controls that let a script play their part.
#pragma once

namespace reflect {
class Registry;
}

namespace desktop {

// Provides them all to the running player.
void InstallServiceSdks();

// More members of `CS.Desktop.Device`.
void DescribeServiceControls(reflect::Registry& types);

}  // namespace desktop

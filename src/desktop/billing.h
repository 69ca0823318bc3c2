// The desktop's two Java billing classes, and the control that lets a script cut the billing service's connection.
#pragma once

namespace reflect {
class Registry;
}

namespace desktop {

class JavaRuntime;

void DefineBillingClasses(JavaRuntime& java);

// More members of `CS.Desktop.Device`.
void DescribeBillingControls(reflect::Registry& types);

}  // namespace desktop

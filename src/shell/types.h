// The descriptions of the shell's folders.
#pragma once

namespace reflect {
class Registry;
}

namespace shell {

void DescribeCore(reflect::Registry& types);
void DescribeAssetManager(reflect::Registry& types);
void DescribeAssetsHotUpdate(reflect::Registry& types);
void DescribeScripting(reflect::Registry& types);
void DescribeNetTcp(reflect::Registry& types);
void DescribeUIComponents(reflect::Registry& types);
void DescribeLaunchScreen(reflect::Registry& types);

}  // namespace shell

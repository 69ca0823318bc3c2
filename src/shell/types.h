// The descriptions of the shell's folders.
#pragma once

namespace reflect {
class Registry;
}

namespace shell {

void DescribeCore(reflect::Registry& types);
void DescribeTelemetry(reflect::Registry& types);
void DescribeAssetManager(reflect::Registry& types);
void DescribeAssetsHotUpdate(reflect::Registry& types);
void DescribeNetHttp(reflect::Registry& types);
void DescribeLocalization(reflect::Registry& types);
void DescribeScripting(reflect::Registry& types);
void DescribeLuaHelpers(reflect::Registry& types);
void DescribeNetTcp(reflect::Registry& types);
void DescribeUIComponents(reflect::Registry& types);
void DescribeLaunchScreen(reflect::Registry& types);
void DescribeFacade(reflect::Registry& types);
void DescribeLaunch(reflect::Registry& types);
void DescribeServices(reflect::Registry& types);
void DescribeAds(reflect::Registry& types);
void DescribeDebug(reflect::Registry& types);
void DescribeServerChooser(reflect::Registry& types);

// Tells the folders below the platform facade where it is. For each player.
void LocateFacade();

}  // namespace shell

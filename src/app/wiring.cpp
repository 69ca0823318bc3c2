/*
 * Sets up what the engine, desktop and shell layers need from one another before a scene is
 * loaded. It works on process-wide state, the type registry among it, so nothing is returned and
 * the order of calls matters.
 */
#include "app/wiring.h"

#include "desktop/device.h"
#include "engine/types.h"
#include "reflect/registry.h"
#include "shell/debug/builtin_resources.h"
#include "shell/scripting/device_input_hooks.h"
#include "shell/types.h"

namespace app {

// Hands the registry one describing function for each group of types. A new group needs its own
// line here, or readers that look types up in the registry will not find it.
void DescribeAllTypes() {
  reflect::Registry& types = reflect::Types();
  types.Include(engine::DescribeAnimation);
  types.Include(engine::DescribeAudio);
  types.Include(engine::DescribeContent);
  types.Include(engine::DescribeHttp);
  types.Include(engine::DescribeInput);
  types.Include(engine::DescribeLua);
  types.Include(engine::DescribePhysics);
  types.Include(engine::DescribeRender);
  types.Include(engine::DescribeScene);
  types.Include(engine::DescribeSystem);
  types.Include(engine::DescribeUI);
  types.Include(desktop::DescribeDevice);
  types.Include(shell::DescribeCore);
  types.Include(shell::DescribeTelemetry);
  types.Include(shell::DescribeAssetManager);
  types.Include(shell::DescribeAssetsHotUpdate);
  types.Include(shell::DescribeLocalization);
  types.Include(shell::DescribeScripting);
  types.Include(shell::DescribeLuaHelpers);
  types.Include(shell::DescribeNetTcp);
  types.Include(shell::DescribeUIComponents);
  types.Include(shell::DescribeInput);
  types.Include(shell::DescribeLaunchScreen);
  types.Include(shell::DescribeNetHttp);
  types.Include(shell::DescribeFacade);
  types.Include(shell::DescribeStore);
  types.Include(shell::DescribeFacadePurchases);
  types.Include(shell::DescribeLaunch);
  types.Include(shell::DescribeServices);
  types.Include(shell::DescribeAds);
  types.Include(shell::DescribeDebug);
  types.Include(shell::DescribeServerChooser);
}

// Needs a constructed player, and must run before the first scene adds its components. The types
// go first, so that the later steps can count on a filled registry.
void WirePlayer() {
  DescribeAllTypes();
  desktop::InstallDevice();
  shell::LocateFacade();
  shell::ConnectDeviceInput();
  shell::ProvideBuiltinScripts();
}

}  // namespace app

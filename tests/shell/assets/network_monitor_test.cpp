/*
 * Changes the simulated device's reachability and checks that the monitor's callback reports each
 * change once and in order, within 40 frames. The same monitor has to go on working after its
 * scene is replaced.
 */
#include "shell/assets/network_monitor.h"

#include "engine/scene/world.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using engine::NetworkReachability;
using testing::ElementsAre;

using NetworkMonitorTest = support::PlayerTest;

TEST_F(NetworkMonitorTest, AChangeIsReportedWithinASampleAlsoAfterALongSceneMadeWayForANewOne) {
  NetworkMonitor& monitor = NetworkMonitor::Instance();
  std::vector<NetworkReachability> seen;
  monitor.onReachabilityChanged = [&](NetworkReachability now) { seen.push_back(now); };
  engine::DeviceFacts& device = engine::Slot<engine::DeviceFacts>();
  Step();

  device.reachability = NetworkReachability::NotReachable;
  Step(40);  // Two thirds of a second.
  EXPECT_THAT(seen, ElementsAre(NetworkReachability::NotReachable));

  // Sixty steps of ten seconds make 600 seconds. Reachability stays the same throughout, so the
  // final list must hold no extra entry from this stretch.
  Step(60, 10);  // Ten minutes in the first scene.
  engine::Slot<engine::World>().LoadScene("Next", engine::LoadSceneMode::Single, [] {});
  Step();
  ASSERT_EQ(&NetworkMonitor::Instance(), &monitor) << "it is kept across scenes";
  device.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  Step(40);  // Two thirds of a second.
  EXPECT_THAT(seen,
              ElementsAre(NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork));
}

}  // namespace
}  // namespace shell

#include "relaunch_soak.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "devserver/dev_server.h"

namespace soak {
namespace {

constexpr int kWarmUp = 10;
// Memory may wander by what the allocator keeps in reserve; a leak of a relaunch adds up past it.
constexpr int64_t kMemorySlack = 4 << 20;
// The HTTP clients keep idle connections to the server for later requests, and drop them when they find them closed;
// their number wanders by up to ten, a socket kept by each relaunch grows past it.
constexpr int kDescriptorSlack = 12;
constexpr const char* kConnected = "game connection: connected";

// What a process holds.
struct Holding {
  int64_t memory = 0;  // Resident bytes.
  int threads = 0;
  int descriptors = 0;

  std::string Describe() const {
    return base::Format("memory {0} KiB, threads {1}, descriptors {2}", memory >> 10, threads, descriptors);
  }
};

// "Name:   123 kB" gives 123.
int64_t FieldValue(std::string_view line) {
  const std::string_view value = base::Trim(line.substr(line.find(':') + 1));
  return base::ParseNumber<int64_t>(value.substr(0, value.find(' '))).value_or(0);
}

Holding HoldingOf(int process) {
  Holding holding;
  const base::Path proc = base::Format("/proc/{0}", process);
  const std::string status = base::ReadFile(proc / "status").value_or("");
  for (const std::string_view line : base::SplitLines(status)) {
    if (line.starts_with("VmRSS:")) holding.memory = FieldValue(line) << 10;
    if (line.starts_with("Threads:")) holding.threads = static_cast<int>(FieldValue(line));
  }
  std::error_code none;
  for (auto entry = std::filesystem::directory_iterator(proc / "fd", none); entry != decltype(entry)();
       entry.increment(none)) {
    ++holding.descriptors;
  }
  return holding;
}

// The least of a few looks over half a second: what stays, without the requests and buffers of the moment.
Holding SettledHoldingOf(int process) {
  Holding least = HoldingOf(process);
  for (int look = 1; look < 10; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Holding now = HoldingOf(process);
    least = {std::min(least.memory, now.memory), std::min(least.threads, now.threads),
             std::min(least.descriptors, now.descriptors)};
  }
  return least;
}

}  // namespace

RelaunchSoak::RelaunchSoak() {
  // The game relaunches when the file appears, from an object of its own that replaces the one of the relaunch before;
  // what it has loaded stays loaded across, the unused goes first.
  SetProbe(base::ReplaceAll(R"lua(
    function Probe.Update()
      local go = io.open("SIGNAL")
      if go then
        go:close()
        os.remove("SIGNAL")
        CS.AssetBundles.AssetBundleManager.Instance:UnloadAllUnusedResidentAssetBundles()
        local earlier = CS.Engine.SceneObject.Find("relaunch")
        if earlier then
          earlier:Destroy()
        end
        CS.Engine.SceneObject("relaunch"):AddComponent(typeof(CS.Relaunch))
      end
    end
  )lua",
                            "SIGNAL", RelaunchSignal().string()));
  Pack();
  _server = std::make_unique<devserver::DevServer>(devserver::ServerOptions{.root = folder / "server",
                                                                            .httpPort = 0,
                                                                            .tcpPort = 0,
                                                                            .collectorToken = kCollectorToken,
                                                                            .accessKey = kAccessKey,
                                                                            .print = [](const std::string&) {}});
  PointAt(_server->httpPort());
}

RelaunchSoak::~RelaunchSoak() = default;

bool RelaunchSoak::Run(int relaunches) {
  const std::unique_ptr<support::Process> player = Play(true);
  Holding warm;
  for (int done = 0;; ++done) {
    if (!player->WaitForOutput(kConnected, done + 1)) {
      std::printf("relaunch %d FAILED: the game did not connect again:\n%s\n", done, player->Output().c_str());
      return false;
    }
    if (done == std::min(kWarmUp, relaunches)) {
      warm = SettledHoldingOf(player->id());
      std::printf("relaunch %d: %s\n", done, warm.Describe().c_str());
    }
    if (done == relaunches) break;
    base::ReplaceFile(RelaunchSignal(), "");
  }
  const Holding last = SettledHoldingOf(player->id());
  std::printf("relaunch %d: %s\n", relaunches, last.Describe().c_str());
  player->Signal(SIGTERM);
  const int status = player->Wait();
  bool flat = true;
  const auto check = [&](bool held, const char* what) {
    if (!held) std::printf("relaunches FAILED: the %s grew\n", what);
    flat = flat && held;
  };
  check(last.memory <= warm.memory + kMemorySlack, "memory");
  check(last.threads <= warm.threads, "threads");
  check(last.descriptors <= warm.descriptors + kDescriptorSlack, "descriptors");
  if (status != 0) std::printf("relaunches FAILED: the player ended with %d\n", status);
  return flat && status == 0;
}

}  // namespace soak

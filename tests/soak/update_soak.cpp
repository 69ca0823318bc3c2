/*
 * Puts a player through repeated content updates that are broken off by a kill, and checks that a
 * clean launch recovers from each. The constructor packs the first content and starts the server;
 * Run then times one clean update, and that time sets the range of the kill moments in Update.
 * Each round changes the content, turns faults on, kills a player, turns faults off and compares a
 * fresh launch's result with the server's files. One generator drives content and kills, so the
 * order of its draws is part of what a seed repeats.
 */
#include "update_soak.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "devserver/dev_server.h"

namespace soak {
namespace {

constexpr int kBundles = 8;
constexpr size_t kBundleBytes = 96 * 1024;
// Of each request while the player is to be killed. A launch retries a file four rounds of four times, so a fault
// this common still lets most updates end, and the kills land in every phase of them.
constexpr double kFaultChance = 0.2;

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

}  // namespace

// Version 0 must be put before packing, since it registers the bundles. The ports are 0, so
// PointAt has to wait until the server knows its real one.
UpdateSoak::UpdateSoak(uint64_t seed) : _seed(seed), _random(seed) {
  PutNoise(0);
  Pack();
  _server = std::make_unique<devserver::DevServer>(devserver::ServerOptions{
      .root = folder / "server",
      .httpPort = 0,
      .tcpPort = 0,
      .collectorToken = kCollectorToken,
      .accessKey = kAccessKey,
      .print =
          [this](const std::string& line) {
            // The counters are declared before _server and so outlive it, which keeps this
            // callback valid until the server is gone.
            if (line.starts_with("fault 500 ")) ++_statuses;
            if (line.starts_with("fault cut ")) ++_cuts;
            if (line.starts_with("fault corrupt ")) ++_corruptions;
          },
  });
  PointAt(_server->httpPort());
}

// Defined here because the header only declares DevServer, and unique_ptr needs the full type to
// delete it.
UpdateSoak::~UpdateSoak() = default;

void UpdateSoak::PutNoise(int version) {
  std::vector<int> changed;
  for (int bundle = 0; bundle < kBundles; ++bundle) {
    if (version == 0 || _random() % 2 == 0) changed.push_back(bundle);
  }
  // Eight even draws all miss once in 256 times; without this the update would have nothing new to
  // fetch.
  if (changed.empty()) changed.push_back(static_cast<int>(_random() % kBundles));
  for (const int bundle : changed) {
    std::string bytes(kBundleBytes, '\0');
    for (char& byte : bytes) byte = static_cast<char>(_random());
    const std::string source = base::Format("Content/Noise{0}", bundle);
    Put(source + "/noise.bin", bytes);
    // Later versions write new bytes under the same source, so registering once is enough.
    if (version == 0) AddBundle(base::Format("noise{0}.assetbundle", bundle), source);
  }
}

bool UpdateSoak::Run(int updates) {
  std::printf("updates: seed %llu, %d of them\n", static_cast<unsigned long long>(_seed), updates);
  // A clean update first, to learn how long one takes.
  PutNoise(1);
  Pack(false);
  {
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<support::Process> player = Play();
    if (!player->WaitForOutput(kStarted)) {
      std::printf("updates: the clean first update failed:\n%s\n", player->Output().c_str());
      return false;
    }
    // Taken before the player is stopped, so the time to shut down does not count.
    _launch = Since(start);
    player->Signal(SIGTERM);
    player->Wait();
  }

  int passed = 0;
  for (int number = 1; number <= updates; ++number) {
    const std::string fault = Update(number);
    if (fault.empty()) {
      ++passed;
    } else {
      std::printf("update %d FAILED: %s\n", number, fault.c_str());
    }
    std::fflush(stdout);
  }
  std::printf(
      "updates passed: %d of %d (a clean update started the game in %lld ms; met %d error statuses, %d cut and %d "
      "corrupted "
      "transfers; %d players killed before the game started)\n",
      passed, updates, static_cast<long long>(_launch.count()), _statuses.load(), _cuts.load(), _corruptions.load(),
      _killedBeforeStart);
  return passed == updates;
}

std::string UpdateSoak::Update(int number) {
  PutNoise(number + 1);
  Pack(false);
  // The number gives every update its own run of faults, while the same seed repeats them. The
  // product may wrap, which is harmless for an unsigned seed.
  _server->SetFaults({.random = devserver::Faults::Random{.seed = _seed * 1'000'003 + number, .chance = kFaultChance}});
  // Anywhere from the start to well past the time of a clean update, which faults lengthen.
  const auto moment = std::chrono::milliseconds(_random() % (2 * _launch.count() + 1));
  {
    const std::unique_ptr<support::Process> player = Play();
    std::this_thread::sleep_for(moment);
    player->Signal(SIGKILL);
    const int status = player->Wait();
    // Wait reports death by a signal as its negative number; another status means that the player
    // ended before the kill.
    if (status != -SIGKILL) return base::Format("the faulty launch ended by itself with {0}", status);
    if (player->Output().find(kStarted) == std::string::npos) ++_killedBeforeStart;
  }
  // Faults go off before the second launch, so a failure there points to what the kill left
  // behind.
  _server->SetFaults({});
  std::string output;
  if (!PlayUntil(kStarted, {}, &output)) {
    return base::Format("after a kill at {0} ms the clean launch did not start the game:\n{1}", moment.count(), output);
  }
  if (InstalledBundles() != ServedForLoading()) {
    return base::Format("after a kill at {0} ms the installed bundles differ from the server's", moment.count());
  }
  if (base::ReadFile(InstalledList()) != base::ReadFile(Served("assetbundles_crc_v2.list"))) {
    return base::Format("after a kill at {0} ms the installed list differs from the server's", moment.count());
  }
  return "";
}

}  // namespace soak

// A launch that updates 300 bundles of 1 MiB: the real player at its 60 frames a second against the development
// server, each a process, beside curl fetching the same files from the same server.
#include <cstring>
#include <random>
#include <stdexcept>

#include "base/files.h"
#include "base/format.h"
#include "measure.h"
#include "support/served_sample.h"

namespace bench {
namespace {

constexpr int kBundles = 300;
constexpr size_t kBundleBytes = 1 << 20;

double ProcessorSeconds(const rusage& usage) {
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Launch {
  int frames;  // Of the player when the game starts.
  double processorSeconds;
  double peakMiB;
};

// Plays at the game's pace until the game starts and quits.
Launch PlayToTheGame(support::ServedSample& sample) {
  const std::unique_ptr<support::Process> player = sample.Play(true);
  if (player->Wait() != 0) throw std::runtime_error("the player failed: " + player->Output());
  int frames = 0;
  const std::string output = player->Output();
  const size_t said = output.find(support::ServedSample::kStarted);
  if (said == std::string::npos || std::sscanf(output.c_str() + said, "probe: started at frame %d", &frames) != 1) {
    throw std::runtime_error("the game did not start: " + output);
  }
  return {frames, ProcessorSeconds(player->usage()), player->usage().ru_maxrss / 1024.0};
}

void PutBundles(support::ServedSample& sample, int version) {
  std::mt19937_64 noise(version);
  for (int bundle = 0; bundle < kBundles; ++bundle) {
    std::string bytes(kBundleBytes, '\0');
    for (size_t at = 0; at < bytes.size(); at += sizeof(uint64_t)) {
      const uint64_t word = noise();
      std::memcpy(bytes.data() + at, &word, sizeof word);
    }
    const std::string folder = base::Format("Content/Bulk{0}", bundle);
    sample.Put(folder + "/bulk.bin", bytes);
    if (version == 1) sample.AddBundle(base::Format("bulk/bulk{0}.assetbundle", bundle), folder);
  }
}

void UpdateOf300Bundles(benchmark::State& state) {
  support::ServedSample sample;
  sample.SetProbe("Probe.Start = CS.Engine.Application.Quit");
  PutBundles(sample, 1);
  sample.Pack();
  sample.Serve();
  PlayToTheGame(sample);  // The first launch installs the first version of every bundle.

  for (auto _ : state) {
    PutBundles(sample, 2);  // Every bundle changes, and nothing else: the next launch fetches exactly those.
    sample.Pack(false);
    const Launch update = PlayToTheGame(sample);
    const Launch idle = PlayToTheGame(sample);

    std::string config;
    for (int bundle = 0; bundle < kBundles; ++bundle) {
      const std::string name = base::Format("bulk/bulk{0}.assetbundle", bundle);
      config +=
          base::Format("url = \"{0}\"\noutput = \"{1}\"\n", sample.Url(name), (sample.folder / "curl" / name).string());
    }
    base::ReplaceFile(sample.folder / "curl.config", config);
    support::Process curl({"curl", "--parallel", "--parallel-max", "8", "--silent", "--fail", "--create-dirs",
                           "--config", (sample.folder / "curl.config").string()});
    if (curl.Wait() != 0) throw std::runtime_error("curl failed: " + curl.Output());
    const double curlSeconds = ProcessorSeconds(curl.usage());

    Report(state)
        .AtMost("frames of the downloads", update.frames - idle.frames, 330)
        .AtMost("processor time of the downloads / curl's",
                (update.processorSeconds - idle.processorSeconds) / curlSeconds, 3)
        .AtMost("peak MiB", update.peakMiB, 64)
        .Note("processor time of the whole launch / curl's", update.processorSeconds / curlSeconds)
        .Note("curl s", curlSeconds)
        .Note("frames of a launch without downloads", idle.frames)
        .Note("peak MiB of a launch without downloads", idle.peakMiB);
  }
}
BENCHMARK(UpdateOf300Bundles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

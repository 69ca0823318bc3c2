/*
 * Measures a launch that has to fetch 300 bundles of 1 MiB before its game starts, against curl
 * fetching the same files. PackGame writes a source tree and runs the packer on it, and Server
 * serves the result from another process. The player is launched twice on one data folder, so that
 * the second launch shows the memory used when there is nothing left to download. A further
 * download runs frame by frame inside this process, to count the frames it takes.
 */
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

#include "app/first_scene.h"
#include "base/format.h"
#include "engine/system/preferences.h"
#include "measure.h"
#include "shell/core/app_const.h"
#include "shell/net/web_request_base.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace bench {
namespace {

constexpr int kBundles = 300;
constexpr size_t kBundleSize = size_t{1} << 20;
constexpr auto kFrame = std::chrono::microseconds(16667);

// A game whose 300 content bundles of 1 MiB, each of bytes that do not compress, are all needed before it starts.
void PackGame(const base::Path& out) {
  // The source tree is deleted when this function returns, so the packer has to be waited for
  // here.
  const support::TemporaryFolder source;
  // The list is left open: the loop appends an entry for each content bundle, and "]}" closes it
  // when the file is written.
  std::string plan = R"({"bundles": [{"name": "lua2.assetbundle", "paths": ["Lua2"], "shipped": true},
    {"name": "lua2t1.assetbundle", "paths": ["Lua2T1"], "shipped": true},
    {"name": "words.assetbundle", "paths": ["I18N"], "shipped": true})";
  // The fixed seed gives the same bytes on every run, and one generator runs on through all the
  // bundles, so their contents differ.
  std::mt19937_64 random(300);
  std::string bytes(kBundleSize, '\0');
  for (int bundle = 0; bundle < kBundles; ++bundle) {
    // The size has to be a multiple of 8, or the last copy would run past the end. One MiB is
    // 131,072 words.
    for (size_t at = 0; at < bytes.size(); at += sizeof(uint64_t)) {
      const uint64_t word = random();
      std::memcpy(bytes.data() + at, &word, sizeof(word));
    }
    // The names run from c1000 to c1299. CurlOnce builds its list from the same numbers, so the
    // two must change together.
    const std::string name = base::Format("c{0}", 1000 + bundle);
    base::ReplaceFile(source / ("Content/" + name + "/data.bin"), bytes);
    plan += base::Format(R"(, {{"name": "content/{0}.assetbundle", "paths": ["Content/{0}"], )"
                         R"("neededWhileLoading": true}})",
                         name);
  }
  base::ReplaceFile(source / "bundles.json", plan + "]}");
  base::ReplaceFile(source / "Lua2/Common/Main.lua", "");
  // LaunchOnce waits for this printed text to know that the game has started.
  base::ReplaceFile(source / "Lua2/GameMain.lua", R"(GameMain = {Start = function() print("game: started") end})");
  base::ReplaceFile(source / "Lua2T1/Empty.lua", "");
  base::ReplaceFile(source / "I18N/Words_Sys/EN.csv", "key,text\n");
  support::Process packer({support::Program("slotshell-pack"), source.path(), out});
  if (packer.Wait() != 0) throw std::runtime_error("packing failed: " + packer.Output());
}

// The development server on the packed tree, in a process of its own.
class Server {
 public:
  explicit Server(const base::Path& tree)
      : _process({support::Program("slotshell-devserver"), tree, "--port", "0", "--tcp-port", "0"}) {
    // Port 0 leaves the choice of a free port to the system, so the port is known only from the
    // server's output. Waiting for it also ensures that nobody asks for a Url before the server
    // listens.
    if (!_process.WaitForOutput("listening http=")) throw std::runtime_error("no server: " + _process.Output());
    const std::string output = _process.Output();
    // Skips the five characters of "http=" and reads up to the next space: "http=40123 " gives
    // "40123". With no space after it, substr takes all that is left.
    const size_t at = output.find("http=") + 5;
    _base = "http://127.0.0.1:" + output.substr(at, output.find(' ', at) - at);
  }

  std::string Url(const std::string& path) const { return _base + path; }

 private:
  support::Process _process;
  std::string _base;
};

// Adds the time spent in the program and in the kernel on its behalf, both of which count for
// network and file work. Two seconds and 500,000 microseconds make 2.5.
double CpuSeconds(const rusage& usage) {
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool QueueBusy() {
  const shell::WebRequestBase::Queue& queue = shell::WebRequestBase::queue();
  return !queue._downLoadingPool.empty() || !queue._downLoadingDict.empty();
}

// Frames at 60 a second from the first bundle request to the last saved bundle, in a player of this process.
int FramesToDownload(const base::Path& packed, const std::string& cdn) {
  support::Sandbox sandbox;
  sandbox.folders.packaged = packed / "app";
  sandbox.settings.texts = {{"CDN_URL", cdn}};
  sandbox.settings.app.version = "1.2.0";
  sandbox.player();
  engine::Preferences::SetInt(shell::AppConst::SP_DEBUG_LOG, 1);
  app::LoadFirstScene();
  // Counts only lines that name a content bundle and end in True. A failed save is not counted, so
  // the loop below would run to its limit and throw.
  const auto saved = [&] {
    return std::ranges::count_if(sandbox.Logged(), [](const std::string& line) {
      return line.starts_with("Download Save InPackage AB=[content/") && line.ends_with("save_status=[True]");
    });
  };
  std::optional<int> first;
  auto due = std::chrono::steady_clock::now();
  // The limit of 3,000 frames is 50 seconds at this pace.
  for (int frame = 0; frame < 3000; ++frame) {
    std::this_thread::sleep_until(due += kFrame);
    sandbox.Step();
    if (!first && QueueBusy()) first = frame;
    // Both ends count: a queue first busy in frame 40 and the last bundle saved in frame 339 make
    // 300 frames.
    if (first && saved() == kBundles) return frame - *first + 1;
  }
  throw std::runtime_error("the bundles did not all arrive");
}

struct Launch {
  double cpuSeconds;
  double peakMiB;
};

// The peak of the process's own memory so far. Its `ru_maxrss` would also count this process's peak, which it
// shared until it started its program.
double PeakMiB(const support::Process& process) {
  // An unreadable status file becomes an empty string and so ends in the exception below.
  const std::string status = base::ReadFile(base::Format("/proc/{0}/status", process.id())).value_or("");
  const size_t at = status.find("VmHWM:");
  if (at == std::string::npos) throw std::runtime_error("no peak memory in " + status);
  // Skips the six characters of "VmHWM:"; stod passes over the blanks and stops at the unit. The
  // kernel reports kB, so 65536 becomes 64 MiB.
  return std::stod(status.substr(at + 6)) / 1024;
}

// The real player until its game starts: its processor time and peak memory.
Launch LaunchOnce(const base::Path& packed, const std::string& cdn, const base::Path& data) {
  // Written before each launch, because the server's port is not known when the game is packed.
  base::ReplaceFile(packed / "app/settings.json",
                    base::Format(R"({{"CDN_URL": "{0}", "app": {{"version": "1.2.0"}}}})", cdn));
  base::ReplaceFile(data / "preferences.json", R"({"DEBUG_LOG": 1})");
  support::Process shell({support::Program("slotshell"), "--app", packed / "app", "--data", data, "--headless"});
  if (!shell.WaitForOutput("game: started")) throw std::runtime_error("the game did not start");
  // The order matters: a process that has ended no longer shows its peak in /proc, while its
  // processor time is final only after Wait.
  const double peak = PeakMiB(shell);
  shell.Signal(SIGTERM);
  shell.Wait();
  return {CpuSeconds(shell.usage()), peak};
}

rusage CurlOnce(const Server& server) {
  const support::TemporaryFolder out;
  // One curl process fetches all the bundles, eight at a time, and saves each under its remote
  // name in the temporary folder, so its cost includes writing files as the player's does.
  std::vector<std::string> command = {"curl",         "--parallel", "--parallel-max",   "8", "--silent", "--fail",
                                      "--output-dir", out.path(),   "--remote-name-all"};
  for (int bundle = 0; bundle < kBundles; ++bundle) {
    command.push_back(server.Url(base::Format("/halvane_v2/android/content/c{0}.assetbundle", 1000 + bundle)));
  }
  support::Process curl(command);
  if (curl.Wait() != 0) throw std::runtime_error("curl failed: " + curl.Output());
  return curl.usage();
}

void UpdateCheckAgainstCurl(benchmark::State& state) {
  const support::TemporaryFolder packed;
  PackGame(packed.path());
  const Server server(packed / "server");
  const std::string cdn = server.Url("/halvane_v2");

  for (auto _ : state) {
    // A fresh folder makes the first launch start with nothing saved. The second launch has to use
    // the same folder, or it would download everything again.
    const support::TemporaryFolder data;
    const Launch launch = LaunchOnce(packed.path(), cdn, data.path());
    const Launch again = LaunchOnce(packed.path(), cdn, data.path());
    const double curl = CpuSeconds(CurlOnce(server));
    // The target of 330 frames for 300 bundles allows 1.1 frames a bundle, or 5.5 seconds in all.
    const int frames = FramesToDownload(packed.path(), cdn);
    Report(state)
        .AtMost("frames for 300 x 1 MiB at 60 fps", frames, 330)
        .AtMost("processor time / curl", launch.cpuSeconds / curl, 3)
        .AtMost("peak MiB", launch.peakMiB, 64)
        .Note("peak MiB of a launch that downloads nothing", again.peakMiB)
        .Note("launch processor s", launch.cpuSeconds)
        .Note("curl processor s", curl);
  }
}
BENCHMARK(UpdateCheckAgainstCurl)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

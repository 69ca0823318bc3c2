#include "support/served_sample.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "base/digest.h"
#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProbeFrame = R"lua(
-- Added by the end-to-end tests: the game says when it starts, and the test's probe looks on.
Probe = {}
local startGame, updateGame = GameMain.Start, GameMain.Update
function GameMain.Start()
  startGame()
  print("probe: started at frame " .. CS.Engine.Time.frameCount)
  if Probe.Start then
    Probe.Start()
  end
end
function GameMain.Update(deltaTime)
  updateGame(deltaTime)
  if Probe.Update then
    Probe.Update(deltaTime)
  end
end
)lua";

// Whatever `to` held gives way to a copy of `from`.
void CopyOver(const base::Path& from, const base::Path& to) {
  fs::remove_all(to);
  fs::create_directories(to.parent_path());
  fs::copy(from, to, fs::copy_options::recursive);
}

template <class Condition>
bool WithinAMinute(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

ServedSample::ServedSample() {
  fs::copy(SourceFolder() / "sample", folder / "source", fs::copy_options::recursive);
  base::ReplaceFile(folder / "data/preferences.json", R"({"DEBUG_LOG": 1})");
}

ServedSample::~ServedSample() = default;

void ServedSample::Put(const std::string& path, std::string_view bytes) {
  base::ReplaceFile(folder / "source" / path, bytes);
}

void ServedSample::AddBundle(const std::string& name, const std::string& path, bool neededWhileLoading) {
  const base::Path file = folder / "source/bundles.json";
  nlohmann::ordered_json plan = nlohmann::ordered_json::parse(*base::ReadFile(file));
  plan["bundles"].push_back({{"name", name}, {"paths", {path}}, {"neededWhileLoading", neededWhileLoading}});
  base::ReplaceFile(file, plan.dump(2));
}

void ServedSample::Pack(bool ship) {
  const std::string game = *base::ReadFile(SourceFolder() / "sample/Lua2/GameMain.lua");
  Put("Lua2/GameMain.lua", game + std::string(kProbeFrame) + _probe);
  fs::remove_all(folder / "packed");
  Process packer({Program("slotshell-pack").string(), (folder / "source").string(), (folder / "packed").string()});
  if (packer.Wait() != 0) throw base::Error("slotshell-pack failed: " + packer.Output());
  CopyOver(folder / "packed/server" / kAssetFolder, folder / "server" / kAssetFolder);
  if (ship) CopyOver(folder / "packed/app/assetbundles", folder / "app/assetbundles");
}

void ServedSample::Serve(const std::vector<std::string>& options) {
  std::vector<std::string> command = {Program("slotshell-devserver").string(),
                                      (folder / "server").string(),
                                      "--port",
                                      "0",
                                      "--tcp-port",
                                      "0",
                                      "--collector-token",
                                      kCollectorToken,
                                      "--access-key",
                                      kAccessKey};
  command.insert(command.end(), options.begin(), options.end());
  fs::create_directories(folder / "server");
  _server = std::make_unique<Process>(command);
  _serverSeen = 0;
  int httpPort = 0;
  int tcpPort = 0;
  if (!_server->WaitForOutput("\n") ||
      std::sscanf(_server->Output().c_str(), "listening http=%d tcp=%d", &httpPort, &tcpPort) != 2) {
    throw base::Error("the development server did not start: " + _server->Output());
  }
  PointAt(httpPort);
}

void ServedSample::PointAt(int httpPort) {
  std::string settings = *base::ReadFile(folder / "source/settings.json");
  for (const auto& [placeholder, value] :
       {std::pair<std::string_view, std::string>{"{HTTP_PORT}", std::to_string(httpPort)},
        {"{COLLECTOR_TOKEN}", kCollectorToken},
        {"{ACCESS_KEY}", kAccessKey}}) {
    settings = base::ReplaceAll(settings, placeholder, value);
  }
  base::ReplaceFile(folder / "app/settings.json", settings);
}

void ServedSample::StopServing() {
  _server->Signal(SIGTERM);
  _server->Wait();
}

std::vector<std::string> ServedSample::Records(std::string_view type, std::string_view part) const {
  std::vector<std::string> events;
  if (!_server) return events;
  constexpr std::string_view kPrefix = "collector ";
  const std::string output = _server->Output();
  const std::string_view latest = std::string_view(output).substr(std::min(_serverSeen, output.size()));
  for (const std::string_view line : base::SplitLines(latest)) {
    if (!line.starts_with(kPrefix)) continue;
    const auto record = nlohmann::json::parse(line.substr(kPrefix.size()), nullptr, false);
    if (!record.is_object() || record.value("sourcetype", "") != type) continue;
    const std::string event = record.value("event", "");
    if (event.find(part) != std::string::npos) events.push_back(event);
  }
  return events;
}

bool ServedSample::AwaitRecords(std::string_view type, std::string_view part, size_t count) const {
  return WithinAMinute([&] { return Records(type, part).size() >= count; });
}

std::unique_ptr<Process> ServedSample::Play(bool paced, const std::vector<std::string>& options) {
  _serverSeen = _server ? _server->Output().size() : 0;
  std::vector<std::string> command = {
      Program("slotshell").string(), "--app", (folder / "app").string(), "--data", Data().string(), "--headless"};
  if (!paced) command.insert(command.end(), {"--fixed-step", "0.016666666666666666"});
  command.insert(command.end(), options.begin(), options.end());
  return std::make_unique<Process>(command);
}

std::map<std::string, std::string> ServedSample::InstalledBundles() const {
  std::map<std::string, std::string> bundles;
  std::error_code none;
  for (const auto& entry : fs::recursive_directory_iterator(Installed(""), none)) {
    if (!entry.is_regular_file()) continue;
    bundles[fs::relative(entry.path(), Installed("")).string()] = base::Md5Hex(*base::ReadFile(entry.path()));
  }
  return bundles;
}

std::map<std::string, std::string> ServedSample::ServedForLoading() const {
  std::map<std::string, std::string> bundles;
  const std::string list = base::ReadFile(Served("assetbundles_crc_v2.list")).value_or("");
  for (const std::string_view line : base::SplitLines(list)) {
    const std::vector<std::string> fields = base::Split(line, ',');
    if (fields.size() == 5 && fields[4] == "1") bundles[fields[0]] = base::Md5Hex(*base::ReadFile(Served(fields[0])));
  }
  return bundles;
}

std::map<std::string, std::pair<uint64_t, int64_t>> ServedSample::InstalledStamps() const {
  std::map<std::string, std::pair<uint64_t, int64_t>> stamps;
  for (const auto& [path, digest] : InstalledBundles()) {
    struct stat status {};
    ::stat(Installed(path).c_str(), &status);
    stamps[path] = {status.st_ino, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
  }
  return stamps;
}

bool ServedSample::PlayUntil(std::string_view said, const std::vector<Record>& records, std::string* output) {
  const std::unique_ptr<Process> player = Play();
  const bool happened = player->WaitForOutput(said) && std::ranges::all_of(records, [this](const Record& record) {
                          return AwaitRecords(record.type, record.part);
                        });
  player->Signal(SIGTERM);
  const int status = player->Wait();
  if (output) *output = player->Output();
  return happened && status == 0;
}

}  // namespace support

#include "shell/debug/system_information.h"

#include "base/format.h"
#include "engine/scene/world.h"
#include "engine/system/device.h"
#include "engine/system/player.h"
#include "engine/system/time.h"
#include "reflect/convert.h"
#include "shell/core/app_const.h"
#include "shell/facade/sdk_manager.h"

namespace shell {
namespace {

constexpr size_t kCapacity = 1600;
constexpr int kEstHours = -5;
constexpr const char* kDateTime = "{0:yyyy-MM-dd HH:mm:ss}";

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// Each line ends with a line feed.
class Report {
 public:
  Report() { _text.reserve(kCapacity); }
  void Line(std::string_view text = {}) { _text.append(text).append("\n"); }
  template <class... Args>
  void Value(std::string_view pattern, const Args&... values) {
    Line(base::Format(pattern, values...));
  }
  std::string Take() { return std::move(_text); }

 private:
  std::string _text;
};

}  // namespace

std::string SystemInformation::GetSystemInformation() {
  const engine::Player& player = engine::Player::Current();
  const engine::DeviceFacts& device = engine::Slot<engine::DeviceFacts>();
  const engine::Screen& screen = engine::Slot<engine::Screen>();
  const engine::World& world = engine::Slot<engine::World>();
  SDKManager& facade = SDKManager::Instance();
  const int quality = engine::Quality::level();
  Report report;

  report.Line("App Name:           slotshell");
  report.Value("App Version:        {0}", player.settings().app.version);
  report.Value("Bundle Nme:         {0}", AppConst::PackageAndroid);
  report.Value("Platform:           {0}", reflect::NameOf(device.platform));
  report.Value("Operating System:   {0}", device.operatingSystem);

  report.Line();
  report.Line("[Runtime]");
  report.Value("Curt Time:          {0}", base::Format(kDateTime, engine::Time::LocalNow()));
  report.Value("EST  Time:          {0}",
               base::Format(kDateTime, base::DateTime::Utc(player.clock().WallTime() + std::chrono::hours(kEstHours))));
  // Seconds as the engine's single-precision clocks would show them, not seventeen digits of a double.
  report.Value("Play Time:          {0}", static_cast<float>(engine::Time::realtimeSinceStartup()));
  report.Value("Level Play Time:    {0}", static_cast<float>(world.timeSinceSceneLoad()));
  report.Value("Current Level:      {0}", world.activeScene());
  report.Value("Quality Level:      {0} ({1})", engine::Quality::names().at(quality), quality);

  report.Line();
  report.Line("[System]");
  report.Value("UUID:               {0}", facade.GetUUID());
  report.Value("System Memory:      {0} MB", device.memoryMb);
  report.Value("Device Name:        {0}", device.name);
  report.Line("Device Type:        Handheld");
  report.Value("Device Model:       {0}", device.model);
  report.Value("Device UID:         {0}", device.id);
  report.Value("ADID:               {0}", facade.GetAdid());
  report.Value("IDFA:               {0}", facade.GetIdfa());
  report.Value("CPU Type:           {0}", device.processorType);
  report.Value("CPU Count:          {0}", device.processorCount);
  report.Line();
  // The desktop has no battery whose status is known, so the battery group is left out.

  report.Value("Debug:              {0}", kDevelopmentBuild);
  report.Value("System Language:    {0}", reflect::NameOf(device.language));
  report.Line("Install Mode:       Unknown");
  report.Line("Sandbox:            Unknown");

  report.Line();
  report.Line("[Display]");
  report.Value("Resolution:         {0}x{1}", screen.width, screen.height);
  report.Line("DPI:                ");
  report.Value("Fullscreen:         {0}", true);
  report.Line("Fullscreen Mode:    FullScreenWindow");
  report.Value("Orientation:        {0}", screen.height >= screen.width ? "Portrait" : "LandscapeLeft");

  report.Line();
  report.Line("[Graphics]");
  report.Line("Device Name:        software");
  report.Line("Device Vendor:      SDL");
  report.Line("Device Version:     SDL_RenderGeometry");
  report.Value("Graphics Memory:    {0} MB", 0);
  report.Value("Max Tex Size:       {0}", 16384);

  report.Line();
  report.Line("[Features]");
  report.Value("Location:           {0}", false);
  report.Value("Accelerometer:      {0}", false);
  report.Value("Gyroscope:          {0}", false);
  report.Value("Vibration:          {0}", device.supportsVibration);
  report.Value("Audio:              {0}", true);
  report.Line();
  return report.Take();
}

}  // namespace shell

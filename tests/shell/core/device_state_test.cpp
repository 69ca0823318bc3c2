#include <nlohmann/json.hpp>

#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "reflect/json.h"
#include "shell/core/device_info.h"
#include "shell/facade/sdk_manager.h"
#include "support/player_test_base.h"

namespace shell {
namespace {

using engine::Preferences;
using DeviceStateTest = support::PlayerTest;

constexpr std::string_view kNative = "com.halvane.tools.HalvaneAndroidNative";

TEST_F(DeviceStateTest, TheStoredVersionDecidesHowThisStartRelatesToTheLast) {
  struct Case {
    std::optional<std::string> stored;
    std::string app;
    InstallType type;
    std::optional<std::string> last;
  };
  const Case cases[] = {
      {std::nullopt, "2.0.0", InstallType::FirstLaunch, "2.0.0"},
      {"2.0.0", "2.0.0", InstallType::NormalLaunch, std::nullopt},
      {"1.5.0", "2.0.0", InstallType::UpgradeLaunch, "1.5.0"},
      {std::nullopt, "1.0.0", InstallType::NormalLaunch, std::nullopt},
  };
  for (const Case& c : cases) {
    Quit();
    std::filesystem::remove(folders.data / "preferences.json");
    settings.app.version = c.app;
    player();
    if (c.stored) Preferences::SetString("SP_APP_VERSION_CURT", *c.stored);
    CS_DeviceInfo::Instance();
    const auto& statics = CS_DeviceInfo::statics();
    EXPECT_EQ(statics.installType, c.type) << c.app;
    EXPECT_EQ(Preferences::GetInt("SP_APP_INSTALL_TYPE"), static_cast<int>(c.type));
    EXPECT_EQ(Preferences::HasKey("SP_APP_VERSION_LAST"), c.last.has_value());
    if (c.last) {
      EXPECT_EQ(Preferences::GetString("SP_APP_VERSION_LAST"), *c.last);
      EXPECT_EQ(Preferences::GetString("SP_APP_VERSION_CURT"), c.app);
    }
    EXPECT_EQ(statics.CurrentVersion, c.app);
  }
}

TEST_F(DeviceStateTest, OtherThreadsSeeTheLastValuesAndFetchNothing) {
  CS_DeviceInfo& device = CS_DeviceInfo::Instance();
  int64_t offThread = -1;
  std::string buildOffThread = "x";
  std::thread([&] {
    offThread = device.DiskTotal() + device.DiskFree() + device.MemoryUsed();
    buildOffThread = device.BuildNumber();
    EXPECT_FALSE(CS_DeviceInfo::IsMainThread());
    EXPECT_EQ(CS_DeviceInfo::GetRealtimeSinceStartupSafe(), "-1");
  }).join();
  EXPECT_EQ(offThread, 0);
  EXPECT_EQ(buildOffThread, "");
  lua().SetGlobal("native", kNative);
  lua().SetGlobal("plugin", "com.halvane.tools.MemoryInfoPlugin");
  Lua("expect({#calls(native, 'GetTotalSpace'), #calls(native, 'getInternalBuildNumber'), #calls(plugin, "
      "'getUsedMemory')}, {0, 0, 0})");

  EXPECT_GT(device.DiskTotal(), 0);
  EXPECT_EQ(device.DiskTotal(), device.DiskTotal());
  device.MemoryUsed();
  EXPECT_EQ(device.BuildNumber(), "17811");
  EXPECT_EQ(device.BuildNumber(), "17811");
  device.DiskFree();
  device.DiskFree();
  Lua("expect({#calls(native, 'GetTotalSpace'), #calls(native, 'GetLeftSpace'), #calls(native, "
      "'getInternalBuildNumber'), #calls(plugin, 'getUsedMemory')}, {1, 2, 1, 1})");

  std::thread([&] { offThread = device.DiskTotal(); }).join();
  EXPECT_EQ(offThread, device.DiskTotal());
  EXPECT_EQ(CS_DeviceInfo::GetRealtimeSinceStartupSafe(), "0");
  clock->Advance(12.5);
  EXPECT_EQ(CS_DeviceInfo::GetRealtimeSinceStartupSafe(), "12.5");
}

TEST_F(DeviceStateTest, TheDeviceIdIsKeptOnceTheAndroidSideGivesOne) {
  CS_DeviceInfo& device = CS_DeviceInfo::Instance();
  Lua("CS.Desktop.Device.FailNext('com.halvane.tools.HalvaneAndroidNative', 'getAndroidId')");
  EXPECT_EQ(device.UUID(), "");
  EXPECT_EQ(device.UUID(), engine::Slot<engine::DeviceFacts>().id);
  EXPECT_EQ(device.UUID(), engine::Slot<engine::DeviceFacts>().id);
  lua().SetGlobal("native", kNative);
  Lua("expect(#calls(native, 'getAndroidId'), 2)");
  TakeErrors();
  EXPECT_EQ(device.GetRealtimeMemInfo().substr(0, 11), R"({"totalKb":)");
}

TEST_F(DeviceStateTest, TheCloudFragmentEscapesWhatTheCollectorFragmentTakesAsItIs) {
  settings.device.model = "Pixel \"9\" \\ Pro";
  settings.device.memoryMb = 3072;
  settings.device.language = "fr";
  settings.app.version = "2.3.4";
  Restart();
  Preferences::SetString("Language", "DE");
  CS_DeviceInfo& device = CS_DeviceInfo::Instance();
  const std::string os = engine::Slot<engine::DeviceFacts>().operatingSystem;
  EXPECT_EQ(device.SplunkStaticInfo(), "platform=4,app_version=2.3.4,build_number=17811,dev=Pixel \"9\" \\ Pro,sys=" +
                                           os + ",memory=3072,language_sys=French,language=DE");
  const reflect::Json members = reflect::ParseJson("{" + device.BigQueryStaticInfo() + "}");
  EXPECT_EQ(members, reflect::Json::parse(R"({"platform":"4","app_version":"2.3.4","build_number":"17811",)"
                                          R"("dev":"Pixel \"9\" \\ Pro","sys":")" +
                                          os + R"(","memory":"3072","language_sys":"French","language":"DE"})"));
  EXPECT_EQ(members.begin().key(), "platform");
}

TEST_F(DeviceStateTest, TheAdvertisingIdComesFromTheFacadeOnceTheAttributionServiceRuns) {
  CS_DeviceInfo& device = CS_DeviceInfo::Instance();
  EXPECT_EQ(device.ADID(), "");
  Step();
  Lua("expect(calls('Attribution', 'GetAdid'), {})");

  SDKManager::statics()._isAdjustInitialized = true;
  EXPECT_EQ(device.ADID(), "");
  Step();
  const std::string adid = device.ADID();
  EXPECT_EQ(adid.size(), 32);
  EXPECT_EQ(SDKManager::Instance().GetAdid(), adid);
  Step();
  EXPECT_EQ(device.ADID(), adid);
  Lua("expect(#calls('Attribution', 'GetAdid'), 1)");
}

TEST_F(DeviceStateTest, ThePlayerIsRememberedAcrossStartsWithinTheSettersRules) {
  settings.texts = {{"DEFAULT_EMAIL", "player@example.invalid"}};
  Restart();
  Lua(R"(
    local user = CS.Pavex.CS_UserData.Instance
    expect({user.UserId, user.Nickname, user.Gender, user.Level, user.Country, user.Email, user.PlVip, user.IpV4Address},
           {"0000000", "none", 0, 1, "", "player@example.invalid", "pl-vip0", "0.0.0.0"})
    user.UserId = "0000000"; user.Nickname = ""; user.Gender = 2; user.Gender = -1; user.Level = 0; user.Email = ""
    assert(not CS.Engine.Preferences.HasKey("SP_IDENTIFIER") and not CS.Engine.Preferences.HasKey("SP_GENDER"))
    expect({user.Nickname, user.Gender, user.Level}, {"none", 0, 1})
    user.UserId = "42"; user.Nickname = "Ann"; user.Gender = 1; user.Level = 7; user.Country = "FR"
    user.Email = "ann@example.invalid"; user.PlVip = "pl-vip3"; user.IpV4Address = "10.0.0.1"
    user:Dispose())");
  Restart();
  Lua(R"(
    local user = CS.Pavex.CS_UserData.Instance
    expect({user.UserId, user.Nickname, user.Gender, user.Level, user.Country, user.Email, user.PlVip, user.IpV4Address},
           {"42", "Ann", 1, 7, "FR", "ann@example.invalid", "pl-vip3", "0.0.0.0"}))");
}

}  // namespace
}  // namespace shell

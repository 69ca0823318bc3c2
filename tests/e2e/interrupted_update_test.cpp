// An update of the sample game killed at varied moments: the next launch must end with exactly the server's content.
#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/format.h"
#include "support/served_sample.h"

namespace e2e {
namespace {

constexpr int kBundles = 16;
constexpr size_t kBundleBytes = 128 * 1024;

class InterruptedUpdateTest : public testing::Test, protected support::ServedSample {
 protected:
  // Bundles of noise, needed while loading; each version changes every one of them.
  void PutNoise(int version) {
    std::mt19937 noise(version);
    for (int bundle = 0; bundle < kBundles; ++bundle) {
      std::string bytes(kBundleBytes, '\0');
      for (char& byte : bytes) byte = static_cast<char>(noise());
      const std::string folder = base::Format("Content/Noise{0}", bundle);
      Put(folder + "/noise.bin", bytes);
      if (version == 1) AddBundle(base::Format("noise{0}.assetbundle", bundle), folder);
    }
  }
};

TEST_F(InterruptedUpdateTest, AKilledUpdateEndsWithExactlyTheServersContentAtTheNextLaunch) {
  PutNoise(1);
  Pack();
  Serve();
  ASSERT_TRUE(PlayUntil(kStarted));
  const base::Path before = folder / "before-the-update";
  std::filesystem::copy(Data(), before, std::filesystem::copy_options::recursive);

  PutNoise(2);
  Pack(false);
  const struct {
    std::string line;
    int times;
  } moments[] = {
      {"old app del persistent ab => ", 1},  // While the stale bundles go.
      {"Download Save InPackage AB=", 1},
      {"Download Save InPackage AB=", kBundles / 2},
      {"Download Save InPackage AB=", kBundles},  // All of them are in place; the game is yet to start.
  };
  for (const auto& [line, times] : moments) {
    SCOPED_TRACE(base::Format("killed after \"{0}\" {1} times", line, times));
    std::filesystem::remove_all(Data());
    std::filesystem::copy(before, Data(), std::filesystem::copy_options::recursive);
    {
      // At the game's pace, so that the kill meets the update a frame or so after the line.
      const std::unique_ptr<support::Process> player = Play(true);
      ASSERT_TRUE(player->WaitForOutput(line, times)) << player->Output();
      player->Signal(SIGKILL);
      EXPECT_EQ(player->Wait(), -SIGKILL);
    }
    ASSERT_TRUE(PlayUntil(kStarted, {{"login", "update="}}));
    EXPECT_EQ(InstalledBundles(), ServedForLoading());
    EXPECT_EQ(base::ReadFile(InstalledList()), base::ReadFile(Served("assetbundles_crc_v2.list")));
  }
}

}  // namespace
}  // namespace e2e

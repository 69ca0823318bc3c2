// A player whose store is the desktop's Aptoide billing adapter and whose telemetry reaches a loopback collector.
// Scripts find `sdk`, and `heard`, where the pay callback `pay` keeps what it is told as {code, sku, text}. No line of
// the log may show a purchase token.
#pragma once

#include <string>
#include <vector>

#include "shell/telemetry/telemetry_fixture.h"

namespace shell {

class StoreTest : public TelemetryTest {
 protected:
  static constexpr std::string_view kBilling = "com.appcoins.AppCoinsAdapter";
  static constexpr std::string_view kTokenPrefix = "catappult.inapp.purchase.";

  void TearDown() override {
    for (const std::string& line : Logged()) EXPECT_THAT(line, testing::Not(testing::HasSubstr(kTokenPrefix)));
    TelemetryTest::TearDown();
  }

  // Registers the products and starts the store with `pay`, for a new run too.
  void StartStore(std::string_view products = R"({"coins_1", "coins_2"})", bool waitForIt = true) {
    lua().SetGlobal("products", Lua("return " + std::string(products)));
    Lua(R"(
      sdk = CS.SDKManager.Instance
      heard = {}
      function pay(code, sku, text) heard[#heard + 1] = {code, sku, text} end
      sdk:AddProducts(products, 0)
      sdk:InitializeStoreIAP(pay))");
    if (waitForIt) {
      ASSERT_TRUE(StepUntil(R"(sdk:GetLocalizedPriceById(products[1]) ~= nil)"));
    }
  }

  // Runs frames until the pay callback has heard `count` times.
  [[nodiscard]] bool Heard(int count) { return StepUntil("#heard >= " + std::to_string(count)); }

  // The purchase records that reached the collector, each as its event id and its own text.
  std::vector<std::string> PurchaseRecords() const {
    std::vector<std::string> records;
    for (const reflect::Json& line : CollectorLines()) {
      if (line.at("sourcetype") != "purchase") continue;
      const std::string event = line.at("event");
      const size_t eid = event.find(',');
      const size_t text = event.find(',', eid + 1) + 1;
      records.push_back(event.substr(4, eid - 4) + " " + event.substr(text, event.find(",code=Nimb") - text));
    }
    return records;
  }

  [[nodiscard]] bool WaitForPurchaseRecords(size_t count) {
    return StepUntil([&] { return PurchaseRecords().size() >= count; });
  }
};

}  // namespace shell

/*
 * Plays a purchase across a restart of the app, with the billing service as the party that
 * remembers it. One run buys and ends without confirming; the next starts the store again, queries
 * what is pending, and confirms it. StartStore has to follow each Restart, because it sets up
 * `sdk`, `heard` and the products anew. The checks follow the payload and the token from the first
 * run to the consumption in the second.
 */
#include "store_fixture.h"

namespace shell {
namespace {

using PurchaseRestartTest = StoreTest;

// A purchase that was paid for is the player's whether or not the app lived to hear of it or to confirm it.
TEST_F(PurchaseRestartTest, AfterAKillTheNextRunsQueryDeliversTheReceiptAndOneConfirmationConsumesItOnce) {
  // The first pass kills the app before the pay callback has run, the second after it reported
  // success but before any confirmation. Both must recover in the same way.
  for (const bool heardBeforeTheKill : {false, true}) {
    SCOPED_TRACE(heardBeforeTheKill);
    StartStore();
    Lua(R"(sdk:Buy("coins_2", "order-1"))");
    if (heardBeforeTheKill) {
      ASSERT_TRUE(Heard(1));
      Lua("expect(heard[1][1], 0)");
    }
    // With the folder gone, the receipt delivered later cannot have come from anything the first
    // run saved there.
    std::filesystem::remove_all(folders.persistent());  // The shell may empty it.
    Restart();
    PumpTheQueue();

    StartStore();
    Lua(R"(sdk:Buy("coins_2", "order-2"))");
    ASSERT_TRUE(Heard(1));
    // The new run holds no open payment of its own, so the purchase gets as far as the billing
    // service and is refused there with code 7. `heard` is then emptied so that the queried
    // receipt becomes entry 1.
    Lua(R"(
      expect(heard[1][3], "FAIL:[ExistingPurchasePending] [[LaunchBillingResult] ErrorCode=7 Failed to make the purchase.] Product:'coins_2'")
      heard = {}
      sdk:QueryAllPendingPurchase())");
    ASSERT_TRUE(Heard(1));
    // The payload "order-1" proves that this is the first run's receipt and not the refused
    // order-2. The second confirmation finds the payment closed, so one token is sent, not two.
    Lua(R"(
      local code, sku, text = table.unpack(heard[1])
      expect({code, sku}, {0, "coins_2"})
      local receipt = require("pv_cjson").decode(text)
      expect(receipt.payload, "order-1")
      token = require("pv_cjson").decode(receipt.data).purchaseToken
      sdk:ConfirmPendingPurchase("coins_2")
      sdk:ConfirmPendingPurchase("coins_2")
      expect(calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), {{token}}))");
    // The consumption must have finished first, or the repeated one below would not find the
    // purchase gone.
    ASSERT_TRUE(StepUntil(
        [&] { return !Logged().empty() && Logged().back().find("Consumed the purchase") != std::string::npos; }));

    // Consuming every kept purchase again finds it gone; a new query finds nothing more.
    Lua(R"(
      sdk:ConfirmAllPendingPurchase()
      expect(calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), {{token}, {token}})
      sdk:QueryAllPendingPurchase())");
    // Waits until the query's raw message is the newest log line. An empty answer causes no
    // callback, so there is nothing in `heard` to wait for.
    ASSERT_TRUE(StepUntil([&] {
      return !Logged().empty() && Logged().back().find("raw message") != std::string::npos &&
             Logged().back().find("QueryPurchasesResult") != std::string::npos;
    }));
    EXPECT_THAT(Logged(engine::LogType::Warning),
                testing::Contains("[AptoideAdapter][OnMsgFromPlugin] Failed to consume the purchase."));
    Lua("expect(#heard, 1)");
    Restart();
    PumpTheQueue();
  }
}

// Consuming every pending purchase closes the payments that the query showed, so their products can be bought again.
TEST_F(PurchaseRestartTest, ConfirmingEveryPendingPurchaseLeavesTheirProductsFreeToBuy) {
  StartStore();
  // Different products are used because a second purchase of the same one would be refused while
  // the first is open.
  Lua(R"(sdk:Buy("coins_1", "order-1"); sdk:Buy("coins_2", "order-2"))");
  ASSERT_TRUE(Heard(2));
  Restart();
  PumpTheQueue();

  StartStore();
  Lua("sdk:QueryAllPendingPurchase()");
  ASSERT_TRUE(Heard(1));
  // Counts are taken first so that only the new calls matter: the two consumptions cover coins_2
  // as well, and the single confirmation after them adds none. `heard` staying empty right after
  // both purchases shows that neither was refused, as that refusal comes within Buy.
  Lua(R"(
    expect({heard[1][1], heard[1][2]}, {0, "coins_1"})
    local consume, pay = #calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), #calls("com.appcoins.AppCoinsAdapter", "ProductsStartPay")
    sdk:ConfirmAllPendingPurchase()
    sdk:ConfirmPendingPurchase("coins_1")
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), consume + 2)
    heard = {}
    sdk:Buy("coins_1", "order-3")
    sdk:Buy("coins_2", "order-4")
    expect(heard, {})
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartPay"), pay + 2))");
  ASSERT_TRUE(Heard(2));
  Lua(R"(
    for i, order in ipairs({"order-3", "order-4"}) do
      expect({heard[i][1], require("pv_cjson").decode(heard[i][3]).payload}, {0, order})
    end)");
  EXPECT_THAT(Logged(engine::LogType::Warning),
              testing::Contains("[Purchasing] No open payment of coins_1 to confirm"));
}

}  // namespace
}  // namespace shell

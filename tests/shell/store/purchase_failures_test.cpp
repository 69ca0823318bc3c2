/*
 * Drives the Lua purchase interface through refused payments, a second purchase of an open
 * product, a store whose start fails, and a start repeated before the products arrive. A test arms
 * the desktop device with a fault or simply withholds frames, then steps until the pay callback
 * has filled `heard`. It then compares those entries with the adapter calls, the warnings and the
 * records at the collector. The fault has to be armed before the call it is meant for, and many
 * checks run in the same script as the purchase to prove that the answer came without a frame.
 */
#include "store_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using PurchaseFailuresTest = StoreTest;

TEST_F(PurchaseFailuresTest, CancelledFailedAndUnreachablePaymentsReachLuaWithTheStoresReason) {
  StartStore();
  struct Case {
    std::string_view prepare;
    std::string_view text;
  };
  // The code reaches Lua by two roads: 1 comes back as a pay result, while 6 and the lost
  // connection (2) are refused at launch. The disconnection stands last because it stays in force
  // until BillingConnected(true) after the loop.
  const Case cases[] = {
      {R"(CS.Desktop.Device.FailNext("com.appcoins.AppCoinsAdapter", "ProductsStartPay", 1))",
       "FAIL:[UserCancelled] [[ProductsPayResult] ErrorCode=1 Failed to make the purchase.] Product:'coins_1'"},
      {R"(CS.Desktop.Device.FailNext("com.appcoins.AppCoinsAdapter", "ProductsStartPay", 6))",
       "FAIL:[Unknown] [[LaunchBillingResult] ErrorCode=6 Failed to make the purchase.] Product:'coins_1'"},
      {R"(CS.Desktop.Device.BillingConnected(false))",
       "FAIL:[PurchasingUnavailable] [[LaunchBillingResult] ErrorCode=2 Failed to make the purchase.] "
       "Product:'coins_1'"},
  };
  for (const Case& failure : cases) {
    Lua(failure.prepare);
    Step();
    // Emptying `heard` for each case makes entry 1 belong to this case, not to the one before.
    Lua("heard = {}; sdk:Buy('coins_1', 'p')");
    ASSERT_TRUE(Heard(1)) << failure.text;
    // The extra frames give a duplicate report time to arrive, since the comparison below covers
    // the whole list.
    Step(3);
    // The text holds single quotes around the product, so it goes in as a global rather than
    // inside a quoted Lua literal.
    lua().SetGlobal("text", failure.text);
    Lua("expect(heard, {{1, '', text}})");
  }
  EXPECT_THAT(Logged(engine::LogType::Warning),
              testing::Contains("[AptoideAdapter][OnMsgFromPlugin] MSG_CONNECTION_LOST"));

  // A failed payment leaves the product free to buy again.
  Lua("CS.Desktop.Device.BillingConnected(true)");
  Step();
  Lua("heard = {}; sdk:Buy('coins_1', 'p')");
  ASSERT_TRUE(Heard(1));
  Lua("expect(heard[1][1], 0)");
}

TEST_F(PurchaseFailuresTest, ASecondPurchaseOfAProductWhileTheFirstIsOpenFailsAtOnce) {
  StartStore();
  // No frame runs between the calls and the check, so the refusal of "b" must come from inside
  // Buy, ahead of the answer to "a".
  Lua(R"(
    sdk:Buy("coins_1", "a")
    sdk:Buy("coins_1", "b")
    expect(heard, {{1, "", "FAIL:[ExistingPurchasePending] [An earlier purchase of coins_1 is still open] Product:'coins_1'"}}))");
  ASSERT_TRUE(Heard(2));
  // A successful payment still counts as open until it is confirmed, which is why "c" is refused
  // after "a" succeeded. The refused purchases do not reach the adapter: the two ProductsStartPay
  // calls are "a" and "d".
  Lua(R"(
    expect(heard[2][1], 0)
    sdk:Buy("coins_1", "c")
    expect(heard[3][3], "FAIL:[ExistingPurchasePending] [An earlier purchase of coins_1 is still open] Product:'coins_1'")
    sdk:Buy("coins_2", "d")
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartPay"), 2))");
  ASSERT_TRUE(Heard(4));
  // Entry 4 is the answer to "d", after b refused, a paid and c refused. Confirming coins_1 frees
  // it at once, so "e" makes the third payment call without waiting for a frame.
  Lua(R"(
    expect({heard[4][1], heard[4][2]}, {0, "coins_2"})
    sdk:ConfirmPendingPurchase("coins_1")
    sdk:Buy("coins_1", "e")
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartPay"), 3))");
}

TEST_F(PurchaseFailuresTest, AFailedStartKeepsBuyingOffUntilTheStoreStartsAgain) {
  Lua(R"(
    sdk = CS.SDKManager.Instance
    heard = {}
    sdk:InitializeStoreIAP(function(...) heard[#heard + 1] = {...} end)
    sdk:Buy("coins_1", "p")
    expect(heard, {}))");
  EXPECT_TRUE(Eval<reflect::Value>("calls('com.appcoins.AppCoinsAdapter', 'Initialize')[1]").IsNil())
      << "without products nothing starts, and the callback is not kept";

  // Armed before the start because Initialize is called during it. The start must not be waited
  // for, as the prices it waits for do not arrive.
  Lua(R"(CS.Desktop.Device.FailNext("com.appcoins.AppCoinsAdapter", "Initialize", 3))");
  StartStore(R"({"coins_1"})", false);
  ASSERT_TRUE(WaitForPurchaseRecords(1));
  EXPECT_THAT(PurchaseRecords(), ElementsAre("1111 pay_msg=error:PurchasingUnavailable message:InitialResult - False"));
  // After a failed start a price number reads -1 and the currency still reads USD. Buy answers at
  // once with the reason the start failed, and confirming or querying leaves the adapter alone.
  // The last call starts the store again with the products registered earlier.
  Lua(R"(
    expect({sdk:GetLocalizedPriceNumById("coins_1"), sdk:GetIsoCurrencyCodeById("coins_1")}, {-1, "USD"})
    sdk:Buy("coins_1", "p")
    expect(heard, {{1, "coins_1", "Buy FAIL. Not initialized. error:PurchasingUnavailable message:InitialResult - False"}})
    sdk:ConfirmPendingPurchase("coins_1"); sdk:QueryAllPendingPurchase(); sdk:ConfirmAllPendingPurchase()
    expect(#calls("com.appcoins.AppCoinsAdapter", "QueryPurchases"), 0)
    sdk:InitializeStoreIAP(pay))");
  ASSERT_TRUE(StepUntil("sdk:GetLocalizedPriceById('coins_1') == '$0.99'"));
  Lua(R"(
    sdk:Buy("gems", "p")
    expect(heard[2], {1, "gems", "Buy FAIL. Not purchasing product, either is not found or is not available for purchase"}))");
  // The first record is still the failed start's 1111, so the successful second start adds its
  // 1000 as number two.
  ASSERT_TRUE(WaitForPurchaseRecords(2));
  EXPECT_EQ(PurchaseRecords().back(), "1000 ");
}

// The billing service answers "InitialResult" before the products; a start in between takes over the first one.
TEST_F(PurchaseFailuresTest, AStoreStartedAgainBeforeItsProductsArriveIsStartedByThem) {
  StartStore(R"({"coins_1"})", false);
  // Stops between the two answers: the adapter is initialized while the price is still nil.
  ASSERT_TRUE(StepUntil("CS.Pavex.AptoidePurchaseAdapter.Instance.isInitialized"));
  Lua(R"(
    expect(sdk:GetLocalizedPriceById("coins_1"), nil)
    sdk:InitializeStoreIAP(pay)
    expect(#calls("com.appcoins.AppCoinsAdapter", "Initialize"), 1))");
  EXPECT_THAT(Logged(engine::LogType::Warning),
              testing::Contains("[AptoideAdapter] InitializeAppCoinsAdapter Failed: Re-initialization"));
  ASSERT_TRUE(StepUntil("sdk:GetLocalizedPriceById('coins_1') == '$0.99'"));
  Lua(R"(sdk:Buy("coins_1", "p"))");
  ASSERT_TRUE(Heard(1));
  Lua("expect({heard[1][1], heard[1][2]}, {0, 'coins_1'})");
  // Two start requests leave a single 1000 record, because the products' arrival completes one
  // start.
  ASSERT_TRUE(WaitForPurchaseRecords(3));
  EXPECT_THAT(PurchaseRecords(), ElementsAre("1000 ", "1001 product=coins_1", testing::StartsWith("1002 ")));
}

}  // namespace
}  // namespace shell

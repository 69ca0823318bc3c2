/*
 * Follows one payment from the start of the store to its consumption, once with a normal pay
 * callback and once with one that raises an error. Buying brings a receipt to Lua and records to
 * the collector, but the purchase is consumed only when the script confirms it. The second test
 * shows that these steps do not depend on the callback returning normally.
 */
#include "store_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using PurchaseRoadTest = StoreTest;

TEST_F(PurchaseRoadTest, APaymentReachesLuaAsAReceiptAndIsConsumedOnlyOnceConfirmed) {
  StartStore();
  // The registered products reach the adapter as one string joined by semicolons. For a product
  // that is not registered the texts and the info are nil, but the price number is -1.
  Lua(R"(
    expect(calls("com.appcoins.AppCoinsAdapter", "Initialize"),
           {{"AptoidePurchaseAdapter", "", "coins_1;coins_2", "", false}})
    expect({sdk:GetLocalizedPriceById("coins_1"), sdk:GetLocalizedPriceNumById("coins_1"), sdk:GetIsoCurrencyCodeById("coins_2")},
           {"$0.99", 0.99, "USD"})
    expect(sdk:GetLocalizedProductInfoById("coins_2").localizedTitle, "Desktop coins_2")
    expect({sdk:GetLocalizedPriceById("gems"), sdk:GetLocalizedPriceNumById("gems"), sdk:GetIsoCurrencyCodeById("gems"),
            sdk:GetLocalizedProductInfoById("gems")}, {nil, -1, nil, nil})
    sdk:Buy("coins_1", "order-7"))");
  ASSERT_TRUE(Heard(1));
  // The receipt is JSON inside JSON: `data` is a string that has to be decoded again. The pattern
  // also fixes the order of the keys, which decoding would lose; "%-" stands for a plain hyphen in
  // a Lua pattern.
  Lua(R"(
    local code, sku, text = table.unpack(heard[1])
    expect({code, sku}, {0, "coins_1"})
    receipt = require("pv_cjson").decode(text)
    expect({receipt.platform, receipt.signature, receipt.payload, receipt.ver}, {"aptoide", "null", "order-7", 2})
    assert(text:find('^{"platform":"aptoide","signature":"null","payload":"order%-7","data":".*","ver":2}$'), text)
    original = require("pv_cjson").decode(receipt.data)
    expect({original.productId, original.purchaseState, original.developerPayload}, {"coins_1", 0, "order-7"})
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), 0))");
  ASSERT_TRUE(WaitForPurchaseRecords(3));
  const std::string oid = Eval<std::string>("original.orderId");
  EXPECT_THAT(PurchaseRecords(), ElementsAre("1000 ", "1001 product=coins_1",
                                             "1002 product=coins_1,oid=" + oid +
                                                 ",state=0,pay_load=" + Eval<std::string>("receipt.data")));

  // Ten idle frames would expose a consumption that was started without a confirmation.
  Step(10);
  Lua(R"(
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), 0)
    sdk:ConfirmPendingPurchase("coins_1")
    sdk:ConfirmPendingPurchase("coins_1")
    expect(calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), {{original.purchaseToken}}))");
  // Consumption is answered in later frames, and the service must have let go of coins_1 before it
  // is bought again.
  ASSERT_TRUE(StepUntil(
      [&] { return !Logged().empty() && Logged().back().find("Consumed the purchase") != std::string::npos; }));
  EXPECT_EQ(PurchaseRecords().size(), 3) << "confirming sends no record";
  Lua(R"(
    sdk:Buy("coins_1", "order-8")
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartPay"), 2))");
}

TEST_F(PurchaseRoadTest, AFailingPayCallbackStillLetsThePaymentsRecordGoAndLeavesThePaymentOpen) {
  // StartStore's callback cannot be used, as this one has to fail. It stores its arguments before
  // raising the error, so Heard still sees the call.
  Lua(R"(
    sdk = CS.SDKManager.Instance
    heard = {}
    sdk:AddProducts({"coins_1"}, 0)
    sdk:InitializeStoreIAP(function(code, sku, text)
      heard[#heard + 1] = {code, sku, text}
      error("the game could not credit " .. sku)
    end))");
  ASSERT_TRUE(StepUntil("sdk:GetLocalizedPriceById('coins_1') ~= nil"));
  Lua(R"(sdk:Buy("coins_1", "order-1"))");
  ASSERT_TRUE(Heard(1));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("the game could not credit coins_1")));
  // The 1002 record must arrive although the callback for the same payment raised an error.
  ASSERT_TRUE(WaitForPurchaseRecords(3));
  EXPECT_THAT(PurchaseRecords(),
              ElementsAre("1000 ", "1001 product=coins_1", testing::StartsWith("1002 product=coins_1,oid=DESKTOP.")));
  // The error did not close the payment, so the game can still confirm it, and that sends the one
  // consumption.
  Lua(R"(
    sdk:ConfirmPendingPurchase("coins_1")
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), 1))");
}

}  // namespace
}  // namespace shell

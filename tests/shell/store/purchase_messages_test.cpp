/*
 * Feeds hand-written JSON into the adapter's message entry point, in place of answers from the
 * billing service, to pin down how it reads them. The store is first started normally, so a
 * message meets registered products and a working pay callback. `send` only posts the messages;
 * the tests step frames before looking at `heard`, the log, the prices or the collector's records.
 */
#include "store_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using PurchaseMessagesTest = StoreTest;

// Sends each message to the adapter as the Android side would.
constexpr std::string_view kSend = R"(
  function send(...)
    for _, message in ipairs({...}) do CS.Desktop.Device.Send("AptoidePurchaseAdapter", "OnMsgFromPlugin", message) end
  end)";

TEST_F(PurchaseMessagesTest, MalformedAndUnknownMessagesAreOnlyLogged) {
  StartStore();
  Lua(kSend);
  Lua(R"(CS.Desktop.Device.Send("AptoidePurchaseAdapter", "OnMsgFromPlugin", nil))");
  Lua(R"(send("not json", '{"msg":"ProductsPayResult","succeed":"yes"}', '[1,2]',
              '{"msg":"Hello","succeed":true}', '{"msg":"Hello"}', '{"msg":"ProductsGetResult","succeed":true}',
              '{"msg":"ProductsPayResult","succeed":true,"purchases":{"sku":"coins_1"}}'))");
  Step(2);
  Lua("expect(heard, {})");
  const auto logged = Logged();
  const auto raw = std::ranges::count_if(
      logged, [](const std::string& line) { return line.find("1 - raw message = ") != std::string::npos; });
  // The nil message and the seven passed to `send` make 8, so even unreadable input gets its raw
  // line before it is dropped.
  EXPECT_EQ(raw, 2 + 8) << "the start's two answers and each of these";
  EXPECT_THAT(logged,
              testing::Contains("[AptoideAdapter][OnMsgFromPlugin] 3 - No 'msg' match. msg=[Hello] state=[True] "));
  // A message without "succeed" is read as a failed one, hence False here.
  EXPECT_THAT(logged,
              testing::Contains("[AptoideAdapter][OnMsgFromPlugin] 3 - No 'msg' match. msg=[Hello] state=[False] "));
  // The ProductsGetResult without a product list must not wipe the prices learned at the start.
  Lua("expect(sdk:GetLocalizedPriceById('coins_1'), '$0.99')");
}

TEST_F(PurchaseMessagesTest, APaymentOfAnUnknownProductOrAFailureWithoutOneLeavesThePurchaseUnconsumed) {
  StartStore();
  Lua(kSend);
  Lua(R"(send('{"msg":"ProductsPayResult","succeed":true,"purchases":[{"sku":"gems_9","token":"t-gems","purchaseState":0}]}',
              '{"msg":"ProductsPayResult","succeed":false,"responseCode":4}'))");
  Step(2);
  // The paid but unregistered gems_9 causes no callback; the one entry is the failure with code 4.
  // That message carries no product, so its text borrows gems_9 from the payment before it.
  // Confirming an unknown product consumes nothing. Overwriting _lastSku changes the product named
  // by the next failure, which shows where the name is kept.
  Lua(R"(
    expect(heard, {{1, "", "FAIL:[ExistingPurchasePending] [[ProductsPayResult] ErrorCode=4 Failed to make the purchase.] Product:'gems_9'"}})
    sdk:ConfirmPendingPurchase("gems_9")
    sdk:ConfirmPendingPurchase("")
    expect(#calls("com.appcoins.AppCoinsAdapter", "ProductsStartConsume"), 0)
    CS.Pavex.AptoidePurchaseAdapter.Instance._lastSku = ""
    send('{"msg":"LaunchBillingResult","succeed":false,"responseCode":9}'))");
  Step();
  Lua(R"(expect(heard[2], {1, "", "FAIL:[Unknown] [[LaunchBillingResult] ErrorCode=9 Failed to make the purchase.] Product:''"}))");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::EndsWith(" -- [Purchase] ProcessPurchase: FAIL. Unrecognized product: gems_9")));
  ASSERT_TRUE(WaitForPurchaseRecords(3));
  // An unrecognized product is recorded as 1001 and then 1003, where a recognized one would end
  // with 1002.
  EXPECT_THAT(PurchaseRecords(),
              ElementsAre("1000 ", "1001 product=gems_9", "1003 product=gems_9,pay_msg=Unrecognized Product"));
}

TEST_F(PurchaseMessagesTest, PricesInMicroUnitsBecomeDecimalPricesWithoutWrapping) {
  StartStore(R"({"idr_49k", "usd_099", "coins_1"})");
  Lua(kSend);
  // Prices are divided by 1,000,000: 49000000000 becomes 49000 and 990000 becomes 0.99. The first
  // amount is above 4294967295, so it would wrap in 32 bits. The fiat amount is larger still and
  // must not replace the price.
  Lua(R"(send('{"msg":"ProductsGetResult","succeed":true,"products":[' ..
              '{"sku":"idr_49k","price":"Rp 49.000","title":"Chest","description":"Big","priceCurrencyCode":"IDR","priceAmountMicros":49000000000},' ..
              '{"sku":"usd_099","price":"$0.99","priceCurrencyCode":"USD","priceAmountMicros":990000,"fiatPriceAmountMicros":9000000000000}]}'))");
  // The start already gave this product a price, so the wait looks at the currency, which tells
  // the new answer from the first.
  ASSERT_TRUE(StepUntil("sdk:GetIsoCurrencyCodeById('idr_49k') == 'IDR'"));
  // coins_1 is absent from the second answer and keeps its price, so an answer updates the
  // products it lists and leaves the others alone.
  Lua(R"(
    expect({sdk:GetLocalizedPriceById("idr_49k"), sdk:GetLocalizedPriceNumById("idr_49k"), sdk:GetLocalizedPriceNumById("usd_099")},
           {"Rp 49.000", 49000, 0.99})
    local info = sdk:GetLocalizedProductInfoById("idr_49k")
    expect({info.localizedPriceString, info.localizedTitle, info.localizedDescription, info.isoCurrencyCode, info.localizedPrice},
           {"Rp 49.000", "Chest", "Big", "IDR", 49000})
    expect(sdk:GetLocalizedPriceById("coins_1"), "$0.99"))");
}

TEST_F(PurchaseMessagesTest, OnlyTheFirstPurchaseOfAPayAnswerIsReportedAndAStateOtherThanZeroFails) {
  StartStore();
  Lua(kSend);
  // The first answer lists coins_2 with state 1 and then coins_1 with state 0. The second has a
  // lone coins_1 with no state, order or original JSON.
  Lua(R"(
    local function purchase(sku, state, order)
      return ('{"sku":"%s","token":"tok-%s","orderId":"%s","purchaseState":%d,"originalJson":"{}"}'):format(sku, order, order, state)
    end
    send('{"msg":"ProductsPayResult","succeed":true,"purchases":[' .. purchase("coins_2", 1, "o-1") .. ',' .. purchase("coins_1", 0, "o-2") .. ']}',
         '{"msg":"ProductsPayResult","succeed":true,"purchases":[{"sku":"coins_1","token":"tok-x"}], "purchaseToken":"x"}'))");
  Step(2);
  // The first answer yields one failure, for coins_2, and its coins_1 is passed over. Entry 2
  // therefore belongs to the second answer, where the absent state counts as 0, a success.
  Lua(R"(
    expect(heard[1], {1, "coins_2", "Purchase FAIL [o-1] purchaseState=1"})
    expect(CS.Pavex.AptoidePurchaseAdapter.Instance._lastSku, "coins_1")
    expect(heard[2][1], 0))");
  ASSERT_TRUE(WaitForPurchaseRecords(5));
  // Five records in total show that the skipped purchase left none. Fields absent from the second
  // message are recorded as an empty oid, state 0 and an empty pay_load.
  EXPECT_THAT(PurchaseRecords(),
              ElementsAre("1000 ", "1001 product=coins_2", "1002 product=coins_2,oid=o-1,state=1,pay_load={}",
                          "1001 product=coins_1", "1002 product=coins_1,oid=,state=0,pay_load="));
}

}  // namespace
}  // namespace shell

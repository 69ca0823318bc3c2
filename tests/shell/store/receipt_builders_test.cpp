/*
 * Checks how each store's receipt is turned into a result code, a product, a text for Lua and an
 * optional record text. The first test sends payloads through the purchasing package with a
 * scripted store, so the builders get the receipt in the package's own wrapping. It then calls
 * each builder directly and compares the four parts. The second test runs a whole purchase with
 * the platform set to the editor, where the Apple form is chosen.
 */
#include "shell/store/receipt_builders.h"

#include <nlohmann/json.hpp>

#include "engine/system/device.h"
#include "platform/purchasing_fixture.h"
#include "store_fixture.h"

namespace shell {
namespace {

using namespace platform::purchasing;

// The builders that Android does not use, fed with what the package makes of a store's receipt.
TEST(ReceiptBuildersTest, EachStoresReceiptBecomesItsJsonForLuaAndItsRecordText) {
  support::Sandbox sandbox;
  sandbox.player();
  auto module = std::make_shared<ScriptedModule>();
  auto listener = std::make_shared<RecordingListener>();
  Initialize(listener, Configuration({module}).AddProduct("gold", ProductType::Consumable));
  module->store->Offer({"gold"});

  using Builder = ReceiptOutcome (*)(const std::string&, const reflect::Json&);
  // The Aptoide builder takes one more argument, the last product, which it names in its failures.
  // A lambda without captures converts to the plain function pointer the table holds.
  const auto aptoide = [](const std::string& id, const reflect::Json& receipt) {
    return AptoideReceipt("last", id, receipt);
  };
  const std::string playJson = R"({"orderId":"GPA.1","purchaseState":0,"purchaseTime":1700})";
  const std::string pendingJson = R"({"orderId":"GPA.2","purchaseState":4})";
  struct Case {
    Builder builder;
    reflect::Json payload;
    ReceiptOutcome expected;
  };
  // A Google order in state 0 gives pay_load "purchase_state=0&purchase_time=1700&", one
  // "key=value&" for each field present, while state 4 fails as pending with no product.
  // Unreadable Google JSON still succeeds, with an empty oid and state 0, and a missing signature
  // is left out. An Amazon payload that is no object shrinks to the productId. For Aptoide a
  // missing state fails without a record; the string "2" and the number 5 are accepted as state
  // and order.
  const Case cases[] = {
      {&GooglePlayReceipt,
       {{"json", playJson}, {"signature", "sig"}},
       {0, "gold",
        reflect::JsonText(
            {{"platform", "android"}, {"data", playJson}, {"signature", "sig"}, {"transaction_id", "tx"}}),
        "product=gold,oid=GPA.1,purchase_state=0,pay_load=purchase_state=0&purchase_time=1700&"}},
      {&GooglePlayReceipt,
       {{"json", pendingJson}},
       {1, "", "ProcessPurchase: FAIL. Pending Purchasing: GPA.2",
        "product=gold,oid=GPA.2,purchase_state=4,pay_load=purchase_state=4&"}},
      {&GooglePlayReceipt,
       {{"json", "not json"}},
       {0, "gold", R"({"platform":"android","data":"not json","transaction_id":"tx"})",
        "product=gold,oid=,purchase_state=0,pay_load="}},
      {&AmazonReceipt,
       {{"receiptId", "r-1"}, {"userId", "u-1"}},
       {0, "gold",
        R"({"data":{"receiptId":"r-1","userId":"u-1","productId":"gold"},"signature":"null","platform":"amazon"})",
        "product=gold"}},
      {&AmazonReceipt,
       "not an object",
       {0, "gold", R"({"data":{"productId":"gold"},"signature":"null","platform":"amazon"})", "product=gold"}},
      {&AppleReceipt,
       "apple receipt",
       {0, "gold", R"({"platform":"ios","identifier":"gold","transaction_id":"tx","receipt":"\"apple receipt\""})",
        "product=gold,oid=tx"}},
      {aptoide, {{"orderId", "o"}}, {1, "last", "Purchase FAIL 'purchaseState' not exist", std::nullopt}},
      {aptoide,
       {{"purchaseState", "2"}, {"orderId", 5}},
       {1, "last", "Purchase FAIL [5] purchaseState=2", "product=gold,oid=5,state=2,pay_load="}},
  };
  for (const Case& test : cases) {
    // A string payload is dumped with its quotes, as a JSON value, which is why the Apple case
    // expects "\"apple receipt\"" with the quotes inside.
    const std::string payload = test.payload.is_string() ? test.payload.dump() : reflect::JsonText(test.payload);
    module->store->callback->OnPurchaseSucceeded("gold", payload, "tx");
    const std::string& told = listener->told.back();
    // The listener's line has words before the receipt, so parsing begins at the first brace.
    const ReceiptOutcome outcome = test.builder("gold", reflect::ParseJson(told.substr(told.find('{'))));
    SCOPED_TRACE(payload);
    EXPECT_EQ(outcome.code, test.expected.code);
    EXPECT_EQ(outcome.sku, test.expected.sku);
    EXPECT_EQ(outcome.text, test.expected.text);
    // The record text is optional, and this comparison tells "no record" apart from an empty one.
    EXPECT_EQ(outcome.telemetry, test.expected.telemetry);
  }
}

using AppleReceiptTest = StoreTest;

TEST_F(AppleReceiptTest, OnApplesSystemsAndInTheEditorThePurchaserBuildsTheAppleReceipt) {
  // Set before the store starts, so that the start and the purchase both see the editor.
  engine::Slot<engine::DeviceFacts>().platform = engine::Platform::Editor;
  StartStore();
  Lua(R"(sdk:Buy("coins_1", "order-7"))");
  ASSERT_TRUE(Heard(1));
  // The inner receipt is JSON text too; decoding it reaches the payload given to Buy.
  Lua(R"(
    local code, sku, text = table.unpack(heard[1])
    expect({code, sku}, {0, "coins_1"})
    receipt = require("pv_cjson").decode(text)
    expect({receipt.platform, receipt.identifier, require("pv_cjson").decode(receipt.receipt).developerPayload},
           {"ios", "coins_1", "order-7"}))");
  ASSERT_TRUE(WaitForPurchaseRecords(3));
  // The Apple record takes its oid from the transaction id and has no state or pay_load, unlike
  // the Aptoide one.
  EXPECT_EQ(PurchaseRecords().back(), "1002 product=coins_1,oid=" + Eval<std::string>("receipt.transaction_id"));
}

}  // namespace
}  // namespace shell

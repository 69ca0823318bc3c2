/*
 * Runs the Samsung module inside the purchasing package, with the desktop's fragment answering its
 * calls. The fixture starts the package with two products and waits for its controller; purchases
 * then go through the controller, and the listener keeps each report as a line in `told`. Pay cuts
 * the receipt out of the newest line and remembers its id, which the tests match against the
 * fragment's consume calls. The last test skips the purchases and sends the module raw answers.
 */
#include <nlohmann/json.hpp>

#include "platform/purchasing_fixture.h"
#include "shell/store/ihalvane_purchase.h"
#include "shell/store/receipt_builders.h"
#include "shell/store/samsung_store.h"

namespace shell {
namespace {

using namespace platform::purchasing;
using testing::HasSubstr;

// The Samsung module configured in the package in place of the Aptoide one, against the desktop's fragment.
class SamsungModuleTest : public support::PlayerTest {
 protected:
  static constexpr std::string_view kFragment = "com.samsung.android.sdk.iap.lib.activity.SamsungIAPFragment";

  // The controller is null until the package reports that it has started, and the tests use it
  // right away, so the setup waits for it.
  void SetUp() override {
    PlayerTest::SetUp();
    Configuration configuration({SamsungPurchasingModule::Instance()});
    configuration.AddProduct("gold", ProductType::Consumable).AddProduct("silver", ProductType::Consumable);
    Initialize(listener, configuration);
    ASSERT_TRUE(StepUntil([&] { return listener->controller != nullptr; }));
    lua().SetGlobal("fragment", kFragment);
  }

  // Holds for every test of this class: no log line may show a signature or the id of a purchase
  // made through Pay. The log is read before the base class tears the player down.
  void TearDown() override {
    for (const std::string& line : Logged()) {
      EXPECT_THAT(line, testing::Not(HasSubstr("udp-signature-")));
      for (const std::string& id : purchaseIds) EXPECT_THAT(line, testing::Not(HasSubstr(id)));
    }
    PlayerTest::TearDown();
  }

  // The id must be one of the products configured in SetUp, as the result of the lookup is
  // dereferenced unchecked.
  Product& product(const std::string& id) const { return *listener->controller->products().WithID(id); }

  // Buys and waits for the payment; answers the package's receipt.
  reflect::Json Pay(const std::string& id, const std::string& payload) {
    // Counted before the purchase starts, so that a report arriving within the call itself is not
    // missed.
    const size_t before = listener->told.size();
    listener->controller->InitiatePurchase(product(id), payload);
    EXPECT_TRUE(StepUntil([&] { return listener->told.size() > before; }));
    const std::string& told = listener->told.back();
    EXPECT_THAT(told, testing::StartsWith("ProcessPurchase " + id + " "));
    reflect::Json receipt = reflect::ParseJson(told.substr(told.find('{')));
    // TransactionID is the Samsung purchase id. Keeping it in order of payment lets tests refer to
    // purchases by index and lets TearDown search the log for it.
    purchaseIds.push_back(receipt.at("TransactionID"));
    return receipt;
  }

  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  std::vector<std::string> purchaseIds;
};

TEST_F(SamsungModuleTest, APaymentBecomesASamsungReceiptAndIsConsumedByItsPurchaseId) {
  // Products go to this fragment joined by commas, and the owned items are requested during the
  // start as well.
  Lua(R"(
    expect(calls(fragment, "init"), {{"SamsungPurchaseAdapter"}})
    expect(calls(fragment, "setOperationMode"), {{"OPERATION_MODE_PRODUCTION"}})
    expect(calls(fragment, "getProductDetails"), {{"gold,silver"}})
    expect(calls(fragment, "getOwnedList"), {{"item"}}))");
  EXPECT_EQ(product("gold").metadata->localizedPrice, 0.99);
  EXPECT_EQ(product("gold").metadata->localizedPriceString, "$0.99");

  const reflect::Json receipt = Pay("gold", "dev-1");
  EXPECT_EQ(receipt.at("Store"), "Samsung");
  Lua(R"(expect(calls(fragment, "startPayment"), {{"gold", "", ""}}))");
  const ReceiptOutcome outcome = SamsungReceipt("gold", receipt);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.telemetry, std::nullopt);
  const reflect::Json given = reflect::ParseJson(outcome.text);
  // The text must open with "platform". Sorted keys would put "data" first, so this also shows
  // that the order of writing is kept.
  EXPECT_EQ(given.begin().key(), "platform");
  EXPECT_EQ(given.at("platform"), "samsung");
  EXPECT_EQ(given.at("signature"), "null");
  EXPECT_EQ(given.at("payload"), "dev-1") << "the pass-through comes from the payment's own payload";
  // As with the other stores, `data` is JSON text within JSON and has to be parsed on its own.
  const reflect::Json data = reflect::ParseJson(given.at("data").get<std::string>());
  EXPECT_EQ(data.at("productId"), "gold");
  EXPECT_EQ(data.at("mPurchaseId"), receipt.at("TransactionID"));
  EXPECT_EQ(data.at("mOrderId"), "S1");

  listener->controller->ConfirmPendingPurchase(product("gold"));
  // The id is handed to Lua as a global so that the script can compare it with the argument of the
  // consume call.
  lua().SetGlobal("purchaseId", receipt.at("TransactionID").get<std::string>());
  Lua(R"(expect(calls(fragment, "consumePurchasedItems"), {{purchaseId}}))");
  // Waits for the end of the consumption before gold is bought again below.
  ASSERT_TRUE(StepUntil(
      [&] { return std::ranges::count(Logged(), "[Samsung] IAP : Consume the purchase successfully.") == 1; }));

  Lua(R"(CS.Desktop.Device.FailNext(fragment, "startPayment", 1))");
  listener->controller->InitiatePurchase(product("gold"), "dev-2");
  // The newest line is still the first payment's ProcessPurchase, so this cannot be satisfied
  // before the failure arrives.
  ASSERT_TRUE(StepUntil([&] { return listener->told.back().starts_with("OnPurchaseFailed"); }));
  EXPECT_EQ(listener->told.back(),
            "OnPurchaseFailed gold UserCancelled [Desktop payment error 1] ErrorCode=1 Failed to make the purchase.");
}

TEST_F(SamsungModuleTest, OwnedItemsAreReportedOneAtATimeAndAllConsumedOnRequest) {
  // Neither payment is confirmed, so the fragment owns two items when the query runs.
  Pay("gold", "g");
  Pay("silver", "s");
  auto* extensions = listener->extensions->GetExtension<IHalvaneStoreExtensions>();
  ASSERT_NE(extensions, nullptr);
  const size_t before = listener->told.size();
  extensions->QueryAllPendingPurchase();
  ASSERT_TRUE(StepUntil([&] { return listener->told.size() > before; }));
  EXPECT_THAT(listener->told.back(), testing::StartsWith("ProcessPurchase gold ")) << "only the first is reported";
  // Leaves time for silver to be reported too; the count must still have grown by one.
  Step(3);
  EXPECT_EQ(listener->told.size(), before + 1);

  // Silver was not reported by the query, yet it is consumed with gold, in the order of payment.
  extensions->ConfirmAllPendingPurchase();
  lua().SetGlobal("gold", purchaseIds[0]);
  lua().SetGlobal("silver", purchaseIds[1]);
  Lua(R"(expect(calls(fragment, "consumePurchasedItems"), {{gold}, {silver}}))");

  // Neither payment is left open: each product can be bought again, and confirming finds nothing more to consume.
  listener->controller->ConfirmPendingPurchase(product("gold"));
  // Pay expects a ProcessPurchase line, so a payment still held open would fail here.
  Pay("gold", "g2");
  Pay("silver", "s2");
  // Two payments before and two after make 4, while the consume calls stay at the 2 of the bulk
  // confirmation.
  Lua(R"(expect(#calls(fragment, "startPayment"), 4); expect(#calls(fragment, "consumePurchasedItems"), 2))");
}

TEST_F(SamsungModuleTest, UnusualAnswersAreLoggedAndReachThePackageOnlyWhenTheyCarryAPayment) {
  // The four answers are a product list with an error code, an empty payment, an unreadable
  // payment, and an owned item whose nested price-change text has a mode that is not a number.
  Lua(R"(
    local function send(method, json) CS.Desktop.Device.Send("SamsungPurchaseAdapter", method, json) end
    send("OnGetProductsDetails", '{"errorInfo":{"errorCode":-1002},"results":[{"mItemId":"silver","mItemPrice":"5"}]}')
    send("OnPayment", "{}")
    send("OnPayment", "not json")
    send("OnGetOwnedProducts", '{"errorInfo":{"errorCode":0},"results":[{"mItemId":"silver","mPurchaseId":"p-9",' ..
         '"changeSubscriptionPrices":"{\\"priceChangeMode\\":\\"x\\"}"}]}'))");
  Step(2);
  EXPECT_EQ(product("silver").metadata->localizedPrice, 0.99) << "a product answer with an error is ignored";
  EXPECT_THAT(listener->told,
              testing::Contains("OnPurchaseFailed (none) UserCancelled [] ErrorCode=1 Failed to make the purchase."));
  // The owned item was not bought in this run, yet it is reported as a purchase: an unreadable
  // nested field does not hold the payment back.
  EXPECT_THAT(listener->told.back(), testing::StartsWith("ProcessPurchase silver "));
  // The mode "x" falls back to 0 and the log gets the FormatException line. The quotes are escaped
  // because the payload is a string inside the receipt.
  EXPECT_THAT(listener->told.back(), HasSubstr(R"(\"priceChangeMode\":0)"));
  const auto logged = Logged();
  EXPECT_THAT(logged, testing::Contains("FormatException: SubscriptionPriceChangeVo"));
  EXPECT_THAT(logged, testing::Contains(testing::StartsWith("[Samsung] IAP Error: OnPayment: unreadable answer")));
}

}  // namespace
}  // namespace shell

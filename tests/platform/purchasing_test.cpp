/*
 * Runs the purchasing package between a scripted store and a recording listener. Start hands both
 * to Initialize; a test then plays the store's part through Offer and the store's callback, and
 * the listener's controller buys and confirms. What the package asked of the store is read from
 * `asked` and what it told the listener from `told`, and both keep growing through a test. There
 * is no controller until the store has described a configured product, so gold() may be used only
 * after such an offer.
 */
#include "purchasing_fixture.h"

namespace platform::purchasing {
namespace {

using testing::ElementsAre;

class PurchasingTest : public support::PlayerTest {
 protected:
  // Starts the package with the products "gold" (store id "GOLD") and "silver".
  void Start() {
    player();
    Configuration configuration({module});
    // Gold has a store id that differs from its own id, while silver goes by one id for both.
    // Tests can thus tell which of the two reaches the store and which the listener.
    configuration.AddProduct("gold", ProductType::Consumable, "GOLD").AddProduct("silver", ProductType::Subscription);
    Initialize(listener, configuration);
  }

  Product& gold() const { return *listener->controller->products().WithID("gold"); }
  ScriptedStore& store() const { return *module->store; }

  std::shared_ptr<ScriptedModule> module = std::make_shared<ScriptedModule>();
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(PurchasingTest, TheStoreIsAskedForTheProductsAndPurchasingWorksOnceItDescribesOne) {
  Start();
  EXPECT_THAT(store().asked, ElementsAre("Initialize", "RetrieveProducts GOLD silver"));
  // An offer that names no configured product counts as a failure to initialize, but not a final
  // one: the offer of GOLD below still succeeds.
  store().Offer({"unknown"});
  EXPECT_THAT(listener->told,
              ElementsAre("OnInitializeFailed NoProductsAvailable The store offers none of the configured products"));

  store().Offer({"GOLD"});
  ASSERT_THAT(listener->told, testing::Contains("OnInitialized"));
  EXPECT_TRUE(gold().availableToPurchase);
  EXPECT_EQ(gold().metadata->localizedTitle, "T GOLD");
  const Product& silver = *listener->controller->products().WithID("silver");
  // A product that the store left out keeps its definition but has no metadata and cannot be
  // bought.
  EXPECT_FALSE(silver.availableToPurchase);
  EXPECT_FALSE(silver.metadata);
  EXPECT_EQ(silver.definition.type, ProductType::Subscription);

  // The package refuses this by itself, and the listener hears of it with the message, being a
  // detailed one.
  listener->controller->InitiatePurchase(*listener->controller->products().WithID("silver"), "p");
  EXPECT_EQ(listener->told.back(), "OnPurchaseFailed silver ProductUnavailable The store does not offer silver");
  // A later offer may describe more products, but the listener is told of the initialization once.
  store().Offer({"GOLD", "silver"});
  EXPECT_EQ(std::ranges::count(listener->told, "OnInitialized"), 1);
}

TEST_F(PurchasingTest, APaymentStaysOpenUntilConfirmedAndBlocksAnotherPurchaseOfItsProduct) {
  Start();
  store().Offer({"GOLD"});
  listener->controller->InitiatePurchase(gold(), "dev");
  // The product is blocked from the moment of the request: the store has not answered the first
  // purchase yet.
  listener->controller->InitiatePurchase(gold(), "again");
  EXPECT_EQ(listener->told.back(),
            "OnPurchaseFailed gold ExistingPurchasePending An earlier purchase of gold is still open");

  // The store reports its own id GOLD, and the listener gets the product gold with the receipt
  // wrapped in JSON.
  store().callback->OnPurchaseSucceeded("GOLD", "store receipt", "tx-1");
  EXPECT_EQ(listener->told.back(),
            R"(ProcessPurchase gold {"Store":"Scripted","TransactionID":"tx-1","Payload":"store receipt"})");
  // A store that reports the open payment again, as a query does, reaches the listener again.
  store().callback->OnPurchaseSucceeded("GOLD", "store receipt", "tx-1");
  EXPECT_EQ(std::ranges::count_if(listener->told, [](const std::string& told) { return told.starts_with("Process"); }),
            2);
  // Still blocked after the payment, as the listener answered Pending. The store has therefore
  // been asked for one purchase only.
  listener->controller->InitiatePurchase(gold(), "blocked");
  EXPECT_THAT(store().asked, ElementsAre("Initialize", "RetrieveProducts GOLD silver", "Purchase GOLD dev"));

  listener->controller->ConfirmPendingPurchase(gold());
  // The first confirmation closes the payment, so the second finds nothing open: it logs a warning
  // and does not reach the store.
  listener->controller->ConfirmPendingPurchase(gold());
  EXPECT_EQ(store().asked.back(), "FinishTransaction GOLD tx-1");
  EXPECT_EQ(std::ranges::count(store().asked, "FinishTransaction GOLD tx-1"), 1);
  EXPECT_THAT(Logged(engine::LogType::Warning), ElementsAre("[Purchasing] No open payment of gold to confirm"));

  // Credited already: a report of the same payment only has the store consume it again.
  const size_t told = listener->told.size();
  // The transaction is remembered after it is closed. Without that the listener would credit the
  // same payment twice; the second FinishTransaction gives the store another chance to consume it.
  store().callback->OnPurchaseSucceeded("GOLD", "store receipt", "tx-1");
  EXPECT_EQ(listener->told.size(), told);
  EXPECT_EQ(std::ranges::count(store().asked, "FinishTransaction GOLD tx-1"), 2);

  listener->controller->InitiatePurchase(gold(), "next");
  EXPECT_EQ(store().asked.back(), "Purchase GOLD next");
  // A failure ends the open purchase, so the next one goes through to the store.
  store().callback->OnPurchaseFailed({"GOLD", PurchaseFailureReason::UserCancelled, "cancelled"});
  listener->controller->InitiatePurchase(gold(), "after a failure");
  EXPECT_EQ(store().asked.back(), "Purchase GOLD after a failure");
  // With an empty id the package cannot tell which purchase failed, yet gold must not stay blocked
  // for good.
  store().callback->OnPurchaseFailed({"", PurchaseFailureReason::Unknown, "the store lost track of the product"});
  listener->controller->InitiatePurchase(gold(), "after a failure without a product");
  EXPECT_EQ(store().asked.back(), "Purchase GOLD after a failure without a product");
}

TEST_F(PurchasingTest, APaymentThatTheStoreConsumesOnItsOwnIsClosedByItsTransaction) {
  Start();
  store().Offer({"GOLD"});
  store().callback->OnPurchaseSucceeded("GOLD", "store receipt", "tx-1");
  // The end of another transaction does not release gold, whose open payment is tx-1.
  store().callback->OnTransactionFinished("tx-other");
  listener->controller->InitiatePurchase(gold(), "blocked");
  EXPECT_EQ(listener->told.back(),
            "OnPurchaseFailed gold ExistingPurchasePending An earlier purchase of gold is still open");

  store().callback->OnTransactionFinished("tx-1");
  // The store has closed tx-1 already, so this confirmation must not send it a FinishTransaction.
  listener->controller->ConfirmPendingPurchase(gold());
  EXPECT_THAT(store().asked, testing::Not(testing::Contains(testing::StartsWith("FinishTransaction"))));
  listener->controller->InitiatePurchase(gold(), "free");
  EXPECT_EQ(store().asked.back(), "Purchase GOLD free");

  // As after a confirmation, a report of the same payment only has the store consume it again.
  const size_t told = listener->told.size();
  store().callback->OnPurchaseSucceeded("GOLD", "store receipt", "tx-1");
  EXPECT_EQ(listener->told.size(), told);
  EXPECT_EQ(store().asked.back(), "FinishTransaction GOLD tx-1");
}

TEST_F(PurchasingTest, PaymentsAndFailuresThatNameNoConfiguredProductStillReachTheListener) {
  Start();
  store().Offer({"GOLD"});
  // The payment is passed on with a product made from the store's id, though the configuration
  // does not hold it. It stays unconsumed since the listener answers Pending.
  store().callback->OnPurchaseSucceeded("ruby", "r", "tx-ruby");
  // Here there is no id to make a product from, so the listener gets null.
  store().callback->OnPurchaseFailed({"", PurchaseFailureReason::Unknown, "no product"});
  EXPECT_THAT(listener->told,
              ElementsAre("OnInitialized",
                          R"(ProcessPurchase ruby {"Store":"Scripted","TransactionID":"tx-ruby","Payload":"r"})",
                          "OnPurchaseFailed (none) Unknown no product"));
  EXPECT_EQ(listener->controller->products().WithID("ruby"), nullptr) << "it cannot be bought";
  EXPECT_THAT(store().asked, testing::Not(testing::Contains(testing::StartsWith("FinishTransaction"))))
      << "nor consumed";

  // With Complete as the answer, FinishTransaction follows without a call to
  // ConfirmPendingPurchase.
  listener->complete = true;
  store().callback->OnPurchaseSucceeded("GOLD", "g", "tx-2");
  EXPECT_EQ(store().asked.back(), "FinishTransaction GOLD tx-2") << "a complete payment is consumed at once";
}

TEST_F(PurchasingTest, ASimpleListenerHearsTheReasonAndAGoneListenerNothing) {
  // Implements the plain listener only, so a failure reaches it as a reason without the store's
  // message. It reads the product without a null check, which holds as long as the failures sent
  // to it name gold.
  class SimpleListener final : public StoreListener {
   public:
    void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<ExtensionProvider>) override {
      controller = std::move(c);
    }
    void OnInitializeFailed(InitializationFailureReason) override {}
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent&) override { throw base::Error("refused"); }
    void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) override {
      failures.push_back(product->definition.id + " " + std::string(NameOf(reason)));
    }
    std::shared_ptr<StoreController> controller;
    std::vector<std::string> failures;
  };
  player();
  auto simple = std::make_shared<SimpleListener>();
  // No store id is given, so the store knows this product as "gold" too.
  Initialize(simple, Configuration({module}).AddProduct("gold", ProductType::Consumable));
  store().Offer({"gold"});
  store().callback->OnPurchaseFailed({"gold", PurchaseFailureReason::PaymentDeclined, "declined"});
  EXPECT_THAT(simple->failures, ElementsAre("gold PaymentDeclined"));
  store().callback->OnPurchaseSucceeded("gold", "g", "tx");
  // The exception is logged and goes no further: the store's call returns as usual.
  EXPECT_THAT(TakeErrors(), ElementsAre("refused"));
  // An answer that never came counts as Pending, so the payment can still be confirmed by hand.
  simple->controller->ConfirmPendingPurchase(*simple->controller->products().WithID("gold"));
  EXPECT_EQ(store().asked.back(), "FinishTransaction gold tx") << "a listener's exception leaves the payment open";

  // Drops the test's own hold on the listener; a failure reported after that must pass without
  // trouble.
  simple.reset();
  store().callback->OnPurchaseFailed({"gold", PurchaseFailureReason::Unknown, ""});
  // With no module there is no store to ask, so the failure is told within Initialize itself.
  Initialize(listener, Configuration({}));
  EXPECT_THAT(listener->told,
              ElementsAre("OnInitializeFailed PurchasingUnavailable No store module registered a store"));
}

}  // namespace
}  // namespace platform::purchasing

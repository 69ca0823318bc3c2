#include "desktop/samsung_iap.h"

#include "base/digest.h"
#include "base/format.h"
#include "base/text.h"

namespace desktop {
namespace {

using platform::JavaValue;
using reflect::Json;

Json Product(const std::string& id) {
  return {{"mItemId", id},
          {"mItemName", "Desktop " + id},
          {"mItemPrice", "0.99"},
          {"mItemPriceString", "$0.99"},
          {"mCurrencyUnit", "$"},
          {"mCurrencyCode", "USD"},
          {"mItemDesc", "Desktop " + id},
          {"mType", "item"},
          {"mConsumableYN", "Y"}};
}

// Ids in a request are separated by commas.
std::vector<std::string> Ids(const JavaCall& call) {
  std::vector<std::string> ids;
  for (const std::string& id : base::Split(call.Argument<std::string>(0), ',')) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

}  // namespace

void SamsungIap::Define(JavaRuntime& java) {
  java.Define(kClass)
      ->Method("init",
               [this](const JavaCall& call) {
                 _receiver = call.Argument<std::string>(0);
                 return JavaValue();
               })
      .Method("getInstance", [&java](const JavaCall&) { return JavaValue(java.New(kClass)); })
      .Method("setOperationMode",
              [](const JavaCall& call) {
                call.Argument<std::string>(0);
                return JavaValue();
              })
      .Method("getProductDetails",
              [this](const JavaCall& call) {
                Json products = Json::array();
                for (const std::string& id : Ids(call)) products.push_back(Product(id));
                Answer("OnGetProductsDetails", products);
                return JavaValue();
              })
      .Method("getOwnedList",
              [this](const JavaCall& call) {
                call.Argument<std::string>(0);
                Answer("OnGetOwnedProducts", _owned);
                return JavaValue(true);
              })
      .MethodWithFailureCode("startPayment", [this](const JavaCall& call) { return StartPayment(call); })
      .Method("consumePurchasedItems", [this](const JavaCall& call) { return Consume(call); })
      .Method("acknowledgePurchases",
              [this](const JavaCall& call) {
                Json results = Json::array();
                for (const std::string& id : Ids(call)) {
                  results.push_back({{"mPurchaseId", id}, {"mStatusString", "success"}, {"mStatusCode", 0}});
                }
                Answer("OnAcknowledgePurchases", results);
                return JavaValue(true);
              })
      .Method("getPromotionEligibility",
              [this](const JavaCall& call) {
                Json results = Json::array();
                for (const std::string& id : Ids(call)) results.push_back({{"itemID", id}, {"pricing", "None"}});
                Answer("OnGetPromotionEligibility", results);
                return JavaValue(true);
              })
      .Method("changeSubscriptionPlan", [this](const JavaCall& call) {
        Answer("OnChangeSubscriptionPlan", Json{{"mItemId", call.Argument<std::string>(1)},
                                                {"obfuscatedAccountId", call.Argument<std::string>(3)},
                                                {"obfuscatedProfileId", call.Argument<std::string>(4)}});
        return JavaValue(true);
      });
}

JavaValue SamsungIap::StartPayment(const JavaCall& call) {
  const std::string& id = call.Argument<std::string>(0);
  const std::string& accountId = call.Argument<std::string>(1);
  const std::string& profileId = call.Argument<std::string>(2);
  if (call.failure) {
    Answer("OnPayment", nullptr, *call.failure, base::Format("Desktop payment error {0}", *call.failure));
    return true;
  }
  const std::string purchaseId = base::Md5Hex(base::Format("samsung|{0}|{1}", id, _nextPurchase));
  Json purchase = Product(id);
  purchase.update(Json{{"mPaymentId", base::Format("PAY{0}", _nextPurchase)},
                       {"mPurchaseId", purchaseId},
                       {"mPurchaseDate", "2026-01-01 00:00:00"},
                       {"mVerifyUrl", "https://iap.invalid/verify"},
                       {"mPassThroughParam", ""},
                       {"mOrderId", base::Format("S{0}", _nextPurchase)},
                       {"mUdpSignature", "udp-signature-" + base::Md5Hex(purchaseId)},
                       {"isMinorYN", "N"},
                       {"obfuscatedAccountId", accountId},
                       {"obfuscatedProfileId", profileId}});
  ++_nextPurchase;
  Json owned = purchase;
  owned["acknowledgeYN"] = "N";
  _owned.push_back(owned);
  Answer("OnPayment", purchase);
  return true;
}

JavaValue SamsungIap::Consume(const JavaCall& call) {
  Json results = Json::array();
  for (const std::string& id : Ids(call)) {
    const size_t removed = std::erase_if(_owned, [&](const Json& item) { return item["mPurchaseId"] == id; });
    results.push_back(
        {{"mPurchaseId", id}, {"mStatusString", removed ? "success" : "not owned"}, {"mStatusCode", removed ? 0 : 1}});
  }
  Answer("OnConsumePurchasedItems", results);
  return true;
}

void SamsungIap::Answer(std::string_view method, Json results, int errorCode, std::string errorString) const {
  if (_receiver.empty()) return;
  Json answer = {
      {"errorInfo", {{"errorCode", errorCode}, {"errorString", std::move(errorString)}, {"extraString", ""}}}};
  if (!results.is_null()) answer["results"] = std::move(results);
  SendMessageLater(_receiver, std::string(method), reflect::JsonText(answer));
}

}  // namespace desktop

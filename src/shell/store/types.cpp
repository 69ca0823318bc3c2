/*
 * Registers the store's records, enums and constants with the reflection registry, under the names
 * scripts know them by. DescribeStore is the way in; it runs the helpers one after another on the
 * same registry, and each adds its own group of types. Fields are bound by member pointer and enum
 * values by enumerator, so a change of a C++ value carries over by itself, while the quoted names
 * and the lists are kept by hand. A Doc call describes what was registered just before it, be it a
 * type, a field or a method.
 */
#include "shell/types.h"

#include "platform/purchasing/failure_reasons.h"
#include "platform/purchasing/product.h"
#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/store/aptoide_purchase_adapter.h"
#include "shell/store/store_iap.h"

namespace shell {
namespace {

namespace purchasing = platform::purchasing;

// Covers the purchasing package's own types, under the prefix "Purchasing."; the shell's types
// below use "Pavex.". The short aliases are local to each function, so D means another type
// further down.
void DescribePackageRecords(reflect::Registry& types) {
  using M = purchasing::ProductMetadata;
  // The price is there twice: localizedPriceString is text to show, localizedPrice a number to
  // calculate with. StoreIAP hands out this record from GetLocalizedProductInfoById.
  types.Record<M>("Purchasing.ProductMetadata")
      .Doc("A product as the store presents it.")
      .Field("localizedPriceString", &M::localizedPriceString)
      .Field("localizedTitle", &M::localizedTitle)
      .Field("localizedDescription", &M::localizedDescription)
      .Field("isoCurrencyCode", &M::isoCurrencyCode)
      .Field("localizedPrice", &M::localizedPrice)
      .Doc("In currency units.");

  using D = purchasing::ProductDefinition;
  // The two ids can differ: StoreIAP looks products up by the general id, while one of its
  // OnPurchaseFailed overloads reports the storeSpecificId.
  types.Record<D>("Purchasing.ProductDefinition")
      .Field("id", &D::id)
      .Field("storeSpecificId", &D::storeSpecificId)
      .Field("type", &D::type);

  using enum purchasing::ProductType;
  // An enumerator added to the C++ type has to be added to this list too, or it has no registered
  // name. StoreIAP::AddProduct takes its own numbers, 1 and 2, which TypeOfNumber translates; they
  // are not read from this enum.
  types.Enum<purchasing::ProductType>(
      "Purchasing.ProductType",
      {{"Consumable", Consumable}, {"NonConsumable", NonConsumable}, {"Subscription", Subscription}});

  using R = purchasing::PurchaseFailureReason;
  // The enumerators keep their R:: prefix because PurchasingUnavailable also exists in
  // InitializationFailureReason, so importing both enums into this scope would clash.
  types.Enum<R>("Purchasing.PurchaseFailureReason", {{"PurchasingUnavailable", R::PurchasingUnavailable},
                                                     {"ExistingPurchasePending", R::ExistingPurchasePending},
                                                     {"ProductUnavailable", R::ProductUnavailable},
                                                     {"SignatureInvalid", R::SignatureInvalid},
                                                     {"UserCancelled", R::UserCancelled},
                                                     {"PaymentDeclined", R::PaymentDeclined},
                                                     {"DuplicateTransaction", R::DuplicateTransaction},
                                                     {"Unknown", R::Unknown}});

  using I = purchasing::InitializationFailureReason;
  // These are reasons for a failed start, not for a failed purchase. StoreIAP puts the reason's
  // name into the message that Buy later repeats.
  types.Enum<I>("Purchasing.InitializationFailureReason", {{"PurchasingUnavailable", I::PurchasingUnavailable},
                                                           {"NoProductsAvailable", I::NoProductsAvailable},
                                                           {"AppNotKnown", I::AppNotKnown}});
}

void DescribeAptoideRecords(reflect::Registry& types) {
  // The Doc calls after purchaseState and token belong to those two fields, so a field inserted
  // between a field and its Doc would take over the text. The name "token" is also one that
  // MaskSecrets looks for in JSON; a renamed field would no longer be matched there.
  types.Record<Purchase>("Pavex.Purchase")
      .Doc("One purchase; as JSON, the store's receipt text.")
      .Field("developerPayload", &Purchase::developerPayload)
      .Field("isAutoRenewing", &Purchase::isAutoRenewing)
      .Field("itemType", &Purchase::itemType)
      .Field("orderId", &Purchase::orderId)
      .Field("originalJson", &Purchase::originalJson)
      .Field("packageName", &Purchase::packageName)
      .Field("purchaseState", &Purchase::purchaseState)
      .Doc("0: purchased.")
      .Field("purchaseTime", &Purchase::purchaseTime)
      .Field("sku", &Purchase::sku)
      .Field("token", &Purchase::token)
      .Doc("Also the transaction id.");

  using P = AptoProduct;
  // Read each Micros amount with the currency code of its own group: 4990000 in priceAmountMicros
  // is 4.99 in priceCurrencyCode. The package's localizedPrice is in whole units instead, so the
  // same price is 4.99 there, and mixing the two is wrong by a factor of a million.
  types.Record<P>("Pavex.AptoProduct")
      .Doc("One product. Amounts are in millionths of the currency unit.")
      .Field("appPrice", &P::appPrice)
      .Field("appcPriceAmountMicros", &P::appcPriceAmountMicros)
      .Field("appcPriceCurrencyCode", &P::appcPriceCurrencyCode)
      .Field("description", &P::description)
      .Field("fiatPrice", &P::fiatPrice)
      .Field("fiatPriceAmountMicros", &P::fiatPriceAmountMicros)
      .Field("fiatPriceCurrencyCode", &P::fiatPriceCurrencyCode)
      .Field("itemType", &P::itemType)
      .Field("price", &P::price)
      .Field("priceAmountMicros", &P::priceAmountMicros)
      .Field("priceCurrencyCode", &P::priceCurrencyCode)
      .Field("sku", &P::sku)
      .Field("title", &P::title)
      .Field("type", &P::type);

  using D = PurchaseData;
  // One shape serves the different answers: a result in succeed and responseCode, a single
  // purchaseToken, and the purchases and products. MaskSecrets matches the name "purchaseToken" as
  // well, so the name here and the one in its pattern have to stay the same.
  types.Record<D>("Pavex.PurchaseData")
      .Doc("One message from the Android side.")
      .Field("msg", &D::msg)
      .Field("succeed", &D::succeed)
      .Field("responseCode", &D::responseCode)
      .Field("purchaseToken", &D::purchaseToken)
      .Field("purchases", &D::purchases)
      .Field("products", &D::products);
}

void DescribeAptoideAdapter(reflect::Registry& types) {
  using A = AptoidePurchaseAdapter;
  // The last argument of a Method call names the parameters in order, separated by commas, and has
  // to follow the C++ signature when that changes. CheckPurchaseFailureReason is registered as a
  // static method, so it needs no adapter instance. Names with a leading underscore, such as
  // _lastSku, are registered as the class spells them; scripts that use them depend on that
  // spelling.
  DescribeManager<A>(types, "Pavex.AptoidePurchaseAdapter",
                     "The bridge to the Aptoide billing adapter of the Android side, whose answers it receives.")
      .Constant("MSG_INITIAL_RESULT", A::MSG_INITIAL_RESULT)
      .Constant("MSG_CONNECTION_LOST", A::MSG_CONNECTION_LOST)
      .Constant("MSG_PRODUCTS_GET_RESULT", A::MSG_PRODUCTS_GET_RESULT)
      .Constant("MSG_LAUNCH_BILLING_RESULT", A::MSG_LAUNCH_BILLING_RESULT)
      .Constant("MSG_PRODUCTS_PAY_RESULT", A::MSG_PRODUCTS_PAY_RESULT)
      .Constant("MSG_PRODUCTS_CONSUME_RESULT", A::MSG_PRODUCTS_CONSUME_RESULT)
      .Constant("MSG_QUERY_PURCHASES_RESULT", A::MSG_QUERY_PURCHASES_RESULT)
      .Property("walletActivated", &A::walletActivated)
      .Property("isInitialized", &A::isInitialized)
      .Property("_lastSku", &A::_lastSku)
      .Property("_pendingPurchases", &A::_pendingPurchases)
      .Method("OnMsgFromPlugin", &A::OnMsgFromPlugin, "message")
      .Doc("An answer of the Android side: a `PurchaseData` JSON text.")
      .Method("CallPurchase", &A::CallPurchase, "product, developerPayload")
      .Method("CallPurchaseSubscription", &A::CallPurchaseSubscription, "product, developerPayload")
      .Method("CallConsumePurchase", &A::CallConsumePurchase, "token")
      .Method("QueryAllPendingPurchase", &A::QueryAllPendingPurchase)
      .Method("ConfirmAllPendingPurchase", &A::ConfirmAllPendingPurchase)
      .Doc("Consumes every purchase of the last query's answer, also those that Lua was not shown.")
      .StaticMethod("CheckPurchaseFailureReason", &A::CheckPurchaseFailureReason, "responseCode")
      .Method("isCabInitialized", &A::isCabInitialized)
      .Method("HasWallet", &A::HasWallet);

  using C = A::ResponseCode;
  // The enum is nested in the adapter class, and its registered name repeats the adapter's name as
  // a prefix. If the adapter is renamed above, this text has to be changed with it.
  types.Enum<C>("Pavex.AptoidePurchaseAdapter.ResponseCode", {{"OK", C::OK},
                                                              {"USER_CANCELED", C::USER_CANCELED},
                                                              {"SERVICE_UNAVAILABLE", C::SERVICE_UNAVAILABLE},
                                                              {"BILLING_UNAVAILABLE", C::BILLING_UNAVAILABLE},
                                                              {"ITEM_UNAVAILABLE", C::ITEM_UNAVAILABLE},
                                                              {"DEVELOPER_ERROR", C::DEVELOPER_ERROR},
                                                              {"ERROR", C::ERROR},
                                                              {"ITEM_ALREADY_OWNED", C::ITEM_ALREADY_OWNED},
                                                              {"ITEM_NOT_OWNED", C::ITEM_NOT_OWNED}});
}

}  // namespace

void DescribeStore(reflect::Registry& types) {
  DescribePackageRecords(types);
  DescribeAptoideRecords(types);
  DescribeAptoideAdapter(types);
  DescribeSamsungStore(types);
  // Registers the two result codes and no methods: they are the first argument of the pay
  // callback, where Buy and OnPurchaseFailed pass PAYMENT_FAIL. The values come from the class
  // constants, so scripts should compare with the names and not with 0 and 1.
  types.Static("Pavex.StoreIAP")
      .Doc("The purchaser, reached through `SDKManager`.")
      .Constant("PAYMENT_SUCC", StoreIAP::PAYMENT_SUCC)
      .Constant("PAYMENT_FAIL", StoreIAP::PAYMENT_FAIL);
}

}  // namespace shell

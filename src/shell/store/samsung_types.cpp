/*
 * Registers the names of the Samsung store's enums, records and adapter with the reflection
 * registry, tying each text name to a C++ member. `DescribeSamsungStore` is the entry point and
 * runs the groups in turn, from enums through records to the adapter. Two helpers cover what
 * recurs: the item fields inherited from `BaseVo`, and the error-and-results pair of the answers.
 * The names are written out by hand beside the member pointers, so a field added to or renamed in
 * a record has to be followed up here as well.
 */
#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/store/samsung_purchase_adapter.h"
#include "shell/types.h"

namespace shell {
namespace {

// Adds the fields of `BaseVo` to the description of any record derived from it, or of `BaseVo`
// itself. The builder that comes back lets the caller chain the record's own fields, so the shared
// ones come first, as they do in the struct. A field added to `BaseVo` needs a line here, and then
// reaches each record that is described through this helper.
template <class T>
reflect::ClassBuilder<T> WithBaseFields(reflect::ClassBuilder<T> type) {
  return type.Field("mItemId", &T::mItemId)
      .Field("mItemName", &T::mItemName)
      .Field("mItemPrice", &T::mItemPrice)
      .Field("mItemPriceString", &T::mItemPriceString)
      .Field("mCurrencyUnit", &T::mCurrencyUnit)
      .Field("mCurrencyCode", &T::mCurrencyCode)
      .Field("mItemDesc", &T::mItemDesc)
      .Field("mType", &T::mType);
}

// Works for any type with members named `errorInfo` and `results`. It does not matter whether
// `results` is a vector, as in the product list, or an optional single record, as in the purchase
// answers, because the member's type is taken from `T`.
template <class T>
void DescribeList(reflect::Registry& types, std::string_view name) {
  types.Record<T>(name).Field("errorInfo", &T::errorInfo).Field("results", &T::results);
}

// Names the enumerators as text. The adapter sends the operation mode, item type and proration
// mode to Java by name, so for these three the spelling is part of the request and must stay what
// Java expects.
void DescribeEnums(reflect::Registry& types) {
  using O = OperationMode;
  types.Enum<O>("Pavex.OperationMode", {{"OPERATION_MODE_TEST_FAILURE", O::OPERATION_MODE_TEST_FAILURE},
                                        {"OPERATION_MODE_PRODUCTION", O::OPERATION_MODE_PRODUCTION},
                                        {"OPERATION_MODE_TEST", O::OPERATION_MODE_TEST}});
  types.Enum<ItemType>("Pavex.ItemType",
                       {{"item", ItemType::item}, {"subscription", ItemType::subscription}, {"all", ItemType::all}});
  using P = ProrationMode;
  // `ChangeSubscriptionPlan` sends one of these names; for example, `DEFERRED` goes out as
  // "DEFERRED".
  types.Enum<P>("Pavex.ProrationMode", {{"INSTANT_PRORATED_DATE", P::INSTANT_PRORATED_DATE},
                                        {"INSTANT_PRORATED_CHARGE", P::INSTANT_PRORATED_CHARGE},
                                        {"INSTANT_NO_PRORATION", P::INSTANT_NO_PRORATION},
                                        {"DEFERRED", P::DEFERRED}});
  using A = AcknowledgedStatus;
  // Not a form that Java sends: the answer carries "Y" or "N", and the converting constructor
  // picks the enumerator.
  types.Enum<A>(
      "Pavex.AcknowledgedStatus",
      {{"UNSUPPORTED", A::UNSUPPORTED}, {"NOT_ACKNOWLEDGED", A::NOT_ACKNOWLEDGED}, {"ACKNOWLEDGED", A::ACKNOWLEDGED}});
  using M = MinorStatus;
  types.Enum<M>("Pavex.MinorStatus",
                {{"UNIDENTIFIED", M::UNIDENTIFIED}, {"NOT_MINOR", M::NOT_MINOR}, {"MINOR", M::MINOR}});
  using C = PriceChangeMode;
  // Java sends this one as a number in text, so the names here serve the log line and the
  // converted record, not the reading of the answer.
  types.Enum<C>("Pavex.PriceChangeMode",
                {{"PRICE_INCREASE_USER_AGREEMENT_REQUIRED", C::PRICE_INCREASE_USER_AGREEMENT_REQUIRED},
                 {"PRICE_INCREASE_NO_USER_AGREEMENT_REQUIRED", C::PRICE_INCREASE_NO_USER_AGREEMENT_REQUIRED},
                 {"PRICE_DECREASE", C::PRICE_DECREASE}});
}

// Describes the error record, the shared item record and the product answer. `ErrorVo` belongs to
// this group but is used by the other groups' answers too.
void DescribeProducts(reflect::Registry& types) {
  types.Record<ErrorVo>("Pavex.ErrorVo")
      .Field("errorCode", &ErrorVo::errorCode)
      .Field("errorString", &ErrorVo::errorString)
      .Field("extraString", &ErrorVo::extraString);
  // Nothing is chained here, since `BaseVo` has no fields beyond the shared ones.
  WithBaseFields(types.Record<BaseVo>("Pavex.BaseVo"));
  using P = ProductVo;
  // All of the product's own fields are text, the prices and counts among them, so no conversion
  // happens at this level.
  WithBaseFields(types.Record<P>("Pavex.ProductVo"))
      .Field("mConsumableYN", &P::mConsumableYN)
      .Field("mItemImageUrl", &P::mItemImageUrl)
      .Field("mItemDownloadUrl", &P::mItemDownloadUrl)
      .Field("mReserved1", &P::mReserved1)
      .Field("mReserved2", &P::mReserved2)
      .Field("mFreeTrialPeriod", &P::mFreeTrialPeriod)
      .Field("mSubscriptionDurationUnit", &P::mSubscriptionDurationUnit)
      .Field("mSubscriptionDurationMultiplier", &P::mSubscriptionDurationMultiplier)
      .Field("mTieredPrice", &P::mTieredPrice)
      .Field("mTieredPriceString", &P::mTieredPriceString)
      .Field("mTieredSubscriptionYN", &P::mTieredSubscriptionYN)
      .Field("mTieredSubscriptionDurationUnit", &P::mTieredSubscriptionDurationUnit)
      .Field("mTieredSubscriptionDurationMultiplier", &P::mTieredSubscriptionDurationMultiplier)
      .Field("mTieredSubscriptionCount", &P::mTieredSubscriptionCount)
      .Field("mShowStartDate", &P::mShowStartDate)
      .Field("mShowEndDate", &P::mShowEndDate);
  // This is the type that `OnGetProductsDetails` parses its answer into, without a separate
  // converted list.
  DescribeList<ProductInfoList>(types, "Pavex.ProductInfoList");
}

// Describes both forms of a price change. The sent form is parsed from a text nested inside an
// owned item; the converted one is a field of `OwnedProductVo`.
void DescribeSubscriptionPrices(reflect::Registry& types) {
  using I = InnerSubscriptionPriceChangeVo;
  // The names have to match the nested JSON. The payment-frequency fields keep Java's wording here
  // and get their duration names in the converted record below.
  types.Record<I>("Pavex.InnerSubscriptionPriceChangeVo")
      .Field("appName", &I::appName)
      .Field("itemName", &I::itemName)
      .Field("subscriptionPaymentFreqUnit", &I::subscriptionPaymentFreqUnit)
      .Field("subscriptionPaymentFreqN", &I::subscriptionPaymentFreqN)
      .Field("startDate", &I::startDate)
      .Field("originalLocalPrice", &I::originalLocalPrice)
      .Field("originalLocalPriceString", &I::originalLocalPriceString)
      .Field("newLocalPrice", &I::newLocalPrice)
      .Field("newLocalPriceString", &I::newLocalPriceString)
      .Field("isConsented", &I::isConsented)
      .Field("priceChangeMode", &I::priceChangeMode);
  using S = SubscriptionPriceChangeVo;
  // `isConsented` and `priceChangeMode` have the same names as in the sent form but other types:
  // "Y" there is true here, and "2" there is `PRICE_DECREASE` here.
  types.Record<S>("Pavex.SubscriptionPriceChangeVo")
      .Field("appName", &S::appName)
      .Field("itemName", &S::itemName)
      .Field("subscriptionDurationUnit", &S::subscriptionDurationUnit)
      .Field("subscriptionDurationMultiplier", &S::subscriptionDurationMultiplier)
      .Field("startDate", &S::startDate)
      .Field("originalLocalPrice", &S::originalLocalPrice)
      .Field("originalLocalPriceString", &S::originalLocalPriceString)
      .Field("newLocalPrice", &S::newLocalPrice)
      .Field("newLocalPriceString", &S::newLocalPriceString)
      .Field("isConsented", &S::isConsented)
      .Field("priceChangeMode", &S::priceChangeMode);
}

// Describes owned items as sent and as converted, each with its list. Both forms need a
// description: the first is read from the answer, the second is written as the receipt.
void DescribeOwned(reflect::Registry& types) {
  using I = InnerOwnedProductVo;
  // `changeSubscriptionPrices` is described as optional text, not as a record, because its content
  // is JSON inside a string and is parsed in a second step.
  WithBaseFields(types.Record<I>("Pavex.InnerOwnedProductVo"))
      .Field("mConsumableYN", &I::mConsumableYN)
      .Field("mSubscriptionEndDate", &I::mSubscriptionEndDate)
      .Field("mPaymentId", &I::mPaymentId)
      .Field("mPurchaseId", &I::mPurchaseId)
      .Field("mPurchaseDate", &I::mPurchaseDate)
      .Field("mPassThroughParam", &I::mPassThroughParam)
      .Field("changeSubscriptionPrices", &I::changeSubscriptionPrices)
      .Field("obfuscatedAccountId", &I::obfuscatedAccountId)
      .Field("obfuscatedProfileId", &I::obfuscatedProfileId)
      .Field("acknowledgeYN", &I::acknowledgeYN);
  DescribeList<InnerOwnedProductList>(types, "Pavex.InnerOwnedProductList");
  using O = OwnedProductVo;
  // The receipt of an owned item uses these names. An item sent with `acknowledgeYN` "N" therefore
  // appears with `acknowledgedStatus` `NOT_ACKNOWLEDGED`, and the sent flag's own name is gone.
  WithBaseFields(types.Record<O>("Pavex.OwnedProductVo"))
      .Field("mIsConsumable", &O::mIsConsumable)
      .Field("mConsumableYN", &O::mConsumableYN)
      .Field("mSubscriptionEndDate", &O::mSubscriptionEndDate)
      .Field("mPaymentId", &O::mPaymentId)
      .Field("mPurchaseId", &O::mPurchaseId)
      .Field("mPurchaseDate", &O::mPurchaseDate)
      .Field("mPassThroughParam", &O::mPassThroughParam)
      .Field("changeSubscriptionPrices", &O::changeSubscriptionPrices)
      .Field("subscriptionPriceChangeVo", &O::subscriptionPriceChangeVo)
      .Field("obfuscatedAccountId", &O::obfuscatedAccountId)
      .Field("obfuscatedProfileId", &O::obfuscatedProfileId)
      .Field("acknowledgedStatus", &O::acknowledgedStatus);
  // The converted list is built from the sent one and is not itself parsed from an answer.
  DescribeList<OwnedProductList>(types, "Pavex.OwnedProductList");
}

// Describes purchases in both forms, then the smaller records of the consume, acknowledge and
// promotion answers.
void DescribePurchases(reflect::Registry& types) {
  using I = InnerPurchaseVo;
  // Serves in both directions: `OnPayment` reads the answer with these names and writes its
  // receipt with them after filling in a missing payload. `isMinorYN` therefore stays in the
  // receipt as sent.
  WithBaseFields(types.Record<I>("Pavex.InnerPurchaseVo"))
      .Field("mConsumableYN", &I::mConsumableYN)
      .Field("mPaymentId", &I::mPaymentId)
      .Field("mPurchaseId", &I::mPurchaseId)
      .Field("mPurchaseDate", &I::mPurchaseDate)
      .Field("mVerifyUrl", &I::mVerifyUrl)
      .Field("mPassThroughParam", &I::mPassThroughParam)
      .Field("mItemImageUrl", &I::mItemImageUrl)
      .Field("mItemDownloadUrl", &I::mItemDownloadUrl)
      .Field("mReserved1", &I::mReserved1)
      .Field("mReserved2", &I::mReserved2)
      .Field("mOrderId", &I::mOrderId)
      .Field("mUdpSignature", &I::mUdpSignature)
      .Field("isMinorYN", &I::isMinorYN)
      .Field("obfuscatedAccountId", &I::obfuscatedAccountId)
      .Field("obfuscatedProfileId", &I::obfuscatedProfileId);
  // Also the form in which the answer to a subscription change is read.
  DescribeList<InnerPurchaseInfo>(types, "Pavex.InnerPurchaseInfo");
  using P = PurchaseVo;
  // Differs from the sent form in two places: `mIsConsumable` is added in front of the raw flag,
  // and `minorStatus` takes the place of `isMinorYN`.
  WithBaseFields(types.Record<P>("Pavex.PurchaseVo"))
      .Field("mIsConsumable", &P::mIsConsumable)
      .Field("mConsumableYN", &P::mConsumableYN)
      .Field("mPaymentId", &P::mPaymentId)
      .Field("mPurchaseId", &P::mPurchaseId)
      .Field("mPurchaseDate", &P::mPurchaseDate)
      .Field("mVerifyUrl", &P::mVerifyUrl)
      .Field("mPassThroughParam", &P::mPassThroughParam)
      .Field("mItemImageUrl", &P::mItemImageUrl)
      .Field("mItemDownloadUrl", &P::mItemDownloadUrl)
      .Field("mReserved1", &P::mReserved1)
      .Field("mReserved2", &P::mReserved2)
      .Field("mOrderId", &P::mOrderId)
      .Field("mUdpSignature", &P::mUdpSignature)
      .Field("minorStatus", &P::minorStatus)
      .Field("obfuscatedAccountId", &P::obfuscatedAccountId)
      .Field("obfuscatedProfileId", &P::obfuscatedProfileId);
  // Here `results` is an optional purchase, so the description has to allow for an answer without
  // one.
  DescribeList<PurchasedInfo>(types, "Pavex.PurchasedInfo");

  types.Record<ConsumeVo>("Pavex.ConsumeVo")
      .Field("mPurchaseId", &ConsumeVo::mPurchaseId)
      .Field("mStatusString", &ConsumeVo::mStatusString)
      .Field("mStatusCode", &ConsumeVo::mStatusCode);
  DescribeList<ConsumedList>(types, "Pavex.ConsumedList");
  // The three fields are inherited from `ConsumeVo` but are listed again, because the description
  // of one record does not carry over to another in this code. A field added to `ConsumeVo` has to
  // be added in both places.
  types.Record<AcknowledgeVo>("Pavex.AcknowledgeVo")
      .Field("mPurchaseId", &AcknowledgeVo::mPurchaseId)
      .Field("mStatusString", &AcknowledgeVo::mStatusString)
      .Field("mStatusCode", &AcknowledgeVo::mStatusCode);
  DescribeList<AcknowledgeList>(types, "Pavex.AcknowledgeList");
  types.Record<PromotionEligibilityVo>("Pavex.PromotionEligibilityVo")
      .Field("itemID", &PromotionEligibilityVo::itemID)
      .Field("pricing", &PromotionEligibilityVo::pricing);
  DescribeList<PromotionEligibilityList>(types, "Pavex.PromotionEligibilityList");
}

// Describes the adapter's public state and methods, then its two nested enums.
// `InitializeAdapter`, `Dispose`, the Java instance and the callback are left out, so the
// description offers no way to start the adapter.
void DescribeAdapter(reflect::Registry& types) {
  using A = SamsungPurchaseAdapter;
  // The parameter names are one text in the order of the C++ signature, and they include the
  // listener, which has a default value in C++. When a signature changes, its text has to be
  // changed by hand. The answer methods are listed with the single parameter `json`.
  DescribeManager<A>(
      types, "Pavex.SamsungPurchaseAdapter",
      "The bridge to Samsung in-app purchase, whose answers it receives. Nothing starts it in this build.")
      .Property("_lastSku", &A::_lastSku)
      .Property("isInitialized", &A::isInitialized)
      .Property("prodBuild", &A::prodBuild)
      .Property("testPurchaseResult", &A::testPurchaseResult)
      .Property("savedPassthroughParam", &A::savedPassthroughParam)
      .Property("obfuscatedAccountId", &A::obfuscatedAccountId)
      .Property("obfuscatedProfileId", &A::obfuscatedProfileId)
      .Property("_pendingPurchases", &A::_pendingPurchases)
      .Method("DisposeAdapter", &A::DisposeAdapter)
      .Method("GetProductsDetails", &A::GetProductsDetails, "itemIDs, listener")
      .Method("GetOwnedList", &A::GetOwnedList, "itemType, listener")
      .Method("StartPayment", &A::StartPayment, "product, developerPayload, listener")
      .Method("ConsumePurchasedItems", &A::ConsumePurchasedItems, "purchaseIDs, listener")
      .Method("AcknowledgePurchases", &A::AcknowledgePurchases, "purchaseIDs, listener")
      .Method("GetPromotionEligibility", &A::GetPromotionEligibility, "itemIDs, listener")
      .Method("ChangeSubscriptionPlan", &A::ChangeSubscriptionPlan,
              "oldItemID, newItemID, prorationMode, accountId, profileId, listener")
      .Method("SetObfuscatedAccountId", &A::SetObfuscatedAccountId, "accountId")
      .Method("SetObfuscatedProfileId", &A::SetObfuscatedProfileId, "profileId")
      .Method("ConfirmAllPendingPurchase", &A::ConfirmAllPendingPurchase)
      .StaticMethod("OnLog", &A::OnLog, "msg")
      .StaticMethod("OnError", &A::OnError, "msg")
      .StaticMethod("OnErrorFalse", &A::OnErrorFalse, "msg")
      .StaticMethod("CheckPurchaseFailureReason", &A::CheckPurchaseFailureReason, "responseCode")
      .Method("OnGetProductsDetails", &A::OnGetProductsDetails, "json")
      .Method("OnGetOwnedProducts", &A::OnGetOwnedProducts, "json")
      .Method("OnPayment", &A::OnPayment, "json")
      .Method("OnConsumePurchasedItems", &A::OnConsumePurchasedItems, "json")
      .Method("OnAcknowledgePurchases", &A::OnAcknowledgePurchases, "json")
      .Method("OnGetPromotionEligibility", &A::OnGetPromotionEligibility, "json")
      .Method("OnChangeSubscriptionPlan", &A::OnChangeSubscriptionPlan, "json");

  using T = A::TestResult;
  // Nested enums carry the adapter's name in front of their own, which keeps such general names as
  // "TestResult" apart from others.
  types.Enum<T>("Pavex.SamsungPurchaseAdapter.TestResult", {{"Success", T::Success}, {"Failure", T::Failure}});
  using R = A::ResponseCode;
  // Gives names to the codes; their numbers come from the enumerators themselves.
  // `CheckPurchaseFailureReason` casts and compares numbers, so it does not depend on this table.
  types.Enum<R>("Pavex.SamsungPurchaseAdapter.ResponseCode",
                {{"IAP_ERROR_NONE", R::IAP_ERROR_NONE},
                 {"IAP_PAYMENT_IS_CANCELED", R::IAP_PAYMENT_IS_CANCELED},
                 {"IAP_ERROR_INITIALIZATION", R::IAP_ERROR_INITIALIZATION},
                 {"IAP_ERROR_NEED_APP_UPGRADE", R::IAP_ERROR_NEED_APP_UPGRADE},
                 {"IAP_ERROR_COMMON", R::IAP_ERROR_COMMON},
                 {"IAP_ERROR_ALREADY_PURCHASED", R::IAP_ERROR_ALREADY_PURCHASED},
                 {"IAP_ERROR_WHILE_RUNNING", R::IAP_ERROR_WHILE_RUNNING},
                 {"IAP_ERROR_PRODUCT_DOES_NOT_EXIST", R::IAP_ERROR_PRODUCT_DOES_NOT_EXIST},
                 {"IAP_ERROR_CONFIRM_INBOX", R::IAP_ERROR_CONFIRM_INBOX},
                 {"IAP_ERROR_ITEM_GROUP_DOES_NOT_EXIST", R::IAP_ERROR_ITEM_GROUP_DOES_NOT_EXIST},
                 {"IAP_ERROR_NETWORK_NOT_AVAILABLE", R::IAP_ERROR_NETWORK_NOT_AVAILABLE},
                 {"IAP_ERROR_IOEXCEPTION_ERROR", R::IAP_ERROR_IOEXCEPTION_ERROR},
                 {"IAP_ERROR_SOCKET_TIMEOUT", R::IAP_ERROR_SOCKET_TIMEOUT},
                 {"IAP_ERROR_CONNECT_TIMEOUT", R::IAP_ERROR_CONNECT_TIMEOUT},
                 {"IAP_ERROR_NOT_EXIST_LOCAL_PRICE", R::IAP_ERROR_NOT_EXIST_LOCAL_PRICE},
                 {"IAP_ERROR_NOT_AVAILABLE_SHOP", R::IAP_ERROR_NOT_AVAILABLE_SHOP},
                 {"IAP_ERROR_INVALID_ACCESS_TOKEN", R::IAP_ERROR_INVALID_ACCESS_TOKEN}});
}

}  // namespace

// The order leads from simple types to those built on them: the shell's enums and records that
// occur as fields are described before the records that hold them, and the adapter, with its list
// of owned items, comes last. A new group belongs after the types it uses.
void DescribeSamsungStore(reflect::Registry& types) {
  DescribeEnums(types);
  DescribeProducts(types);
  DescribeSubscriptionPrices(types);
  DescribeOwned(types);
  DescribePurchases(types);
  DescribeAdapter(types);
}

}  // namespace shell

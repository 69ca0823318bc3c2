// The records of the Samsung in-app-purchase answers: those "as sent" by the Java side, and those converted from them
// for the shell's use. Keys are the field names, in the order given here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// Sent to Java by name, so a name matters here and its position does not. `InitializeAdapter`
// chooses the production mode.
enum class OperationMode { OPERATION_MODE_TEST_FAILURE, OPERATION_MODE_PRODUCTION, OPERATION_MODE_TEST };
// Also sent by name. The adapter and the store extension both ask for `item`.
enum class ItemType { item, subscription, all };
enum class ProrationMode { INSTANT_PRORATED_DATE, INSTANT_PRORATED_CHARGE, INSTANT_NO_PRORATION, DEFERRED };
// Comes from the "Y" or "N" of `acknowledgeYN`; `UNSUPPORTED` stands for any other text.
enum class AcknowledgedStatus { UNSUPPORTED, NOT_ACKNOWLEDGED, ACKNOWLEDGED };
// `UNIDENTIFIED` is kept when the answer says neither "Y" nor "N".
enum class MinorStatus { UNIDENTIFIED, NOT_MINOR, MINOR };
// The order is part of the format: the Java side sends 0, 1 or 2 as text, and the number is cast
// straight to this enum. A new enumerator put in between would change the meaning of the later
// numbers.
enum class PriceChangeMode {
  PRICE_INCREASE_USER_AGREEMENT_REQUIRED,
  PRICE_INCREASE_NO_USER_AGREEMENT_REQUIRED,
  PRICE_DECREASE,
};

struct ErrorVo {
  // 0 means success. The default is 1, the number of `IAP_PAYMENT_IS_CANCELED`, so an error record
  // that was never filled in does not pass for a success.
  int32_t errorCode = 1;
  std::string errorString;
  std::string extraString;
};

// The item fields shared by products, owned items and purchases. The converting constructors copy
// them in one step, through the base part of the sent record.
struct BaseVo {
  std::string mItemId;
  std::string mItemName;
  std::string mItemPrice;  // A decimal number, written without regard to any locale.
  std::string mItemPriceString;
  std::string mCurrencyUnit;
  std::string mCurrencyCode;
  std::string mItemDesc;
  std::string mType;
};

// Used as sent, without a converted twin, so flags and numbers stay text here and a reader has to
// parse them, as `OnGetProductsDetails` does with the price.
struct ProductVo : BaseVo {
  std::string mConsumableYN;
  std::string mItemImageUrl;
  std::string mItemDownloadUrl;
  std::string mReserved1;
  std::string mReserved2;
  std::string mFreeTrialPeriod;
  std::string mSubscriptionDurationUnit;
  std::string mSubscriptionDurationMultiplier;
  std::string mTieredPrice;
  std::string mTieredPriceString;
  std::string mTieredSubscriptionYN;
  std::string mTieredSubscriptionDurationUnit;
  std::string mTieredSubscriptionDurationMultiplier;
  std::string mTieredSubscriptionCount;
  std::string mShowStartDate;
  std::string mShowEndDate;
};

// The list answers share this shape of `errorInfo` and `results`, and the common description of
// lists needs both names.
struct ProductInfoList {
  ErrorVo errorInfo;
  std::vector<ProductVo> results;
};

// The price change as Java sends it: the two prices are numbers, but the mode and the consent are
// text.
struct InnerSubscriptionPriceChangeVo {
  std::string appName;
  std::string itemName;
  std::string subscriptionPaymentFreqUnit;
  std::string subscriptionPaymentFreqN;
  std::string startDate;
  double originalLocalPrice = 0;
  std::string originalLocalPriceString;
  double newLocalPrice = 0;
  std::string newLocalPriceString;
  // These two defaults convert to false and to the first price-change mode, the same values that a
  // default `SubscriptionPriceChangeVo` has.
  std::string isConsented = "N";
  std::string priceChangeMode = "0";
};

struct SubscriptionPriceChangeVo {
  SubscriptionPriceChangeVo() = default;
  explicit SubscriptionPriceChangeVo(const InnerSubscriptionPriceChangeVo& sent);

  std::string appName;
  std::string itemName;
  std::string subscriptionDurationUnit;
  std::string subscriptionDurationMultiplier;
  std::string startDate;
  double originalLocalPrice = 0;
  std::string originalLocalPriceString;
  double newLocalPrice = 0;
  std::string newLocalPriceString;
  bool isConsented = false;
  PriceChangeMode priceChangeMode = PriceChangeMode::PRICE_INCREASE_USER_AGREEMENT_REQUIRED;
};

// An owned item as sent, with its flags still in text form.
struct InnerOwnedProductVo : BaseVo {
  std::string mConsumableYN;
  std::string mSubscriptionEndDate;
  std::string mPaymentId;
  std::string mPurchaseId;
  std::string mPurchaseDate;
  std::string mPassThroughParam;
  std::optional<std::string> changeSubscriptionPrices;  // JSON text of an `InnerSubscriptionPriceChangeVo`.
  std::string obfuscatedAccountId;
  std::string obfuscatedProfileId;
  std::string acknowledgeYN;
};

struct InnerOwnedProductList {
  ErrorVo errorInfo;
  std::vector<InnerOwnedProductVo> results;
};

// `OnGetOwnedProducts` writes this record out as the receipt, so renaming a field or changing an
// enum here alters what the purchasing package receives.
struct OwnedProductVo : BaseVo {
  OwnedProductVo() = default;
  explicit OwnedProductVo(const InnerOwnedProductVo& sent);

  bool mIsConsumable = false;
  std::string mConsumableYN;
  std::string mSubscriptionEndDate;
  std::string mPaymentId;
  std::string mPurchaseId;
  std::string mPurchaseDate;
  std::string mPassThroughParam;
  std::string changeSubscriptionPrices;
  // Has a value only when the item carried a price-change text that could be read.
  std::optional<SubscriptionPriceChangeVo> subscriptionPriceChangeVo;
  std::string obfuscatedAccountId;
  std::string obfuscatedProfileId;
  AcknowledgedStatus acknowledgedStatus = AcknowledgedStatus::UNSUPPORTED;
};

struct OwnedProductList {
  OwnedProductList() = default;
  explicit OwnedProductList(const InnerOwnedProductList& sent);

  ErrorVo errorInfo;
  std::vector<OwnedProductVo> results;
};

// `OnPayment` writes this sent form out as the receipt, not `PurchaseVo`, so these names are the
// ones the package gets for a new payment.
struct InnerPurchaseVo : BaseVo {
  std::string mConsumableYN;
  std::string mPaymentId;
  std::string mPurchaseId;
  std::string mPurchaseDate;
  std::string mVerifyUrl;
  std::string mPassThroughParam;
  std::string mItemImageUrl;
  std::string mItemDownloadUrl;
  std::string mReserved1;
  std::string mReserved2;
  std::string mOrderId;
  std::string mUdpSignature;
  // Neither "Y" nor "N", so a missing flag converts to `MinorStatus::UNIDENTIFIED`.
  std::string isMinorYN = "UNIDENTIFIED";
  std::string obfuscatedAccountId;
  std::string obfuscatedProfileId;
};

struct InnerPurchaseInfo {
  ErrorVo errorInfo;
  // A single record despite the plural name. A failed or cancelled payment may come without one.
  std::optional<InnerPurchaseVo> results;
};

// The shell's form of a purchase, with a boolean and an enum made from the text flags. The raw
// consumable flag is kept beside the boolean.
struct PurchaseVo : BaseVo {
  PurchaseVo() = default;
  explicit PurchaseVo(const InnerPurchaseVo& sent);

  bool mIsConsumable = false;
  std::string mConsumableYN;
  std::string mPaymentId;
  std::string mPurchaseId;
  std::string mPurchaseDate;
  std::string mVerifyUrl;
  std::string mPassThroughParam;
  std::string mItemImageUrl;
  std::string mItemDownloadUrl;
  std::string mReserved1;
  std::string mReserved2;
  std::string mOrderId;
  std::string mUdpSignature;
  MinorStatus minorStatus = MinorStatus::UNIDENTIFIED;
  std::string obfuscatedAccountId;
  std::string obfuscatedProfileId;
};

// A caller has to test `results` before using it, and `errorInfo` as well before it treats the
// payment as made.
struct PurchasedInfo {
  PurchasedInfo() = default;
  explicit PurchasedInfo(const InnerPurchaseInfo& sent);

  ErrorVo errorInfo;
  std::optional<PurchaseVo> results;
};

struct ConsumeVo {
  std::string mPurchaseId;
  std::string mStatusString;
  // 0 means that the item was handled; `OnConsumePurchasedItems` logs any other number as a
  // failure.
  int32_t mStatusCode = 0;
};

struct ConsumedList {
  ErrorVo errorInfo;
  std::vector<ConsumeVo> results;
};

// Adds no fields, but as a type of its own it can be described under its own name.
struct AcknowledgeVo : ConsumeVo {};

struct AcknowledgeList {
  ErrorVo errorInfo;
  std::vector<AcknowledgeVo> results;
};

// Both fields are text as sent, and the answer method logs the item id.
struct PromotionEligibilityVo {
  std::string itemID;
  std::string pricing;
};

struct PromotionEligibilityList {
  ErrorVo errorInfo;
  std::vector<PromotionEligibilityVo> results;
};

}  // namespace shell

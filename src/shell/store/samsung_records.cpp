/*
 * Converts the records as sent by the Java side into those the shell works with. The constructors
 * copy plain texts, turn "Y" and "N" flags into booleans or three-state enums, and read the price
 * change that an owned item carries as nested JSON. A detail that cannot be read is logged and
 * leaves its field at the default, so that the rest of the record survives. The answer methods run
 * these conversions after the outer JSON has been parsed.
 */
#include "shell/store/samsung_records.h"

#include "base/text.h"
#include "engine/system/log.h"
#include "reflect/convert.h"
#include "reflect/json.h"

namespace shell {
namespace {

// Exactly "Y" counts: "N", "y" and empty text all give false.
bool IsYes(const std::string& flag) { return flag == "Y"; }

}  // namespace

// The two payment-frequency fields get duration names here; the other texts and both prices keep
// theirs.
SubscriptionPriceChangeVo::SubscriptionPriceChangeVo(const InnerSubscriptionPriceChangeVo& sent)
    : appName(sent.appName),
      itemName(sent.itemName),
      subscriptionDurationUnit(sent.subscriptionPaymentFreqUnit),
      subscriptionDurationMultiplier(sent.subscriptionPaymentFreqN),
      startDate(sent.startDate),
      originalLocalPrice(sent.originalLocalPrice),
      originalLocalPriceString(sent.originalLocalPriceString),
      newLocalPrice(sent.newLocalPrice),
      newLocalPriceString(sent.newLocalPriceString),
      isConsented(IsYes(sent.isConsented)) {
  // The mode arrives as a number in text and is cast by position: "2" gives `PRICE_DECREASE`. Text
  // that is no number keeps the default, the first enumerator.
  if (const auto mode = base::ParseNumber<int32_t>(sent.priceChangeMode)) {
    priceChangeMode = static_cast<PriceChangeMode>(*mode);
    engine::Log::Info("SubscriptionPriceChangeVo priceChangeMode: " + reflect::NameOf(priceChangeMode));
  } else {
    engine::Log::Info("FormatException: SubscriptionPriceChangeVo");
  }
}

OwnedProductVo::OwnedProductVo(const InnerOwnedProductVo& sent)
    : BaseVo(sent),
      mIsConsumable(IsYes(sent.mConsumableYN)),
      mConsumableYN(sent.mConsumableYN),
      mSubscriptionEndDate(sent.mSubscriptionEndDate),
      mPaymentId(sent.mPaymentId),
      mPurchaseId(sent.mPurchaseId),
      mPurchaseDate(sent.mPurchaseDate),
      mPassThroughParam(sent.mPassThroughParam),
      obfuscatedAccountId(sent.obfuscatedAccountId),
      obfuscatedProfileId(sent.obfuscatedProfileId) {
  // Absent and empty text both mean that there is no price change, and the optional stays empty.
  if (sent.changeSubscriptionPrices && !sent.changeSubscriptionPrices->empty()) {
    // Caught here because the caller's own catch covers the outer parse alone; an exception
    // leaving this constructor would cost the whole owned list.
    try {
      subscriptionPriceChangeVo.emplace(
          reflect::FromJsonText<InnerSubscriptionPriceChangeVo>(*sent.changeSubscriptionPrices));
    } catch (const std::exception& failure) {
      engine::Log::Warning(std::string("OwnedProductVo: unreadable changeSubscriptionPrices: ") + failure.what());
    }
  }
  // Any other text, an empty one included, leaves the status at `UNSUPPORTED`, so an unknown flag
  // is not mistaken for "not acknowledged".
  if (sent.acknowledgeYN == "Y") {
    acknowledgedStatus = AcknowledgedStatus::ACKNOWLEDGED;
  } else if (sent.acknowledgeYN == "N") {
    acknowledgedStatus = AcknowledgedStatus::NOT_ACKNOWLEDGED;
  }
}

// Keeps the order as sent, which matters because `OnGetOwnedProducts` reports the first item.
OwnedProductList::OwnedProductList(const InnerOwnedProductList& sent) : errorInfo(sent.errorInfo) {
  for (const InnerOwnedProductVo& item : sent.results) results.emplace_back(item);
}

PurchaseVo::PurchaseVo(const InnerPurchaseVo& sent)
    : BaseVo(sent),
      mIsConsumable(IsYes(sent.mConsumableYN)),
      mConsumableYN(sent.mConsumableYN),
      mPaymentId(sent.mPaymentId),
      mPurchaseId(sent.mPurchaseId),
      mPurchaseDate(sent.mPurchaseDate),
      mVerifyUrl(sent.mVerifyUrl),
      mPassThroughParam(sent.mPassThroughParam),
      mItemImageUrl(sent.mItemImageUrl),
      mItemDownloadUrl(sent.mItemDownloadUrl),
      mReserved1(sent.mReserved1),
      mReserved2(sent.mReserved2),
      mOrderId(sent.mOrderId),
      mUdpSignature(sent.mUdpSignature),
      obfuscatedAccountId(sent.obfuscatedAccountId),
      obfuscatedProfileId(sent.obfuscatedProfileId) {
  // The default text "UNIDENTIFIED" matches neither branch, so the status stays `UNIDENTIFIED`.
  if (sent.isMinorYN == "Y") {
    minorStatus = MinorStatus::MINOR;
  } else if (sent.isMinorYN == "N") {
    minorStatus = MinorStatus::NOT_MINOR;
  }
}

// Results are present here exactly when they were sent; `OnPayment` relies on this when it goes
// back to the sent record.
PurchasedInfo::PurchasedInfo(const InnerPurchaseInfo& sent) : errorInfo(sent.errorInfo) {
  if (sent.results) results.emplace(*sent.results);
}

}  // namespace shell

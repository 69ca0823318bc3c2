// The Samsung adapter's handling of the Java side's answers.
#include "base/format.h"
#include "base/text.h"
#include "reflect/json.h"
#include "shell/store/samsung_purchase_adapter.h"
#include "shell/store/secret_mask.h"

namespace shell {
namespace {

using platform::purchasing::ProductDescription;

// An answer that does not parse is logged and goes no further.
template <class Record>
std::optional<Record> Read(const std::optional<std::string>& json, std::string_view answer) {
  // An absent message is parsed as empty text. Whatever the parser throws ends here as a warning
  // that names the answer and the cause, and the empty optional tells the caller to stop before it
  // touches any state or the callback.
  try {
    return reflect::FromJsonText<Record>(json.value_or(""));
  } catch (const std::exception& failure) {
    SamsungPurchaseAdapter::OnError(base::Format("{0}: unreadable answer: {1}", answer, failure.what()));
    return std::nullopt;
  }
}

}  // namespace

// Passes the product list on to the store callback. The raw text is logged before parsing, so an
// unreadable answer can still be seen in the log.
void SamsungPurchaseAdapter::OnGetProductsDetails(const std::optional<std::string>& json) {
  OnLog("[Callback] OnGetProductsDetails : " + json.value_or(""));
  const auto list = Read<ProductInfoList>(json, "OnGetProductsDetails");
  if (!list) return;
  OnLog(base::Format("[Callback] OnGetProductsDetails cnt:{0}", list->results.size()));
  for (const ProductVo& product : list->results) OnLog("[Callback] OnGetProductsDetails: " + product.mItemName);
  // An empty list or a nonzero error code ends here, so the package hears of products only when
  // there is at least one.
  if (list->results.empty() || list->errorInfo.errorCode != 0) return;

  std::vector<ProductDescription> products;
  for (const ProductVo& product : list->results) {
    // The numeric price is read from the plain decimal text, and the display string is passed on
    // unchanged beside it. Text such as "4.99" gives 4.99; text that is no number gives 0 and the
    // product is still reported.
    const double price = base::ParseNumber<double>(product.mItemPrice).value_or(0);
    products.push_back(
        {product.mItemId,
         {product.mItemPriceString, product.mItemName, product.mItemDesc, product.mCurrencyCode, price}});
  }
  // The callback is null before initialization and after `Dispose`, so a late answer is then
  // logged and dropped.
  if (_callback) _callback->OnProductsRetrieved(products);
}

// Remembers all owned items for `ConfirmAllPendingPurchase` and reports the first one as a
// successful purchase.
void SamsungPurchaseAdapter::OnGetOwnedProducts(const std::optional<std::string>& json) {
  OnLog("[Callback] OnGetOwnedProducts");
  const auto sent = Read<InnerOwnedProductList>(json, "OnGetOwnedProducts");
  if (!sent) return;
  OwnedProductList owned(*sent);
  OnLog(base::Format("[Callback] OnGetOwnedProducts cnt={0}", owned.results.size()));
  if (owned.errorInfo.errorCode != 0) return;
  OnLog("[Callback] Query the purchase successfully.");
  // Replaces the former list even when the new one is empty, so purchases no longer owned are
  // forgotten, while a failed answer has returned above and leaves the old list. The copy is taken
  // before the parameter is filled in below, so it keeps the parameters as they were sent.
  _pendingPurchases = owned.results;
  if (owned.results.empty()) return;

  OwnedProductVo& first = owned.results.front();
  // The item's own parameter wins; a blank one takes the payload saved by the last `StartPayment`,
  // if there was one.
  if (first.mPassThroughParam.empty() && !savedPassthroughParam.empty())
    first.mPassThroughParam = savedPassthroughParam;
  _lastSku = first.mItemId;
  // The receipt is the JSON of the converted record, unlike in `OnPayment`. The purchase id serves
  // as transaction id, which `FinishTransaction` later hands back to consume the item.
  if (_callback) _callback->OnPurchaseSucceeded(first.mItemId, reflect::ToJsonText(first), first.mPurchaseId);
}

// Turns the answer to `StartPayment` into one success or one failure for the callback. The text
// holds purchase ids, so it is masked before it is logged.
void SamsungPurchaseAdapter::OnPayment(const std::optional<std::string>& json) {
  OnLog("[Callback] OnPayment: " + MaskSecrets(json.value_or("")));
  const auto sent = Read<InnerPurchaseInfo>(json, "OnPayment");
  if (!sent) return;
  PurchasedInfo info(*sent);
  // Success needs both a record and code 0. A record that comes with code -1003, for example, is
  // still a failure.
  if (info.results && info.errorInfo.errorCode == 0) {
    OnLog("[Callback] OnPayment: purchased " + info.results->mItemId);
    // The receipt is written from the record as sent, so this needs its own copy that can be
    // changed. `sent->results` must hold a value here, because `PurchasedInfo` fills its own
    // results from nothing else.
    InnerPurchaseVo received = *sent->results;
    if (info.results->mPassThroughParam.empty()) info.results->mPassThroughParam = savedPassthroughParam;
    // The saved payload was not part of the Java request, so the receipt gets it here when the
    // answer has none.
    if (received.mPassThroughParam.empty()) received.mPassThroughParam = savedPassthroughParam;
    _lastSku = info.results->mItemId;
    if (_callback) {
      _callback->OnPurchaseSucceeded(info.results->mItemId, reflect::ToJsonText(received), info.results->mPurchaseId);
    }
    return;
  }
  // Without a record or an error, the default error's code 1 makes it a cancel.
  const ErrorVo& error = info.errorInfo;
  OnError(
      base::Format("[Callback] OnPayment: the purchase failed with code {0}: {1}", error.errorCode, error.errorString));
  if (_callback) {
    // A failed answer may carry no record, so the product is named from `_lastSku`, which
    // `StartPayment` set. Code -1005, for example, is reported as `ProductUnavailable`, with the
    // number kept in the message.
    _callback->OnPurchaseFailed(
        {_lastSku, CheckPurchaseFailureReason(error.errorCode),
         base::Format("[{0}] ErrorCode={1} Failed to make the purchase.", error.errorString, error.errorCode)});
  }
}

// Only logs the outcome. The package is not called from here; `ConfirmAllPendingPurchase` tells it
// of a consume as soon as the request is accepted.
void SamsungPurchaseAdapter::OnConsumePurchasedItems(const std::optional<std::string>& json) {
  OnLog("[Callback] OnConsumePurchasedItems : " + MaskSecrets(json.value_or("")));
  const auto list = Read<ConsumedList>(json, "OnConsumePurchasedItems");
  if (!list) return;
  OnLog(base::Format("[Callback] OnConsumePurchasedItems cnt:{0}", list->results.size()));
  for (const ConsumeVo& item : list->results) OnLog("OnConsumePurchasedItems: " + MaskSecret(item.mPurchaseId));
  if (list->errorInfo.errorCode != 0) return;
  OnLog("Consume the purchase successfully.");
  if (list->results.empty()) return;
  const ConsumeVo& first = list->results.front();
  // Status 0 means consumed. This looks at the first item, while the loop above logs the id of
  // each one without its status.
  if (first.mStatusCode != 0) {
    OnError("OnConsumePurchasedItems Failed: " + MaskSecret(first.mPurchaseId));
  } else {
    OnLog("OnConsumePurchasedItems: " + MaskSecret(first.mPurchaseId));
  }
}

// Logs the acknowledged purchases and changes no state; the answer's error code shows up in the
// raw text alone.
void SamsungPurchaseAdapter::OnAcknowledgePurchases(const std::optional<std::string>& json) {
  OnLog("[Callback] OnAcknowledgePurchases : " + MaskSecrets(json.value_or("")));
  const auto list = Read<AcknowledgeList>(json, "OnAcknowledgePurchases");
  if (!list) return;
  OnLog(base::Format("[Callback] OnAcknowledgePurchases cnt:{0}", list->results.size()));
  for (const AcknowledgeVo& item : list->results) OnLog("OnAcknowledgePurchases: " + MaskSecret(item.mPurchaseId));
}

void SamsungPurchaseAdapter::OnGetPromotionEligibility(const std::optional<std::string>& json) {
  OnLog("[Callback] OnGetPromotionEligibility : " + json.value_or(""));
  const auto list = Read<PromotionEligibilityList>(json, "OnGetPromotionEligibility");
  if (!list) return;
  OnLog(base::Format("[Callback] OnGetPromotionEligibility cnt:{0}", list->results.size()));
  for (const PromotionEligibilityVo& item : list->results) OnLog("onGetPromotionEligibility: " + item.itemID);
}

// Compares the new plan with the values held by the adapter. A difference is logged and nothing
// more: neither the callback nor the saved state is touched.
void SamsungPurchaseAdapter::OnChangeSubscriptionPlan(const std::optional<std::string>& json) {
  OnLog("[Callback] onChangeSubscriptionPlan: " + MaskSecrets(json.value_or("")));
  const auto sent = Read<InnerPurchaseInfo>(json, "OnChangeSubscriptionPlan");
  if (!sent) return;
  const PurchasedInfo info(*sent);
  if (!info.results) return;
  const PurchaseVo& plan = *info.results;
  // An empty saved value means that there is nothing to compare with, so each of these three
  // checks is then skipped.
  if (!savedPassthroughParam.empty() && savedPassthroughParam != plan.mPassThroughParam) {
    OnLog("PassThroughParam is different!!!");
  }
  if (!obfuscatedAccountId.empty() && obfuscatedAccountId != plan.obfuscatedAccountId) {
    OnLog("ObfuscatedAccountId is different!!!");
  }
  if (!obfuscatedProfileId.empty() && obfuscatedProfileId != plan.obfuscatedProfileId) {
    OnLog("ObfuscatedProfileId is different!!!");
  }
}

}  // namespace shell

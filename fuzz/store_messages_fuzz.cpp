// The store's messages from the Android side: every answer record, the receipts built from the purchaser's JSON and
// the masking that keeps their secrets out of the log. The first byte picks the reader.
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "fuzz_player.h"
#include "reflect/json.h"
#include "shell/store/aptoide_records.h"
#include "shell/store/receipt_builders.h"
#include "shell/store/samsung_records.h"
#include "shell/store/secret_mask.h"

namespace {

template <class Record>
void Read(std::string_view text) {
  try {
    reflect::FromJsonText<Record>(text);
  } catch (const base::Error&) {
  }
}

void Receipts(std::string_view text) {
  reflect::Json receipt;
  try {
    receipt = reflect::ParseJson(text);
  } catch (const base::Error&) {
    return;
  }
  for (const auto build :
       {&shell::AppleReceipt, &shell::GooglePlayReceipt, &shell::AmazonReceipt, &shell::SamsungReceipt}) {
    try {
      build("order", receipt);
    } catch (const base::Error&) {
    }
  }
  try {
    shell::AptoideReceipt("sku", "order", receipt);
  } catch (const base::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::Player();
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  shell::MaskSecrets(text);
  switch (data[0] % 8) {
    case 0: Read<shell::PurchaseData>(text); break;
    case 1: Read<shell::ProductInfoList>(text); break;
    case 2: Read<shell::InnerOwnedProductList>(text); break;
    case 3: Read<shell::InnerPurchaseInfo>(text); break;
    case 4: Read<shell::ConsumedList>(text); break;
    case 5: Read<shell::AcknowledgeList>(text); break;
    case 6: Read<shell::PromotionEligibilityList>(text); break;
    default: Receipts(text); break;
  }
  fuzz::ForgetLog();
  return 0;
}

#include "platform/purchasing/receipt.h"

#include <nlohmann/json.hpp>

#include "reflect/json.h"

namespace platform::purchasing {

std::string PackageReceipt(std::string_view store, std::string_view transactionId, std::string_view payload) {
  return reflect::JsonText({{"Store", std::string(store)},
                            {"TransactionID", std::string(transactionId)},
                            {"Payload", std::string(payload)}});
}

}  // namespace platform::purchasing

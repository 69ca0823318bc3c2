#include "platform/purchasing/pending_transactions.h"

namespace platform::purchasing {

void PendingTransactions::Paid(const std::string& productId, const std::string& transactionId) {
  _underWay.erase(productId);
  _paid[productId] = transactionId;
}

std::optional<std::string> PendingTransactions::TransactionOf(const std::string& productId) const {
  const auto found = _paid.find(productId);
  if (found == _paid.end()) return std::nullopt;
  return found->second;
}

void PendingTransactions::Finish(const std::string& productId) {
  const auto found = _paid.find(productId);
  if (found == _paid.end()) return;
  _finished.insert(found->second);
  _paid.erase(found);
}

}  // namespace platform::purchasing

/*
 * Moves a purchase from under way to paid to finished. The first two steps are keyed by product
 * id, the last by transaction id, so a finished transaction is still recognised when the product
 * is bought again.
 */
#include "platform/purchasing/pending_transactions.h"

#include <algorithm>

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
  if (const auto found = _paid.find(productId); found != _paid.end()) Close(found);
}

void PendingTransactions::FinishTransaction(const std::string& transactionId) {
  const auto found = std::ranges::find(_paid, transactionId, &PaidMap::value_type::second);
  if (found != _paid.end()) Close(found);
}

void PendingTransactions::Close(PaidMap::iterator payment) {
  // The id is copied out first, because erasing the entry destroys the string that it is read
  // from.
  _finished.insert(payment->second);
  _paid.erase(payment);
}

}  // namespace platform::purchasing

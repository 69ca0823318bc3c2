// The purchases that are open, by product id: those under way, whose payment the store has not reported yet, and those
// paid for that the app has not confirmed. A product with an open purchase cannot be bought again. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform::purchasing {

class PendingTransactions {
 public:
  bool IsOpen(const std::string& productId) const { return _underWay.contains(productId) || _paid.contains(productId); }

  void Begin(const std::string& productId) { _underWay.insert(productId); }
  // The store answered the attempt, either way.
  void EndAttempt(const std::string& productId) { _underWay.erase(productId); }
  // For an answer that names no product: whichever attempt it was, none is left waiting for it.
  void EndAttempts() { _underWay.clear(); }

  // The payment that confirming the product will finish. A later payment of the product takes its place.
  void Paid(const std::string& productId, const std::string& transactionId);
  std::optional<std::string> TransactionOf(const std::string& productId) const;

  // Closes the product's payment and remembers its transaction as finished.
  void Finish(const std::string& productId);
  // The same for the payment of this transaction. One that is not open is not remembered: the app was never given it
  // to credit.
  void FinishTransaction(const std::string& transactionId);
  bool WasFinished(const std::string& transactionId) const { return _finished.contains(transactionId); }

 private:
  using PaidMap = std::map<std::string, std::string, std::less<>>;  // Product id to transaction id.

  void Close(PaidMap::iterator payment);

  std::set<std::string, std::less<>> _underWay;
  PaidMap _paid;
  std::set<std::string, std::less<>> _finished;
};

}  // namespace platform::purchasing

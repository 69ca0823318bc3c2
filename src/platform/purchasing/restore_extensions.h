// The extensions through which the stores of Apple's systems and of Google Play give back what was bought before.
// No module of this build binds either.
#pragma once

#include "base/callback.h"
#include "platform/purchasing/extensions.h"

namespace platform::purchasing {

class TransactionRestorer : public StoreExtension {
 public:
  // The restored purchases arrive as payments; `done` hears whether the store could look.
  virtual void RestoreTransactions(base::Callback<void(bool)> done) = 0;
};

class AppleExtensions : public TransactionRestorer {};
class GooglePlayStoreExtensions : public TransactionRestorer {};

}  // namespace platform::purchasing

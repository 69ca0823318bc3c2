/*
 * Publishes the purchase side of `SDKManager` to scripts. Each entry pairs the name that scripts
 * call with a pointer to the C++ member, and where there are parameters it also gives their names
 * as one text. The entries hold no purchase logic, so a script's call goes to the member named
 * beside it.
 */
#include "reflect/describe.h"
#include "shell/facade/sdk_manager.h"
#include "shell/types.h"

namespace shell {

// The script names and the parameter lists are plain strings, which the compiler does not compare
// with the C++ members. Renaming a member leaves its script name unchanged, while a parameter
// added or moved in C++ has to be changed here by hand.
void DescribeFacadePurchases(reflect::Registry& types) {
  using M = SDKManager;
  types.Extend<M>()
      .Method("AddProducts", &M::AddProducts, "products, productType")
      .Doc("Registers each id with the type: 1 non-consumable, 2 subscription, anything else consumable.")
      .Method("InitializeStoreIAP", &M::InitializeStoreIAP, "payCallback")
      .Doc(
          "Starts the store once, when products are registered. `payCallback(code, sku, text)` hears every payment, "
          "with code 0 and the receipt JSON, and every failure, with code 1 and a text.")
      .Method("Buy", &M::Buy, "product, productId")
      .Doc("`productId` is the developer payload that the receipt carries back.")
      .Method("ConfirmPendingPurchase", &M::ConfirmPendingPurchase, "productId")
      .Doc(
          "Lets the store consume the payment once it is credited; an id that the store does not know confirms the "
          "last paid product.")
      .Method("QueryAllPendingPurchase", &M::QueryAllPendingPurchase)
      .Doc("Asks the store for payments that were never consumed; the first of them reaches the pay callback.")
      .Method("ConfirmAllPendingPurchase", &M::ConfirmAllPendingPurchase)
      .Doc("Consumes every payment of the last query's answer, including those that Lua has not been shown.")
      .Method("GetLocalizedPriceById", &M::GetLocalizedPriceById, "productId")
      .Doc("nil until the store has described the product.")
      .Method("GetLocalizedPriceNumById", &M::GetLocalizedPriceNumById, "productId")
      .Doc("-1 until the store has described the product.")
      .Method("GetLocalizedProductInfoById", &M::GetLocalizedProductInfoById, "productId")
      .Method("GetIsoCurrencyCodeById", &M::GetIsoCurrencyCodeById, "productId")
      .Doc("\"USD\" until the store is started.")
      .Method("InitPurchaserGUID", &M::InitPurchaserGUID, "guid");
}

}  // namespace shell

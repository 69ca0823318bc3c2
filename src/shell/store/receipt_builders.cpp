/*
 * Turns each store's receipt into the JSON text handed to Lua, along with a result code and, for
 * most stores, a telemetry line. Small helpers make missing or malformed input come out as null or
 * an empty object, so the builders can read nested members without checking each step. Only the
 * Aptoide and Google Play builders examine the purchase state and can answer with code 1; the
 * others report success whatever the receipt holds.
 */
#include "shell/store/receipt_builders.h"

#include <nlohmann/json.hpp>

#include "base/format.h"

namespace shell {
namespace {

using reflect::Json;

// A store's receipt text as JSON; an empty object when it is not JSON.
Json Parsed(const Json& text) {
  // A missing member arrives as null and ends here. Valid JSON that is no object, such as "[1]",
  // is returned as it is, so callers read the result through Member or test it first.
  if (!text.is_string()) return Json::object();
  try {
    return reflect::ParseJson(text.get<std::string>());
  } catch (const std::exception&) {
    return Json::object();
  }
}

// Null stands for both a missing member and a parent that is no object, which lets lookups be
// chained.
Json Member(const Json& object, const char* name) {
  return object.is_object() && object.contains(name) ? object.at(name) : Json();
}

// The way a value reads in a text: a string as it is, nothing as empty.
std::string TextOf(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // Numbers take their JSON form, so the number 0 and the string "0" both read as "0".
  return value.dump();
}

// Leaves the key out altogether where a plain assignment would write a null.
void AddOptional(Json& object, const char* name, const Json& value) {
  if (!value.is_null()) object[name] = value;
}

}  // namespace

ReceiptOutcome AptoideReceipt(const std::string& lastPurchaseSku, const std::string& id, const Json& receipt) {
  const Json purchase = Parsed(Member(receipt, "Payload"));
  if (!purchase.is_object() || !purchase.contains("purchaseState")) {
    return {1, lastPurchaseSku, "Purchase FAIL 'purchaseState' not exist", std::nullopt};
  }
  const Json orderId = Member(purchase, "orderId");
  const Json originalJson = Member(purchase, "originalJson");
  const std::string state = TextOf(purchase.at("purchaseState"));
  const std::string telemetry =
      base::Format("product={0},oid={1},state={2},pay_load={3}", id, TextOf(orderId), state, TextOf(originalJson));
  // The comparison is on text, so a state of 0 passes as a number or as a string. A null state
  // reads as empty and fails.
  if (state != "0") {
    return {1, lastPurchaseSku, base::Format("Purchase FAIL [{0}] purchaseState={1}", TextOf(orderId), state),
            telemetry};
  }
  // originalJson is passed on as received, without parsing. A missing developerPayload or
  // originalJson appears as null here, since these keys are always written.
  const Json lua = {{"platform", "aptoide"},
                    {"signature", "null"},
                    {"payload", Member(purchase, "developerPayload")},
                    {"data", originalJson},
                    {"ver", 2}};
  return {0, lastPurchaseSku, reflect::JsonText(lua), telemetry};
}

ReceiptOutcome AppleReceipt(const std::string& id, const Json& receipt) {
  Json lua = {{"platform", "ios"}, {"identifier", id}};
  AddOptional(lua, "transaction_id", Member(receipt, "TransactionID"));
  // The payload goes out unparsed.
  AddOptional(lua, "receipt", Member(receipt, "Payload"));
  return {0, id, reflect::JsonText(lua),
          base::Format("product={0},oid={1}", id, TextOf(Member(receipt, "TransactionID")))};
}

// The receipt is nested twice: "Payload" is JSON text whose "json" member is JSON text again. That
// inner text is handed on unchanged next to its signature, because the signature covers the exact
// text; the parsed copy serves only the state check and telemetry.
ReceiptOutcome GooglePlayReceipt(const std::string& id, const Json& receipt) {
  const Json payload = Parsed(Member(receipt, "Payload"));
  Json lua = {{"platform", "android"}};
  AddOptional(lua, "data", Member(payload, "json"));
  AddOptional(lua, "signature", Member(payload, "signature"));
  AddOptional(lua, "transaction_id", Member(receipt, "TransactionID"));

  const Json inner = Parsed(Member(payload, "json"));
  const Json stateValue = Member(inner, "purchaseState");
  const Json time = Member(inner, "purchaseTime");
  // A state that is missing or no integer counts as 0, so the receipt is then reported as paid.
  const int64_t state = stateValue.is_number_integer() ? stateValue.get<int64_t>() : 0;
  const std::string orderId = TextOf(Member(inner, "orderId"));
  // Collects only the parts that exist, each ending in "&": state 0 and time 5 give
  // "purchase_state=0&purchase_time=5&".
  std::string payLoad;
  if (!stateValue.is_null()) payLoad += base::Format("purchase_state={0}&", TextOf(stateValue));
  if (!time.is_null()) payLoad += base::Format("purchase_time={0}&", TextOf(time));
  const std::string telemetry =
      base::Format("product={0},oid={1},purchase_state={2},pay_load={3}", id, orderId, state, payLoad);
  // A pending purchase carries an empty product id, unlike the Aptoide failures, but still has its
  // telemetry.
  if (state == 4) return {1, "", "ProcessPurchase: FAIL. Pending Purchasing: " + orderId, telemetry};
  return {0, id, reflect::JsonText(lua), telemetry};
}

ReceiptOutcome AmazonReceipt(const std::string& id, const Json& receipt) {
  Json lua = Json::object();
  // Without a "Payload" member there is no "data" at all. With one that cannot be parsed, "data"
  // still holds the product id.
  if (receipt.is_object() && receipt.contains("Payload")) {
    const Json payload = Parsed(receipt.at("Payload"));
    Json data = Json::object();
    AddOptional(data, "receiptId", Member(payload, "receiptId"));
    AddOptional(data, "userId", Member(payload, "userId"));
    data["productId"] = id;
    lua["data"] = data;
  }
  lua["signature"] = "null";
  lua["platform"] = "amazon";
  return {0, id, reflect::JsonText(lua), "product=" + id};
}

ReceiptOutcome SamsungReceipt(const std::string& id, const Json& receipt) {
  const Json purchase = Parsed(Member(receipt, "Payload"));
  // Every key is written, with null for a member the receipt lacks. The product id in here is the
  // receipt's own mItemId, while the outcome carries the id passed in.
  const Json data = {
      {"productId", Member(purchase, "mItemId")},       {"mPurchaseDate", Member(purchase, "mPurchaseDate")},
      {"mPurchaseId", Member(purchase, "mPurchaseId")}, {"mPaymentId", Member(purchase, "mPaymentId")},
      {"mVerifyUrl", Member(purchase, "mVerifyUrl")},   {"mOrderId", Member(purchase, "mOrderId")}};
  const Json lua = {{"platform", "samsung"},
                    {"signature", "null"},
                    {"payload", Member(purchase, "mPassThroughParam")},
                    {"data", reflect::JsonText(data)}};
  return {0, id, reflect::JsonText(lua), std::nullopt};
}

}  // namespace shell

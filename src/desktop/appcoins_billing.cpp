#include "desktop/appcoins_billing.h"

#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"
#include "engine/system/player.h"

namespace desktop {
namespace {

using platform::JavaValue;
using reflect::Json;

constexpr int kOk = 0;
constexpr int kUserCanceled = 1;
constexpr int kServiceUnavailable = 2;
constexpr int kItemUnavailable = 4;
constexpr int kItemAlreadyOwned = 7;
constexpr int kItemNotOwned = 8;

// The package that the desktop pretends to be.
constexpr std::string_view kPackageName = "com.halvanestudio.brisolet.slots.casino.vegas.free";

base::Path WalletFile() { return engine::Player::Current().folders().data / "appcoins_billing.json"; }

Json Product(const std::string& sku) {
  return {{"appPrice", "1.5"},
          {"appcPriceAmountMicros", 1'500'000},
          {"appcPriceCurrencyCode", "APPC"},
          {"description", "Desktop " + sku},
          {"fiatPrice", "0.99"},
          {"fiatPriceAmountMicros", 990'000},
          {"fiatPriceCurrencyCode", "USD"},
          {"itemType", "inapp"},
          {"price", "$0.99"},
          {"priceAmountMicros", 990'000},
          {"priceCurrencyCode", "USD"},
          {"sku", sku},
          {"title", "Desktop " + sku},
          {"type", "inapp"}};
}

}  // namespace

void AppCoinsBilling::Define(JavaRuntime& java) {
  java.Define(kClass)
      ->MethodWithFailureCode("Initialize", [this](const JavaCall& call) { return Initialize(call); })
      .MethodWithFailureCode("ProductsStartPay", [this](const JavaCall& call) { return StartPay(call); })
      .MethodWithFailureCode("ProductsStartSubsPay", [this](const JavaCall& call) { return StartPay(call); })
      .MethodWithFailureCode("ProductsStartConsume", [this](const JavaCall& call) { return Consume(call); })
      .MethodWithFailureCode("QueryPurchases", [this](const JavaCall& call) { return Query(call); })
      .Method("Dispose",
              [this](const JavaCall&) {
                _receiver.clear();
                _ready = false;
                return JavaValue();
              })
      .Method("IsCabInitialized", [this](const JavaCall&) { return JavaValue(_ready); })
      .Method("HasWallet", [](const JavaCall&) { return JavaValue(true); });
}

void AppCoinsBilling::SetConnected(bool connected) {
  if (_connected && !connected) Answer("ConnectionLost", false, kServiceUnavailable);
  _connected = connected;
}

JavaValue AppCoinsBilling::Initialize(const JavaCall& call) {
  _receiver = call.Argument<std::string>(0);
  call.Argument<std::string>(1);  // The public key.
  const std::string& inappSkus = call.Argument<std::string>(2);
  const std::string& subsSkus = call.Argument<std::string>(3);
  call.Argument<bool>(4);
  if (const auto failure = FailureOf(call)) {
    _ready = false;
    Answer("InitialResult", false, *failure);
    return {};
  }
  _ready = true;
  Answer("InitialResult", true, kOk);
  Json products = Json::array();
  for (const std::string& list : {inappSkus, subsSkus}) {
    for (const std::string& sku : base::Split(list, ';')) {
      if (sku.empty()) continue;
      _catalogue.insert(sku);
      products.push_back(Product(sku));
    }
  }
  // A phone's billing service looks the products up once it is ready, so their answer comes a frame after its own.
  if (!_receiver.empty()) {
    engine::MainThread::Post(
        [receiver = _receiver, text = Message("ProductsGetResult", true, kOk, {{"products", products}})] {
          SendMessageLater(receiver, "OnMsgFromPlugin", text);
        });
  }
  return {};
}

JavaValue AppCoinsBilling::StartPay(const JavaCall& call) {
  const std::string& sku = call.Argument<std::string>(0);
  const std::string& developerPayload = call.Argument<std::string>(1);
  const bool owned = std::ranges::any_of(Unconsumed(), [&](const Json& purchase) { return purchase["sku"] == sku; });
  std::optional<int> failure = FailureOf(call);
  if (!failure && !_catalogue.contains(sku)) failure = kItemUnavailable;
  if (!failure && owned) failure = kItemAlreadyOwned;
  if (failure && *failure != kUserCanceled) {
    Answer("LaunchBillingResult", false, *failure);
    return {};
  }
  Answer("LaunchBillingResult", true, kOk);
  if (failure) {
    Answer("ProductsPayResult", false, *failure);
    return {};
  }
  // The wallet has taken the money: from here on the purchase is the player's, whatever becomes of the app.
  Json purchase = NewPurchase(sku, developerPayload);
  Unconsumed().push_back(purchase);
  Save();
  Answer("ProductsPayResult", true, kOk, {{"purchases", Json::array({purchase})}});
  return {};
}

JavaValue AppCoinsBilling::Consume(const JavaCall& call) {
  const std::string& token = call.Argument<std::string>(0);
  if (const auto failure = FailureOf(call)) {
    Answer("ProductsConsumeResult", false, *failure);
    return {};
  }
  const size_t removed = std::erase_if(Unconsumed(), [&](const Json& purchase) { return purchase["token"] == token; });
  if (removed == 0) {
    Answer("ProductsConsumeResult", false, kItemNotOwned);
    return {};
  }
  Save();
  Answer("ProductsConsumeResult", true, kOk, {{"purchaseToken", token}});
  return {};
}

JavaValue AppCoinsBilling::Query(const JavaCall& call) {
  if (const auto failure = FailureOf(call)) {
    Answer("QueryPurchasesResult", false, *failure);
    return {};
  }
  Answer("QueryPurchasesResult", true, kOk, {{"purchases", Unconsumed()}});
  return {};
}

std::optional<int> AppCoinsBilling::FailureOf(const JavaCall& call) const {
  if (call.failure) return call.failure;
  if (!_connected) return kServiceUnavailable;
  return std::nullopt;
}

void AppCoinsBilling::Answer(std::string_view msg, bool succeed, int responseCode, Json more) const {
  if (_receiver.empty()) return;
  SendMessageLater(_receiver, "OnMsgFromPlugin", Message(msg, succeed, responseCode, std::move(more)));
}

std::string AppCoinsBilling::Message(std::string_view msg, bool succeed, int responseCode, Json more) {
  Json message = {{"msg", std::string(msg)}, {"succeed", succeed}, {"responseCode", responseCode}};
  if (more.is_object()) message.update(more);
  return reflect::JsonText(message);
}

Json AppCoinsBilling::NewPurchase(const std::string& sku, const std::string& developerPayload) {
  const int64_t purchaseTime = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   engine::Player::Current().clock().WallTime().time_since_epoch())
                                   .count();
  const std::string orderId = base::Format("DESKTOP.{0}", _nextOrder++);
  const std::string token =
      "catappult.inapp.purchase." + base::Md5Hex(base::Format("{0}|{1}|{2}", orderId, sku, purchaseTime));
  const Json original = {{"orderId", orderId},    {"packageName", kPackageName},
                         {"productId", sku},      {"purchaseTime", purchaseTime},
                         {"purchaseState", 0},    {"developerPayload", developerPayload},
                         {"purchaseToken", token}};
  return {{"developerPayload", developerPayload},
          {"isAutoRenewing", false},
          {"itemType", "inapp"},
          {"orderId", orderId},
          {"originalJson", reflect::JsonText(original)},
          {"packageName", kPackageName},
          {"purchaseState", 0},
          {"purchaseTime", purchaseTime},
          {"sku", sku},
          {"token", token}};
}

std::vector<Json>& AppCoinsBilling::Unconsumed() {
  if (_loaded) return _unconsumed;
  _loaded = true;
  const auto text = base::ReadFile(WalletFile());
  if (!text) return _unconsumed;
  try {
    const Json wallet = reflect::ParseJson(*text);
    _nextOrder = wallet.at("nextOrder").get<int64_t>();
    for (const Json& purchase : wallet.at("purchases")) _unconsumed.push_back(purchase);
  } catch (const std::exception& failure) {
    engine::Log::Warning(std::string("The desktop's billing file is unreadable: ") + failure.what());
  }
  return _unconsumed;
}

void AppCoinsBilling::Save() const {
  base::ReplaceFile(WalletFile(), reflect::JsonText({{"nextOrder", _nextOrder}, {"purchases", _unconsumed}}, 1));
}

}  // namespace desktop

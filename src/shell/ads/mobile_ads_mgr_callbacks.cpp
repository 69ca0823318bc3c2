// The functions that Lua registers by event name, and the initialisation callbacks that it adds.
#include "base/text.h"
#include "reflect/convert.h"
#include "shell/ads/mobile_ads_mgr.h"

namespace shell {

// Lower-cases the name and looks it up in a table of member pointers, so "OnAdClosed" and
// "ONADCLOSED" both give this manager's `OnAdClosed`. The consent and initialisation events are
// not in the table, so their names give null, as an unknown name does.
MobileAdEvent* CSMobileAdsMgr::EventNamed(const std::string& eventType) {
  static const std::map<std::string_view, MobileAdEvent CSMobileAdsMgr::*> kEvents = {
      {"onadclosed", &CSMobileAdsMgr::OnAdClosed},
      {"onadloaded", &CSMobileAdsMgr::OnAdLoaded},
      {"onadpaid", &CSMobileAdsMgr::OnAdPaid},
      {"onadfullscreencontentopened", &CSMobileAdsMgr::OnAdFullScreenContentOpened},
      {"onadimpressionrecorded", &CSMobileAdsMgr::OnAdImpressionRecorded},
      {"onadfullscreencontentfailed", &CSMobileAdsMgr::OnAdFullScreenContentFailed},
      {"onadclicked", &CSMobileAdsMgr::OnAdClicked},
      {"onadearned", &CSMobileAdsMgr::OnAdEarned},
      {"onadloadfailed", &CSMobileAdsMgr::OnAdLoadFailed},
  };
  const auto found = kEvents.find(base::ToLower(eventType));
  return found == kEvents.end() ? nullptr : &(this->*found->second);
}

void CSMobileAdsMgr::RegisterLuaCallback(const std::optional<std::string>& eventType,
                                         const reflect::Value& luaCallback) {
  if (!eventType || eventType->empty() || luaCallback.IsNil()) return;
  MobileAdEventHandler handler;
  try {
    // Converted before anything is removed, so a value that is no function of this shape leaves
    // the earlier registration working.
    handler = reflect::FromValue<MobileAdEventHandler>(luaCallback);
  } catch (const reflect::Mismatch&) {
    return;
  }
  MobileAdEvent* event = EventNamed(*eventType);
  // Keys are matched exactly although events are not: "OnAdClosed" and "onadclosed" are two
  // entries on one event, and both functions are called.
  if (const auto earlier = _luaCallbacks.find(*eventType); earlier != _luaCallbacks.end()) {
    // The same text names the same event.
    if (event) event->Remove(earlier->second);
    _luaCallbacks.erase(earlier);
  }
  if (!event) return;
  // The map keeps the handler that the event gets, because `Remove` needs it later to undo this
  // `Add`.
  _luaCallbacks[*eventType] = handler;
  event->Add(handler);
}

void CSMobileAdsMgr::UnregisterLuaCallback(const std::optional<std::string>& eventType) {
  if (!eventType || eventType->empty()) return;
  const auto found = _luaCallbacks.find(*eventType);
  if (found == _luaCallbacks.end()) return;
  if (MobileAdEvent* event = EventNamed(*eventType)) event->Remove(found->second);
  _luaCallbacks.erase(found);
}

void CSMobileAdsMgr::UnregisterAllLuaCallbacks() {
  // The names are copied first because `UnregisterLuaCallback` erases from the map, which would
  // invalidate the iterator of a loop running over it.
  std::vector<std::string> types;
  types.reserve(_luaCallbacks.size());
  for (const auto& [eventType, handler] : _luaCallbacks) types.push_back(eventType);
  for (const std::string& eventType : types) UnregisterLuaCallback(eventType);
  // These four events have no entries in the map, so their listeners can't be removed one by one
  // here; clearing drops those added from C++ too.
  OnConsentStatusChanged.Clear();
  OnConsentError.Clear();
  OnGatherConsent.Clear();
  OnInitialized.Clear();
}

// Compares the key exactly: after registering "OnAdClosed", asking for "onadclosed" gives false.
bool CSMobileAdsMgr::HasLuaCallback(const std::optional<std::string>& eventType) const {
  return eventType && !eventType->empty() && _luaCallbacks.contains(*eventType);
}

void CSMobileAdsMgr::RegisterInitCallback(InitCallback luaCallback) {
  if (!luaCallback) return;
  // The lambda holds its own copy of the callback. No name is recorded for it, so
  // `UnregisterLuaCallback` can't take it away.
  OnInitialized.Add([luaCallback](bool success, const std::string& message) { luaCallback(success, message); });
}

}  // namespace shell

/*
 * Tells the reflection registry about the rewarded-ad types, so that scripts can reach them under
 * "Pavex.AD" names. `DescribeAds` is the entry point and runs two helpers: one for the records
 * that an ad event carries, one for the manager that raises those events. Each builder chain pairs
 * a script-side name with a C++ member, and a `Doc` belongs to the entry just before it. The names
 * are plain strings, so renaming a C++ member leaves scripts alone, while changing a string
 * changes what they must write.
 */
#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ads/mobile_ads_mgr.h"
#include "shell/core/describe_manager.h"

namespace shell {
namespace {

// Describes the reward and the event record together, since the record's constructor and its
// `Reward` field both use the reward type.
void DescribeRecords(reflect::Registry& types) {
  using R = MobileAdReward;
  // One type serves two cases, and the event tells which: after `OnAdEarned` a `Value` of 5 is an
  // amount of the reward named by `Type`, while after `OnAdPaid` it is revenue in the currency
  // that `Type` names.
  types.Class<R>("Pavex.AD.MobileAdReward")
      .Doc(
          "An earned reward's type and amount, or a paid impression's currency code, revenue in units of the "
          "currency and precision code (0 unknown, 1 estimated, 2 publisher provided, 3 precise).")
      .Constructor<std::string, float>("type, value")
      .Constructor<std::string, float, int>("type, value, precision")
      .Field("Type", &R::Type)
      .Field("Value", &R::Value)
      .Field("Precision", &R::Precision);

  using E = MobileAdEventArgs;
  // The constructor takes just three of the fields; the others are reached by name afterwards.
  // Because the events of a shown ad share one record, a listener that keeps it for later may find
  // it changed by a following event, so values needed later should be copied out.
  types.Class<E>("Pavex.AD.MobileAdEventArgs")
      .Doc("One ad event. The events of one shown ad share the record of its load.")
      .Constructor<std::string, std::optional<std::string>, std::shared_ptr<R>>("adUnitId, message, reward")
      .Field("AdUnitId", &E::AdUnitId)
      .Field("Message", &E::Message)
      .Field("Reward", &E::Reward)
      .Field("AdapterName", &E::AdapterName)
      .Field("AdNetwork", &E::AdNetwork)
      .Field("ResponseId", &E::ResponseId)
      .Field("SourceId", &E::SourceId)
      .Field("SourceName", &E::SourceName)
      .Field("InstanceId", &E::InstanceId)
      .Field("InstanceName", &E::InstanceName)
      .Field("Domain", &E::Domain)
      .Field("Code", &E::Code)
      .Field("DurationMillis", &E::DurationMillis)
      .Field("Placement", &E::Placement)
      .Field("PmId", &E::PmId)
      .Method("ToLogString", &E::ToLogString);
}

// Lists what scripts can use of the manager. A new ad event needs an entry here to be reached as a
// field, and another in the table of `EventNamed`, without which `RegisterLuaCallback` ignores its
// name. The public `luaPmId` and `luaPlacement` are not listed; `SetLuaAdInfo` is the described
// way to give both values.
void DescribeManagerClass(reflect::Registry& types) {
  using M = CSMobileAdsMgr;
  // Argument names are one comma-separated string in the order of the C++ parameters, so a changed
  // signature needs its string changed too. `RegisterLuaCallback` takes a raw reflected value and
  // converts it itself, which is why a wrong kind of value is dropped there without an error to
  // the script. The consent and initialisation events are offered as fields, since registration by
  // name does not cover them.
  DescribeManager<M>(types, "Pavex.AD.CSMobileAdsMgr",
                     "Rewarded video ads: consent, loads by ad unit, shows, and every ad event on the main thread.")
      .Field("OnAdEarned", &M::OnAdEarned)
      .Doc("(sender, MobileAdEventArgs), as each ad event below.")
      .Field("OnAdLoaded", &M::OnAdLoaded)
      .Field("OnAdLoadFailed", &M::OnAdLoadFailed)
      .Field("OnAdClosed", &M::OnAdClosed)
      .Field("OnAdClicked", &M::OnAdClicked)
      .Field("OnAdPaid", &M::OnAdPaid)
      .Field("OnAdImpressionRecorded", &M::OnAdImpressionRecorded)
      .Field("OnAdFullScreenContentOpened", &M::OnAdFullScreenContentOpened)
      .Field("OnAdFullScreenContentFailed", &M::OnAdFullScreenContentFailed)
      .Field("OnConsentStatusChanged", &M::OnConsentStatusChanged)
      .Doc("(canRequestAds)")
      .Field("OnConsentError", &M::OnConsentError)
      .Doc("(message)")
      .Field("OnGatherConsent", &M::OnGatherConsent)
      .Doc("(status, message): 1 when consent is given, else 0.")
      .Field("OnInitialized", &M::OnInitialized)
      .Doc("(success, message)")
      .Method("Initialize", &M::Initialize)
      .Doc("Asks for consent, then starts the ads SDK. Does nothing while initialised or initialising.")
      .Method("IsInitialized", &M::IsInitialized)
      .Method("IsInitializing", &M::IsInitializing)
      .Method("SetLuaAdInfo", &M::SetLuaAdInfo, "posId, placement")
      .Doc("Stamped as PmId and Placement on the events of a shown ad.")
      .Method("LoadRdAd", &M::LoadRdAd, "adUnitId, customData")
      .Doc("In a later frame; a unit that is loading or loaded is not loaded again.")
      .Method("IsRdAdLoaded", &M::IsRdAdLoaded, "adUnitId")
      .Method("CanShowRdAd", &M::CanShowRdAd, "adUnitId")
      .Method("ShowRdAd", &M::ShowRdAd, "adUnitId")
      .Method("DestroyAd", &M::DestroyAd, "adUnitId")
      .Method("DestroyAllAds", &M::DestroyAllAds)
      .Method("GetAdResponseInfo", &M::GetAdResponseInfo, "adUnitId")
      .Method("SetAdVolume", &M::SetAdVolume, "volume")
      .Doc("From 0 to 1.")
      .Method("SetCallbackOnMainThread", &M::SetCallbackOnMainThread, "isOnMainThread")
      .Doc("Where the ads SDK reports; Lua hears every event on the main thread in any case.")
      .Method("CanRequestAds", &M::CanRequestAds)
      .Method("GetConsentStatus", &M::GetConsentStatus)
      .Doc("0 unknown, 1 not required, 2 required, 3 obtained.")
      .Method("IsConsentGathered", &M::IsConsentGathered)
      .Method("IsConsentFormAvailable", &M::IsConsentFormAvailable)
      .Method("ShowPrivacyOptionsForm", &M::ShowPrivacyOptionsForm, "onComplete")
      .Doc("`onComplete` hears nil, or the error's text.")
      .Method("ResetConsentInformation", &M::ResetConsentInformation)
      .Method("UpdateConsentInformation", &M::UpdateConsentInformation)
      .Method("ShowDebugInspector", &M::ShowDebugInspector)
      .Method("RegisterLuaCallback", &M::RegisterLuaCallback, "eventType, luaCallback")
      .Doc(
          "One function per event name, such as \"OnAdClosed\" (names are compared in lower case, keys exactly); "
          "registering again under the same name replaces the function.")
      .Method("UnregisterLuaCallback", &M::UnregisterLuaCallback, "eventType")
      .Method("UnregisterAllLuaCallbacks", &M::UnregisterAllLuaCallbacks)
      .Doc("Also removes every listener of the consent and initialisation events, init callbacks included.")
      .Method("HasLuaCallback", &M::HasLuaCallback, "eventType")
      .Method("RegisterInitCallback", &M::RegisterInitCallback, "luaCallback")
      .Doc("Adds one more function that hears (success, message) of the initialisation to come.")
      .Method("PrintAdStates", &M::PrintAdStates)
      .StaticMethod("LoadVideoRdAd", &M::LoadVideoRdAd, "adUnitId, customData")
      .StaticMethod("ShowVideoRdAd", &M::ShowVideoRdAd, "adUnitId")
      .StaticMethod("IsVideoRdAdLoaded", &M::IsVideoRdAdLoaded, "adUnitId")
      .StaticMethod("CanShowVideoRdAd", &M::CanShowVideoRdAd, "adUnitId")
      .StaticMethod("SetVideoAdVolume", &M::SetVideoAdVolume, "volume");
}

}  // namespace

// The one function here that is visible outside; the helpers stay in the unnamed namespace.
void DescribeAds(reflect::Registry& types) {
  DescribeRecords(types);
  DescribeManagerClass(types);
}

}  // namespace shell

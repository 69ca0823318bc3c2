#include "desktop/business_events.h"

#include "desktop/journal.h"
#include "desktop/sdk_call.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {
namespace {

reflect::Value ForJournal(const platform::PurchaseEvent& event) {
  auto contents = std::make_shared<reflect::Table>();
  for (const platform::ContentItem& item : event.contents) {
    contents->Append(reflect::ToValue(std::map<std::string, reflect::Value>{{"id", item.id},
                                                                            {"category", item.category},
                                                                            {"name", item.name},
                                                                            {"quantity", item.quantity},
                                                                            {"price", item.price}}));
  }
  return reflect::ToValue(std::map<std::string, reflect::Value>{{"eventId", event.eventId},
                                                                {"value", event.value},
                                                                {"currency", event.currency},
                                                                {"description", event.description},
                                                                {"contents", contents}});
}

}  // namespace

void DesktopBusinessEvents::Start(const platform::BusinessEventsConfig& config,
                                  base::Callback<void(bool started, int code, const std::string& message)> answer) {
  // The token is a secret: the journal keeps only whether there is one.
  std::optional<int> failure =
      Journal::Record(kName, "Start", !config.accessToken.empty(), config.appId, config.businessAppId);
  if (!failure && (config.appId.empty() || config.businessAppId.empty())) failure = 1;
  engine::MainThread::Post([failure, answer = std::move(answer)] {
    answer(!failure, failure.value_or(0), failure ? "the app ids are missing or refused" : "");
  });
}

void DesktopBusinessEvents::TrackEvent(const std::string& name, const std::string& eventId,
                                       const std::map<std::string, std::string>& properties) {
  EnterSdk(kName, "TrackEvent", name, eventId, properties);
}

void DesktopBusinessEvents::TrackPurchase(const platform::PurchaseEvent& event) {
  EnterSdk(kName, "TrackPurchase", ForJournal(event));
}

void DesktopBusinessEvents::TrackCheckout(const platform::PurchaseEvent& event) {
  EnterSdk(kName, "TrackCheckout", ForJournal(event));
}

void DesktopBusinessEvents::TrackAdRevenue(const std::map<std::string, reflect::Value>& revenue) {
  EnterSdk(kName, "TrackAdRevenue", revenue);
}

void InstallBusinessEvents() { platform::Provide<platform::BusinessEvents>(std::make_shared<DesktopBusinessEvents>()); }

}  // namespace desktop

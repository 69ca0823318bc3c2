#include "desktop/service_sdks.h"

#include "desktop/business_events.h"
#include "desktop/games_services.h"
#include "desktop/local_notifications.h"
#include "desktop/mobile_services_kit.h"
#include "desktop/push_messages.h"
#include "desktop/screenshots.h"
#include "desktop/social.h"
#include "desktop/stand_in.h"
#include "reflect/describe.h"

namespace desktop {
namespace {

DesktopMobileServicesKit& Kit() { return StandIn<DesktopMobileServicesKit, platform::MobileServicesKit>(); }

}  // namespace

void InstallServiceSdks() {
  InstallLocalNotifications();
  InstallPushMessages();
  InstallSocial();
  InstallGamesServices();
  InstallMobileServicesKit();
  InstallBusinessEvents();
  InstallScreenshots();
}

void DescribeServiceControls(reflect::Registry& types) {
  types.Static("Desktop.Device")
      .StaticMethod(
          "OpenLink", [](std::optional<std::string> url) { Kit().OpenLink(url); }, "url")
      .Doc("Opens the app with a link: a web address as a universal link, anything else by its scheme.")
      .StaticMethod(
          "Push", [](const reflect::Value& data) { StandIn<DesktopPushMessages, platform::PushMessages>().Push(data); },
          "data")
      .Doc("A push message with this data table; a text is a message without data, nil one without anything.")
      .StaticMethod("Screenshot", &TakeScreenshot, "path")
      .Doc("The player takes a screenshot, saved at this path.")
      .StaticMethod(
          "Connectivity", [](bool internet, bool hostReachable) { Kit().SetConnectivity(internet, hostReachable); },
          "internet, hostReachable")
      .Doc("What the network notifier finds, while it runs.")
      .StaticMethod(
          "TapNotification",
          [](int32_t id) { return StandIn<DesktopLocalNotifications, platform::LocalNotifications>().Tap(id); }, "id")
      .Doc("The player taps a shown notification, which opens the app. False when the tray does not hold it.");
}

}  // namespace desktop

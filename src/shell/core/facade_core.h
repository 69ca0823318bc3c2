// What the folders below the platform facade ask of it: crash reports, analytics events, the device ids, the
// installed-package test, the install referrer and the event-collector send. `SDKManager` is the one implementation,
// and it tells this interface where to find it. Main thread only.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace shell {

class FacadeCore {
 public:
  // Once for each player, by the facade's folder.
  static void Locate(FacadeCore& (*instance)());

  // The attribution service's device id, "" until it is known.
  virtual std::string GetAdid() = 0;
  virtual std::string GetUUID() = 0;

  // Whether an app with this package name is installed.
  virtual bool HasPackage(const std::string& pageName) = 0;

  // The install referrer's JSON text has come; then the referrer connection ends.
  virtual void SetReferrerJson(const std::string& json) = 0;
  virtual void EndConnectGPInstallReferrer() = 0;

  // Dropped until the analytics service is ready.
  virtual void FirebaseLogEvent(const std::string& eventName, const std::optional<std::string>& paramName,
                                const std::string& paramValue) = 0;
  virtual void FirebaseSetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void FirebaseCrashLogException(const std::exception& ex) = 0;

  // Posts one event-collector body in a later frame, with the collector's headers; no answer is read.
  virtual void SendSplunkRecordV2(const std::string& jsonRecordData, const std::string& token,
                                  const std::string& url) = 0;

 protected:
  ~FacadeCore() = default;
};

// The facade, made on first use like any manager. Throws when nothing has told where it is.
FacadeCore& Facade();

}  // namespace shell

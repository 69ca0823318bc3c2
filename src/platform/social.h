// The social SDK, as the shell uses it: log-in, app events, graph requests, link shares and app requests. Answers
// come on the main thread, in a later frame. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "reflect/value.h"

namespace platform {

// What a call that answers reports. A call can also answer nothing at all.
struct SocialResult {
  std::optional<std::string> error;
  bool cancelled = false;
  std::optional<std::string> rawResult;  // The SDK's own JSON text.
};
using SocialAnswer = base::Callback<void(const std::optional<SocialResult>& result)>;

struct AuthenticationToken {
  std::string tokenString;
  std::string nonce;
};

struct SocialProfile {
  std::string userID;
  std::string name;
  std::string firstName;
  std::string lastName;
  std::string email;
  std::string imageURL;
};

enum class GraphMethod { GET, POST, DELETE };
enum class ShareDialogMode { AUTOMATIC, NATIVE, WEB, FEED };
enum class AppRequestActionType { NONE, SEND, ASKFOR, TURN };

struct AppRequest {
  std::string message;
  std::optional<AppRequestActionType> actionType;
  std::string objectId;
  std::vector<std::string> to;
  std::vector<std::string> filters;
  std::vector<std::string> excludeIds;
  std::optional<int> maxRecipients;
  std::string data;
  std::string title;
};

class Social {
 public:
  using Parameters = std::map<std::string, reflect::Value>;

  virtual ~Social() = default;

  virtual bool IsInitialized() = 0;
  virtual bool IsLoggedIn() = 0;

  virtual void Init(base::Callback<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialAnswer answer) = 0;
  // Where the platform lets the player refuse tracking; `limited` asks for the login that does without it.
  virtual void LogInWithTrackingPreference(bool limited, const std::vector<std::string>& permissions,
                                           const std::string& nonce, SocialAnswer answer) = 0;
  virtual void LogOut() = 0;

  virtual void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) = 0;
  virtual void LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) = 0;
  virtual void GraphRequest(const std::string& query, GraphMethod method, SocialAnswer answer) = 0;

  virtual std::optional<std::string> AccessToken() = 0;
  virtual std::optional<AuthenticationToken> CurrentAuthenticationToken() = 0;
  virtual std::optional<SocialProfile> CurrentProfile() = 0;

  virtual void SetShareDialogMode(ShareDialogMode mode) = 0;
  virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                         const std::string& photoUrl, SocialAnswer answer) = 0;
  virtual void SendAppRequest(const AppRequest& request, SocialAnswer answer) = 0;
};

}  // namespace platform

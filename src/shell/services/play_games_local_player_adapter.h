// The local player of the games services as scripts get it. Every id is the player's identifier; images and friends
// are not part of the games services, so those calls answer with an error.
#pragma once

#include <string>

#include "base/callback.h"
#include "reflect/object.h"
#include "reflect/value.h"

namespace shell {

class PlayGamesLocalPlayerAdapter final : public reflect::Object {
 public:
  using ImageCallback = base::Callback<void(const reflect::Value& image, const std::string& error)>;
  using FriendsCallback = base::Callback<void(const reflect::Value& friends, const std::string& error)>;
  using AddFriendCallback = base::Callback<void(bool added, const std::string& error)>;

  const std::string& Id() const { return Identifier; }
  bool IsUnderAge() const { return false; }

  void LoadImage(const ImageCallback& callback) const { callback({}, "Play Games adapter does not load player image"); }
  void LoadFriends(const FriendsCallback& callback) const { callback({}, "Friends are not integrated"); }
  void AddFriend(const std::string& /*playerId*/, const AddFriendCallback& callback) const {
    callback(false, "Friends are not integrated");
  }

  std::string Identifier;
  std::string Alias;
  std::string DisplayName;
  bool IsAuthenticated = false;
};

}  // namespace shell

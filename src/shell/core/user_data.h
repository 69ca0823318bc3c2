// The player's identity as Lua sets it after login, mirrored into the preferences so that the next start knows it
// before any server answers. Main thread only.
#pragma once

#include <string>

#include "shell/core/singleton.h"

namespace shell {

class CS_UserData final : public Singleton<CS_UserData> {
 public:
  void Init() override;
  void Dispose() override { SaveData(); }

  // Writes the preferences to disk now.
  void SaveData();

  // A setter stores the value, and writes it through, only when it accepts it: a text that is not empty, a gender of
  // 0 or 1, a level of at least 1, and never the value already held.
  const std::string& UserId() const { return _userId; }
  void SetUserId(const std::string& value);
  const std::string& Nickname() const { return _nickname; }
  void SetNickname(const std::string& value);
  int Gender() const { return _gender; }
  void SetGender(int value);
  int Level() const { return _level; }
  void SetLevel(int value);
  const std::string& Country() const { return _country; }
  void SetCountry(const std::string& value);
  const std::string& Email() const { return _email; }
  void SetEmail(const std::string& value);
  const std::string& PlVip() const { return _plVip; }
  void SetPlVip(const std::string& value);

  // Kept in memory only.
  const std::string& IpV4Address() const { return _ipV4Address; }
  void SetIpV4Address(const std::string& value) { _ipV4Address = value; }

 private:
  void SetText(std::string& held, const char* key, const std::string& value);

  std::string _userId = "0000000";
  std::string _nickname;
  int _gender = 0;
  int _level = 1;
  std::string _country;
  std::string _email;
  std::string _plVip = "pl-vip0";
  std::string _ipV4Address = "0.0.0.0";
};

}  // namespace shell

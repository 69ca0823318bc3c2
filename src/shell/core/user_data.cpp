#include "shell/core/user_data.h"

#include "engine/system/preferences.h"
#include "shell/core/app_const.h"

namespace shell {

using engine::Preferences;

void CS_UserData::Init() {
  _email = AppConst::DEFAULT_EMAIL();
  _userId = Preferences::GetString(AppConst::SP_IDENTIFIER, _userId);
  _nickname = Preferences::GetString(AppConst::SP_USERNAME, "none");
  _gender = Preferences::GetInt(AppConst::SP_GENDER, _gender);
  _level = Preferences::GetInt(AppConst::SP_LEVEL, _level);
  _country = Preferences::GetString(AppConst::SP_COUNTRY, _country);
  _email = Preferences::GetString(AppConst::SP_EMAIL, _email);
  _plVip = Preferences::GetString(AppConst::SP_PLVIP, _plVip);
}

void CS_UserData::SaveData() { Preferences::Save(); }

void CS_UserData::SetText(std::string& held, const char* key, const std::string& value) {
  if (value.empty() || value == held) return;
  held = value;
  Preferences::SetString(key, value);
}

void CS_UserData::SetUserId(const std::string& value) { SetText(_userId, AppConst::SP_IDENTIFIER, value); }

void CS_UserData::SetNickname(const std::string& value) { SetText(_nickname, AppConst::SP_USERNAME, value); }

void CS_UserData::SetCountry(const std::string& value) { SetText(_country, AppConst::SP_COUNTRY, value); }

void CS_UserData::SetEmail(const std::string& value) { SetText(_email, AppConst::SP_EMAIL, value); }

void CS_UserData::SetPlVip(const std::string& value) { SetText(_plVip, AppConst::SP_PLVIP, value); }

void CS_UserData::SetGender(int value) {
  if ((value != 0 && value != 1) || value == _gender) return;
  _gender = value;
  Preferences::SetInt(AppConst::SP_GENDER, value);
}

void CS_UserData::SetLevel(int value) {
  if (value < 1 || value == _level) return;
  _level = value;
  Preferences::SetInt(AppConst::SP_LEVEL, value);
}

}  // namespace shell

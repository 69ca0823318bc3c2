// What the localization store keeps for the run, in one slot of the player. Only the store's files include this.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/assets/asset_request.h"
#include "shell/localization/localization.h"

namespace shell {

struct LocalizationState {
  Localization::LoadFunction loadFunction;
  Localization::OnLocalizeNotification onLocalize;
  bool localizationHasBeenSet = false;
  std::optional<std::vector<std::string>> mLanguages;
  Localization::Dictionary mDictionary;
  std::unordered_map<std::string, std::string> mDictionaryLite;  // What every lookup reads: the current language's.
  int32_t mLanguageIndex = -1;
  std::optional<std::string> mLanguage;
  std::optional<std::string> mCachedLowerLanguage;  // Of `mLanguage`, for paths.
  base::Callback<void()> OnLanguageChanged;
  bool mMerging = false;  // While `LoadLanguageTable` notifies.
  std::shared_ptr<FontsDic> fontsDic;
  std::shared_ptr<AssetRequest> _loader;  // The counted request that `fontsDic` came from.
};

LocalizationState& CurrentLocalization();

}  // namespace shell

// The data of one slot theme, shipped with it as data assets: its boards, popups, effects and symbols by key, and the
// effects that every theme shares. They only answer lookups: an exact key, and none for a key that is missing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "shell/ui/theme_configs.h"

namespace shell {

class SlotTheme final : public engine::DataAsset {
 public:
  // The keys come in the maps' order, in a new list each time.
  std::vector<std::string> GetBoards() const;
  std::optional<std::string> GetBoardPath(const std::string& type) const;
  std::optional<PopupUIConfig> GetPopupUIPath(const std::string& type) const;
  // The template path of every popup.
  std::vector<std::string> GetPopupPathLists() const;
  std::optional<std::vector<EffectConfig>> GetEffect(const std::string& name) const;
  std::vector<std::string> GetEffectKeys() const;
  std::optional<std::vector<SymbolConfig>> GetSymbol(const std::string& name) const;
  std::vector<std::string> GetSymbolKeys() const;

  // Numbers each effect by its place in its list and names it after its template, when it has one.
  void FillEffectName();

  std::map<std::string, std::string> boards;  // A board type to its template's path.
  std::map<std::string, PopupUIConfig> popupUI;
  std::map<std::string, std::vector<EffectConfig>> themeEffects;
  std::map<std::string, std::vector<SymbolConfig>> themeSymbols;
};

class UIEffectConfig final : public engine::DataAsset {
 public:
  std::optional<EffectConfig> GetEffect(const std::string& name) const;
  std::vector<std::string> GetEffectKeys() const;

  std::map<std::string, EffectConfig> globalEffects;
};

}  // namespace shell

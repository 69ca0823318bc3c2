#include "shell/ui/slot_theme.h"

namespace shell {
namespace {

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::vector<std::string> SlotTheme::GetBoards() const { return KeysOf(boards); }

std::optional<std::string> SlotTheme::GetBoardPath(const std::string& type) const { return Lookup(boards, type); }

std::optional<PopupUIConfig> SlotTheme::GetPopupUIPath(const std::string& type) const { return Lookup(popupUI, type); }

std::vector<std::string> SlotTheme::GetPopupPathLists() const {
  std::vector<std::string> paths;
  paths.reserve(popupUI.size());
  for (const auto& [type, popup] : popupUI) paths.push_back(popup.path);
  return paths;
}

std::optional<std::vector<EffectConfig>> SlotTheme::GetEffect(const std::string& name) const {
  return Lookup(themeEffects, name);
}

std::vector<std::string> SlotTheme::GetEffectKeys() const { return KeysOf(themeEffects); }

std::optional<std::vector<SymbolConfig>> SlotTheme::GetSymbol(const std::string& name) const {
  return Lookup(themeSymbols, name);
}

std::vector<std::string> SlotTheme::GetSymbolKeys() const { return KeysOf(themeSymbols); }

void SlotTheme::FillEffectName() {
  for (auto& [key, effects] : themeEffects) {
    for (size_t index = 0; index < effects.size(); ++index) {
      EffectConfig& effect = effects[index];
      effect.index = static_cast<int32_t>(index);
      if (effect.prefab && effect.prefab->IsAlive()) effect.name = effect.prefab->name;
    }
  }
}

std::optional<EffectConfig> UIEffectConfig::GetEffect(const std::string& name) const {
  return Lookup(globalEffects, name);
}

std::vector<std::string> UIEffectConfig::GetEffectKeys() const { return KeysOf(globalEffects); }

}  // namespace shell

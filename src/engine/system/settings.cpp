/*
 * Turns the settings file into a checked Settings, or throws an error that names the file. Load
 * reads the text and Parse sorts its members: "app" and "device" are read into their structs
 * through the reflection types, and everything else must be a string and lands in texts. A section
 * that is absent keeps its defaults.
 */
#include "engine/system/settings.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "engine/types.h"
#include "reflect/json.h"

namespace engine {
namespace {

constexpr int kMaxScreenSide = 8192;

template <class Section>
Section ReadSection(const reflect::Json& json, const std::string& name) {
  return reflect::FromValue<Section>(reflect::JsonReader().Read(json, reflect::TypeOf<Section>(), name));
}

Settings Parse(const reflect::Json& json) {
  if (!json.is_object()) throw base::Error("expected a JSON object");
  Settings settings;
  for (const auto& [name, value] : json.items()) {
    if (name == "app") {
      settings.app = ReadSection<Settings::App>(value, name);
    } else if (name == "device") {
      settings.device = ReadSection<Settings::Device>(value, name);
    } else if (value.is_string()) {
      settings.texts[name] = value.get<std::string>();
    } else {
      throw base::Error(name + " must be a text");
    }
  }
  // Checked after the loop, so that defaults and values from the file meet the same limits: 1 and
  // 8192 pass, 0 and 8193 throw.
  for (const int side : {settings.device.width, settings.device.height}) {
    if (side < 1 || side > kMaxScreenSide) {
      throw base::Error(base::Format("device.width and device.height must be from 1 to {0}", kMaxScreenSide));
    }
  }
  return settings;
}

}  // namespace

Settings Settings::Load(const base::Path& file) {
  // ReadSection looks up App and Device by type, so they must be described before Parse runs.
  reflect::Types().Include(DescribeSystem);
  const std::optional<std::string> text = base::ReadFile(file);
  if (!text) throw base::Error("Cannot read " + file.string());
  try {
    return Parse(reflect::ParseJson(*text));
  } catch (const base::Error& error) {
    throw base::Error(file.string() + ": " + error.what());
  }
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
  // The map's transparent std::less<> lets a string_view be looked up without building a string.
  const auto found = texts.find(name);
  return found == texts.end() ? std::string(fallback) : found->second;
}

}  // namespace engine

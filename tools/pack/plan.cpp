#include "pack/plan.h"

#include <set>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/format.h"
#include "reflect/json.h"

namespace pack {
namespace {

using reflect::Json;

void OnlyKeys(const Json& object, const std::set<std::string>& keys, const std::string& place) {
  if (!object.is_object()) throw base::Error(place + " must be an object");
  for (const auto& [key, value] : object.items()) {
    if (!keys.contains(key)) throw base::Error(base::Format("{0} has an unknown key \"{1}\"", place, key));
  }
}

template <class T>
T Get(const Json& object, const std::string& key, T fallback, const std::string& place) {
  if (!object.contains(key)) return fallback;
  try {
    return object[key].get<T>();
  } catch (const Json::exception&) {
    throw base::Error(place + "." + key + " has the wrong kind of value");
  }
}

}  // namespace

Plan ReadPlan(const base::Path& file) {
  const std::optional<std::string> text = base::ReadFile(file);
  if (!text) throw base::Error(file.string() + ": no such file");
  Json json;
  try {
    json = reflect::ParseJson(*text);
  } catch (const std::exception& error) {
    throw base::Error(file.string() + ": " + error.what());
  }
  const std::string name = file.filename().string();
  OnlyKeys(json, {"keyLength", "bundles"}, name);
  Plan plan;
  plan.keyLength = Get(json, "keyLength", 16, name);
  if (plan.keyLength < 2 || plan.keyLength > 32 || plan.keyLength % 2 != 0) {
    throw base::Error(name + ": keyLength must be an even number from 2 to 32");
  }
  if (!json.contains("bundles") || !json["bundles"].is_array()) throw base::Error(name + ": bundles must be a list");
  for (size_t index = 0; index < json["bundles"].size(); ++index) {
    const Json& bundle = json["bundles"][index];
    const std::string place = name + ": bundles[" + std::to_string(index) + "]";
    OnlyKeys(bundle, {"name", "paths", "shipped", "neededWhileLoading", "dependencies"}, place);
    plan.bundles.push_back({Get<std::string>(bundle, "name", "", place),
                            Get<std::vector<std::string>>(bundle, "paths", {}, place),
                            Get(bundle, "shipped", false, place), Get(bundle, "neededWhileLoading", false, place),
                            Get<std::vector<std::string>>(bundle, "dependencies", {}, place)});
  }
  return plan;
}

}  // namespace pack

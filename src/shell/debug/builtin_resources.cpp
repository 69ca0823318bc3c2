#include "shell/debug/builtin_resources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "engine/content/template_reader.h"
#include "engine/lua/environment.h"
#include "engine/system/log.h"
#include "reflect/json.h"

namespace shell {

engine::SceneObject* InstantiateBuiltin(std::string_view path, engine::Transform* parent) {
  const auto found = BuiltinResources().find(std::string(path) + ".prefab");
  if (found == BuiltinResources().end()) {
    engine::Log::Error("There is no built-in resource " + std::string(path));
    return nullptr;
  }
  try {
    const std::string name(path.substr(path.rfind('/') + 1));
    // The built-in templates use no assets: their pictures are plain colour.
    const engine::AssetResolver none = [](const std::string& asset, const reflect::Type&) -> reflect::Value {
      throw base::Error("a built-in template cannot use the asset " + asset);
    };
    const std::shared_ptr<engine::SceneObject> root =
        engine::ReadTemplate(reflect::ParseJson(found->second), std::string(path), name, none);
    root->Place(parent);
    return root.get();
  } catch (const std::exception& failure) {
    engine::Log::Error("The built-in resource " + std::string(path) + " cannot be made: " + failure.what());
    return nullptr;
  }
}

void ProvideBuiltinScripts(std::map<std::string_view, std::string_view> resources) {
  engine::lua::Environment::SetBuiltinLoader([resources = std::move(resources)](std::string& name) {
    std::string path = name;
    std::ranges::replace(path, '.', '/');
    path += ".lua";
    const auto found = resources.find(path);
    if (found == resources.end()) return std::optional<std::string>();
    name = path;
    return std::optional<std::string>(found->second);
  });
}

}  // namespace shell

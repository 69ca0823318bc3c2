/*
 * Turns JSON into scene object trees and data assets. A tree takes two passes that share one id
 * table: building creates the objects and components, notes their ids and queues each component's
 * fields, and only after the last root is built does filling run that queue through the type
 * registry's reader. The reader calls back to resolve references, "#id" against the table and
 * other text through the asset resolver. Data assets have no ids and take a single pass.
 */
#include "engine/content/template_reader.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/format.h"
#include "engine/scene/asset.h"
#include "reflect/registry.h"

namespace engine {
namespace {

using reflect::Json;
using reflect::Object;
using reflect::Type;
using reflect::Value;

[[noreturn]] void Refuse(const std::string& asset, const std::string& reason) {
  throw base::Error(asset + ": " + reason);
}

// The state of one read. It holds references to the caller's arguments and raw pointers into the
// JSON and the built objects, so it must not outlive them, and the caller keeps the roots that
// `Build` returns until `FillFields` is done.
class Reading {
 public:
  Reading(const std::string& asset, const AssetResolver& assets) : _asset(asset), _assets(assets) {}

  // Recursive, one call per object. An empty `parentPath` marks a root, so a child "Fill" of "Bar"
  // has the path "Bar/Fill", and a taken id on its transform is reported at
  // "Bar/Fill[Engine.Transform]".
  std::shared_ptr<SceneObject> Build(const Json& node, Transform* parent, const std::string& parentPath,
                                     const std::string& defaultName) {
    // The object's own name is not known yet, so errors up to that point name its parent.
    const std::string where = parentPath.empty() ? "the root" : parentPath;
    if (!node.is_object()) Fail(where, "expected an object, got " + std::string(node.type_name()));
    for (const auto& [key, value] : node.items()) {
      static const std::set<std::string, std::less<>> kKeys = {"name",  "id",         "active",
                                                               "layer", "components", "children"};
      if (!kKeys.contains(key)) Fail(where, "unknown key \"" + key + "\"");
    }
    const std::string name = Text(node, "name", defaultName, where);
    if (name.empty()) Fail(where, "an object needs a \"name\"");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    std::shared_ptr<SceneObject> object = SceneObject::CreateDetached(name);
    if (parent) object->Place(parent);
    Register(node, *object, path);
    if (node.contains("active")) object->SetActive(Get<bool>(node["active"], path + ".active"));
    if (node.contains("layer")) object->layer = Get<int>(node["layer"], path + ".layer");
    for (const Json& component : List(node, "components", path)) AddComponent(component, *object, path);
    // The empty default makes a name compulsory for children. Their components are queued after
    // this object's, so fields are filled from parent to child.
    for (const Json& child : List(node, "children", path)) Build(child, &object->transform(), path, "");
    return object;
  }

  // Once every object and component exists, so that a reference may point forwards.
  void FillFields() {
    reflect::JsonReader reader;
    reader.resolve = [this](const std::string& reference, const Type& type) { return Resolve(reference, type); };
    for (const auto& [target, fields, place] : _pending) reader.Fill(*target, *fields, place);
  }

  [[noreturn]] void Fail(const std::string& place, const std::string& reason) const {
    Refuse(_asset, place + ": " + reason);
  }

  // Tries the named object itself, then the scene object that it is or belongs to, then that
  // object's component of the wanted type. So the id of a component also serves a field that wants
  // its scene object or a sibling component.
  Value Resolve(const std::string& reference, const Type& type) {
    if (!reference.starts_with('#')) return _assets(reference, type);
    // "#fill" looks up "fill". A bare "#" finds nothing, since `Register` never stores an empty
    // id.
    const auto found = _ids.find(reference.substr(1));
    if (found == _ids.end()) throw base::Error("nothing in the template has the id \"" + reference.substr(1) + "\"");
    Object* object = found->second;
    if (type.holds && type.holds(*object)) return object->shared_from_this();
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    // `Register` is given only scene objects and components, so one of the two casts succeeds and
    // `sceneObject` is not null below.
    if (auto* component = dynamic_cast<Component*>(object)) sceneObject = &component->sceneObject();
    if (type.holds && type.holds(*sceneObject)) return sceneObject->shared_from_this();
    if (Component* match = sceneObject->GetComponent(type)) return match->shared_from_this();
    throw base::Error(reference + " has no " + type.Name());
  }

 private:
  struct Pending {
    Object* target;
    const Json* fields;
    std::string place;
  };

  template <class T>
  T Get(const Json& json, const std::string& place) const {
    try {
      return json.get<T>();
    } catch (const Json::exception&) {
      Fail(place, "expected a " + std::string(reflect::TypeOf<T>().Name()) + ", got " + json.type_name());
    }
  }

  // The fallback stands in for a missing key only: a root with an empty "name" is refused even
  // when there is a default name.
  std::string Text(const Json& node, const char* key, const std::string& fallback, const std::string& place) const {
    if (!node.contains(key)) return fallback;
    if (!node[key].is_string()) Fail(place, "\"" + std::string(key) + "\" must be a string");
    return node[key].get<std::string>();
  }

  // Returns a reference into the caller's JSON, or to a static empty list when the key is absent.
  // `Pending` keeps addresses found through it, so a returned copy would leave them dangling.
  const Json& List(const Json& node, const char* key, const std::string& place) const {
    static const Json kNone = Json::array();
    if (!node.contains(key)) return kNone;
    if (!node[key].is_array()) Fail(place, "\"" + std::string(key) + "\" must be a list");
    return node[key];
  }

  // One table serves the objects and components of all roots in a read, so ids must differ across
  // them.
  void Register(const Json& node, Object& object, const std::string& place) {
    const std::string id = Text(node, "id", "", place);
    if (id.empty()) return;
    if (!_ids.emplace(id, &object).second) Fail(place, "the id \"" + id + "\" is taken");
  }

  void AddComponent(const Json& node, SceneObject& object, const std::string& path) {
    if (!node.is_object()) Fail(path, "a component must be an object");
    for (const auto& [key, value] : node.items()) {
      if (key != "type" && key != "id" && key != "fields") Fail(path, "unknown key \"" + key + "\" in a component");
    }
    const std::string typeName = Text(node, "type", "", path);
    const Type* type = reflect::Types().Find(typeName);
    if (!type) Fail(path, "unknown type \"" + typeName + "\"");
    const std::string place = path + "[" + typeName + "]";
    // Every scene object already has its transform, so a Transform entry addresses that one and
    // adds nothing.
    Component* component = &object.transform();
    if (type != &reflect::TypeOf<Transform>()) {
      try {
        component = &object.AddComponent(*type);
      } catch (const std::exception& error) {
        Fail(place, error.what());
      }
    }
    Register(node, *component, place);
    if (node.contains("fields")) _pending.push_back({component, &node["fields"], _asset + ": " + place});
  }

  const std::string& _asset;
  const AssetResolver& _assets;
  std::unordered_map<std::string, Object*> _ids;
  std::vector<Pending> _pending;
};

}  // namespace

std::shared_ptr<SceneObject> ReadTemplate(const Json& json, const std::string& asset, const std::string& defaultName,
                                          const AssetResolver& assets) {
  Reading reading(asset, assets);
  std::shared_ptr<SceneObject> root = reading.Build(json, nullptr, "", defaultName);
  reading.FillFields();
  return root;
}

std::vector<std::shared_ptr<SceneObject>> ReadTemplates(const Json& roots, const std::string& asset,
                                                        const AssetResolver& assets) {
  Reading reading(asset, assets);
  if (!roots.is_array()) reading.Fail("the roots", "expected a list");
  std::vector<std::shared_ptr<SceneObject>> built;
  for (const Json& root : roots) built.push_back(reading.Build(root, nullptr, "", ""));
  reading.FillFields();
  return built;
}

std::shared_ptr<Asset> ReadDataAsset(const Json& json, const std::string& asset, const AssetResolver& assets) {
  const auto fail = [&](const std::string& reason) { Refuse(asset, reason); };
  if (!json.is_object()) fail("expected an object with \"type\" and \"fields\"");
  for (const auto& [key, value] : json.items()) {
    if (key != "type" && key != "fields") fail("unknown key \"" + key + "\"");
  }
  const bool named = json.contains("type") && json["type"].is_string();
  const std::string typeName = named ? json["type"].get<std::string>() : "";
  const Type* type = reflect::Types().Find(typeName);
  if (!type) fail("unknown type \"" + typeName + "\"");
  // `create` is empty for a type that cannot be made blank. The `IsA` test is what lets the static
  // cast below go without a check of its own.
  if (!type->IsA(reflect::TypeOf<Asset>()) || !type->create) fail(typeName + " is not a kind of data asset");

  auto object = std::static_pointer_cast<Asset>(type->create());
  reflect::JsonReader reader;
  reader.resolve = assets;
  if (json.contains("fields")) reader.Fill(*object, json["fields"], asset + ": " + typeName);
  return object;
}

}  // namespace engine

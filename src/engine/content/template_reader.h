// Reads the JSON of a template (".prefab") or a data asset (".asset") through the type registry. A template is one
// scene object:
//
//   {"name": "Bar", "id": "bar", "active": true, "layer": 5,
//    "components": [{"type": "Engine.Transform", "fields": {"sizeDelta": [300, 40]}},
//                   {"type": "Pavex.ProgressBar", "id": "progress", "fields": {"fill": "#fill", "icon": "UI/a.png"}}],
//    "children": [{"name": "Fill", "id": "fill"}]}
//
// Only "name" is needed, and the root's defaults to the asset's. Where a field takes an object, "#id" is the object or
// component with that id in the same template (for a component type, the object's component of that type), and any
// other text names an asset, which `assets` finds. A list is a JSON list and a map a JSON object; a record, in them or
// alone, is an object of its fields or a list of them in order, and its references are resolved like any other. An
// unknown key, type or field, or a reference that leads nowhere, is a `base::Error` that names the asset and the
// place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "reflect/json.h"

namespace engine {

class Asset;

// The asset of this name and type, or a `base::Error`.
using AssetResolver = std::function<reflect::Value(const std::string& name, const reflect::Type& type)>;

// A tree outside the scene. `defaultName` names a root that has no "name".
std::shared_ptr<SceneObject> ReadTemplate(const reflect::Json& json, const std::string& asset,
                                          const std::string& defaultName, const AssetResolver& assets);

// Several roots that may refer to each other, as a scene has.
std::vector<std::shared_ptr<SceneObject>> ReadTemplates(const reflect::Json& roots, const std::string& asset,
                                                        const AssetResolver& assets);

// {"type": "Namespace.Class", "fields": {...}}, where the class is a described asset that can be made blank.
std::shared_ptr<Asset> ReadDataAsset(const reflect::Json& json, const std::string& asset, const AssetResolver& assets);

}  // namespace engine

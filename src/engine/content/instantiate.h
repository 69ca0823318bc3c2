// Copies of scene objects, as a template is used: every object below, every component and the fields of each, with the
// records, lists and maps in them. A reference from one copied thing to another points into the copy; a reference to
// anything else, such as a sprite, is shared.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// The copy goes under `parent`, or to a root of the scene, once its fields are in place.
SceneObject& Instantiate(const SceneObject& original, Transform* parent);

// Several trees with one set of references among them; each copy is placed as `Instantiate` places it.
std::vector<SceneObject*> InstantiateAll(std::span<const std::shared_ptr<SceneObject>> originals, Transform* parent);

}  // namespace engine

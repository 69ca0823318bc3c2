/*
 * Copies trees of scene objects in two passes. The first builds the objects and components and
 * records which copy stands for which original; the second copies the fields and redirects
 * references through that record. The second pass has to wait for the whole first one, since a
 * field may refer to something copied later, even in another tree of the same call.
 */
#include "engine/content/instantiate.h"

#include <unordered_map>

#include "reflect/registry.h"

namespace engine {
namespace {

using reflect::Object;
using reflect::Value;

class Copying {
 public:
  std::shared_ptr<SceneObject> CopyTree(const SceneObject& original, Transform* parent) {
    std::shared_ptr<SceneObject> copy = SceneObject::CreateDetached(original.name);
    if (parent) copy->Place(parent);
    copy->layer = original.layer;
    copy->SetActive(original.activeSelf());
    // Recorded so that `Remap` can turn a reference to the original object into one to its copy.
    _copies[&original] = copy.get();
    const auto& components = original.components();
    for (size_t index = 0; index < components.size(); ++index) {
      const Component& from = *components[index];
      if (!from.IsAlive()) continue;
      // The new object already has its transform, which is component 0, so that one is paired with
      // the original's instead of being added again.
      Component& to = index == 0 ? copy->transform() : copy->AddComponent(reflect::Types().Of(from));
      _copies[&from] = &to;
      _pairs.emplace_back(&from, &to);
    }
    for (const Transform* child : original.transform().children()) CopyTree(child->sceneObject(), &copy->transform());
    return copy;
  }

  void CopyFields() const {
    for (const auto& [from, to] : _pairs) CopyFieldsOf(*from, *to);
  }

 private:
  void CopyFieldsOf(const Object& from, Object& to) const {
    for (const reflect::Property* field : reflect::Types().Of(from).Fields()) {
      const reflect::Kind kind = field->type->kind;
      // Callbacks, events and fields without a setter are left as the new object's creation made
      // them.
      if (kind == reflect::Kind::Callback || kind == reflect::Kind::Event || !field->setter) continue;
      field->Set(&to, Remap(field->Get(const_cast<Object*>(&from))));
    }
  }

  Value Remap(const Value& value) const {
    Object* object = value.object();
    if (!object) return value;
    // A reference to something copied is redirected; the map is complete by the time fields are
    // copied.
    if (const auto found = _copies.find(object); found != _copies.end()) return found->second->shared_from_this();
    // A record is data of its owner, and the references in it point into the copy like the owner's own.
    if (const reflect::Type& type = reflect::Types().Of(*object); type.kind == reflect::Kind::Record && type.create) {
      const std::shared_ptr<Object> record = type.create();
      CopyFieldsOf(*object, *record);
      return record;
    }
    const auto* collection = value.As<reflect::Collection>();
    if (!collection) return value;
    // Lists and maps are read where they lie in the original, so they are copied, item by item.
    auto table = std::make_shared<reflect::Table>();
    // Keys that run 1, 2, 3 in order make a list; keys 1, 3 do not, as 2 was expected second, and
    // the entries then keep their keys.
    int64_t expected = 1;
    const auto entries = collection->Entries();
    const bool isList = std::ranges::all_of(
        entries, [&](const auto& entry) { return entry.first.integer() && *entry.first.integer() == expected++; });
    for (const auto& [key, item] : entries) isList ? table->Append(Remap(item)) : table->Add(key, Remap(item));
    return table;
  }

  std::unordered_map<const Object*, Object*> _copies;
  std::vector<std::pair<const Component*, Component*>> _pairs;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  const std::shared_ptr<SceneObject> one[] = {Share(const_cast<SceneObject&>(original))};
  return *InstantiateAll(one, parent).front();
}

std::vector<SceneObject*> InstantiateAll(std::span<const std::shared_ptr<SceneObject>> originals, Transform* parent) {
  Copying copying;
  std::vector<std::shared_ptr<SceneObject>> copies;
  // The trees stay without a parent until the fields of all of them are set, and are placed only
  // afterwards.
  for (const auto& original : originals) copies.push_back(copying.CopyTree(*original, nullptr));
  copying.CopyFields();
  std::vector<SceneObject*> placed;
  for (const auto& copy : copies) {
    copy->Place(parent);
    placed.push_back(copy.get());
  }
  return placed;
}

}  // namespace engine

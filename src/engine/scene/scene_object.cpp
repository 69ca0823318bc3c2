/*
 * Keeps the tree of objects, its ownership and its activity in step. `Link` and `Unlink` move the
 * owning pointer between a parent and the world's roots but leave the flags alone;
 * `RefreshActivity` derives those from the top down and then tells the components. A detached tree
 * is no scene root, so it stays inactive until `Place`. At the end, `NotifyDestruction` runs
 * callbacks while the tree is whole, and `Dismantle` cuts it apart.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "reflect/registry.h"

namespace engine {
namespace {

// Null counts 0 and a root 1.
int DepthOf(const Transform* transform) { return transform ? 1 + DepthOf(transform->parent()) : 0; }

SceneObject* FindFrom(SceneObject& object, std::string_view path, bool anywhereBelow) {
  if (!object.activeInHierarchy()) return nullptr;
  const size_t slash = path.find('/');
  const bool matches = object.name == path.substr(0, slash);
  if (matches && slash == std::string_view::npos) return &object;
  for (Transform* child : object.transform().children()) {
    // After a match the rest of the path must follow directly below: for "A/B", an object A looks
    // for B among its children. If that fails, the whole path is tried further down. An inactive
    // object hides what is under it.
    SceneObject* found = matches ? FindFrom(child->sceneObject(), path.substr(slash + 1), false) : nullptr;
    if (!found && anywhereBelow) found = FindFrom(child->sceneObject(), path, true);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  const std::shared_ptr<SceneObject> object = CreateDetached(std::move(name));
  object->Place(parent);
  return *object;
}

std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
  auto object = std::make_shared<SceneObject>(Key(), std::move(name));
  // The transform must come first, since `transform()` casts the front component without a check.
  object->AddComponent<Transform>();
  return object;
}

void SceneObject::Place(Transform* parent) {
  if (_inScene || transform().parent()) throw base::Error("\"" + name + "\" is already placed");
  Link(parent);
  // Linking changes no flags, so the callbacks of the tree begin here.
  RefreshActivity();
}

SceneObject* SceneObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  for (const auto& root : Slot<World>().roots()) {
    if (SceneObject* found = FindFrom(*root, path.substr(fromRoot ? 1 : 0), !fromRoot)) return found;
  }
  return nullptr;
}

SceneObject::SceneObject(Key, std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() { Dismantle(); }

Transform& SceneObject::transform() const {
  if (_components.empty()) reflect::ThrowMissingObject();
  return static_cast<Transform&>(*_components.front());
}

void SceneObject::SetActive(bool active) {
  // The flag is stored in any case; a repeated value causes no walk.
  if (std::exchange(_activeSelf, active) != active && IsAlive()) RefreshActivity();
}

std::string SceneObject::path() const {
  const Transform* parent = transform().parent();
  return parent ? parent->sceneObject().path() + "/" + name : name;
}

Component& SceneObject::AddComponent(const reflect::Type& type) {
  if (!type.IsA(reflect::TypeOf<Component>()) || !type.create) {
    throw base::Error(type.Name() + " is not a component that can be added");
  }
  return Attach(std::static_pointer_cast<Component>(type.create()));
}

Component* SceneObject::GetComponent(const reflect::Type& type) const {
  for (const auto& component : _components) {
    if (type.holds && type.holds(*component)) return component.get();
  }
  return nullptr;
}

bool SceneObject::SendMessage(std::string_view method, const reflect::Value& argument) {
  bool received = false;
  // A copy, since a called method may add or remove components.
  for (const auto& component : std::vector(_components)) {
    const auto overloads = reflect::Types().Of(*component).FindMethods(method);
    if (overloads.empty()) continue;
    received = true;
    // The first overload decides whether the argument is passed on or dropped.
    const size_t count = overloads.front()->maxArguments > 0 ? 1 : 0;
    Guarded([&] { reflect::Invoke(overloads, component.get(), {&argument, count}); });
  }
  return received;
}

void SceneObject::Destroy() { Slot<World>().DestroyLater(*this); }

Component& SceneObject::Attach(std::shared_ptr<Component> component) {
  if (!IsAlive() || _ending) throw base::Error("\"" + name + "\" is being destroyed");
  // `Refresh` reads this pointer, and `OnCreate` may already ask for the object.
  component->_object = this;
  _components.push_back(component);
  component->Refresh();
  return *component;
}

void SceneObject::Remove(Component& component) {
  // The callbacks still need the object, so detaching comes after them.
  component.NotifyDestruction();
  component.Detach();
  std::erase(_components, Share(component));
}

std::vector<Component*> SceneObject::ComponentsInTree(bool includeInactive) const {
  std::vector<Component*> found;
  CollectComponents(found, includeInactive);
  return found;
}

void SceneObject::CollectComponents(std::vector<Component*>& found, bool includeInactive) const {
  // Goes by the object's own flag, so a template's components are found although nothing in it is
  // active.
  if (!_activeSelf && !includeInactive) return;
  for (const auto& component : _components) found.push_back(component.get());
  for (const Transform* child : transform().children()) child->sceneObject().CollectComponents(found, includeInactive);
}

void SceneObject::MoveUnder(Transform* parent) {
  if (parent == transform().parent()) return;
  if (parent && parent->IsChildOf(transform())) throw base::Error("\"" + name + "\" cannot go under itself");
  // No parent means the root of the scene, so a child of a template cannot be moved there; `Place`
  // is the way in.
  if (_inScene != (!parent || parent->HasOwner())) {
    throw base::Error("\"" + name + "\" cannot move between a template and the scene");
  }
  Link(parent);
}

void SceneObject::Link(Transform* parent) {
  if (_ending || (parent && parent->sceneObject()._ending)) throw base::Error("a destroyed object cannot be arranged");
  // A parent at depth 3 and a subtree of height 2 make 5. These checks come before `Unlink`, so a
  // throw leaves the tree as it was.
  if (DepthOf(parent) + Height() > kMaxDepth) throw base::Error("the scene is nested too deeply");
  // `Unlink` may drop the last owning pointer; this one carries the object over to its new owner.
  std::shared_ptr<SceneObject> self = Share(*this);
  Unlink();
  if (parent) {
    transform()._parent = parent;
    parent->_children.push_back(&transform());
    parent->sceneObject()._ownedChildren.push_back(std::move(self));
  } else {
    _isSceneRoot = true;
    Slot<World>().AddRoot(std::move(self));
  }
}

void SceneObject::Unlink() {
  if (Transform* parent = std::exchange(transform()._parent, nullptr)) {
    std::erase(parent->_children, &transform());
    // The parent lists a child twice, as a plain transform pointer and as the owner of the object,
    // and both must go. A detached root is in neither list and passes through unchanged.
    std::erase(parent->sceneObject()._ownedChildren, Share(*this));
  } else if (std::exchange(_isSceneRoot, false)) {
    Slot<World>().RemoveRoot(*this);
  }
}

int SceneObject::Height() const {
  int below = 0;
  for (const auto& child : _ownedChildren) below = std::max(below, child->Height());
  return below + 1;
}

void SceneObject::RefreshActivity() {
  // All flags are right before any component hears of the change.
  std::vector<std::shared_ptr<Component>> affected;
  UpdateFlags(affected);
  for (const auto& component : affected) component->Refresh();
}

void SceneObject::UpdateFlags(std::vector<std::shared_ptr<Component>>& affected) {
  const SceneObject* parent = transform().parent() ? &transform().parent()->sceneObject() : nullptr;
  const bool inScene = parent ? parent->_inScene : _isSceneRoot;
  // Without a parent, only a scene root can be active. Under an inactive parent the result is
  // false whatever the object's own flag.
  const bool active = _activeSelf && (parent ? parent->_activeInHierarchy : _isSceneRoot);
  // The flags below derive from these two, so an unchanged pair ends the walk.
  if (inScene == _inScene && active == _activeInHierarchy) return;
  _inScene = inScene;
  _activeInHierarchy = active;
  // The transform at the front is left out. Shared pointers keep the others alive while callbacks
  // run.
  affected.insert(affected.end(), _components.begin() + 1, _components.end());
  for (const Transform* child : transform().children()) child->sceneObject().UpdateFlags(affected);
}

void SceneObject::NotifyDestruction() {
  // Set before the callbacks, so that `Attach` and `Link` refuse this object from now on.
  _ending = true;
  for (const auto& component : std::vector(_components)) component->NotifyDestruction();
  for (Transform* child : std::vector(transform().children())) {
    // A callback may have moved a child elsewhere since the copy was made; that child is spared.
    if (child->parent() == &transform()) child->sceneObject().NotifyDestruction();
  }
}

void SceneObject::Dismantle() {
  MarkDestroyed();
  _inScene = _activeInHierarchy = false;
  for (const auto& child : _ownedChildren) child->Dismantle();
  // The destructor comes here again after an earlier `Dismantle`, when `transform()` would throw.
  if (!_components.empty()) {
    transform()._parent = nullptr;
    transform()._children.clear();
  }
  // Others may still share a component, so it loses its pointer to this object before the list
  // lets it go.
  for (const auto& component : _components) component->Detach();
  _ownedChildren.clear();
  _components.clear();
}

}  // namespace engine

/*
 * Registers the scene's types with the reflection registry under names that begin with "Engine.",
 * together with their members, parameter names, default values and help texts. `DescribeScene` is
 * the way in: it describes the geometry records, then objects, components and transforms, and last
 * assets and routines. Most entries bind a C++ member directly. Lambdas stand in where a type is
 * known only at run time or a reference has to become a pointer.
 */
#include "engine/types.h"

#include "base/format.h"
#include "engine/scene/asset.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/system/slots.h"
#include "reflect/describe.h"

namespace engine {
namespace {

using reflect::Type;

// Works for any vector with `+`, `-`, `==` and a product with a float. The builder comes by value,
// so a whole chain of calls can be passed in as the argument.
template <class Vector>
void AddArithmetic(reflect::ClassBuilder<Vector> vector) {
  // `__mul` is registered twice, once for each order of the operands, so that both v * 2 and 2 * v
  // find a match; both compute the same product.
  vector.StaticMethod("__add", [](Vector a, Vector b) { return a + b; })
      .StaticMethod("__sub", [](Vector a, Vector b) { return a - b; })
      .StaticMethod("__mul", [](Vector a, float factor) { return a * factor; })
      .StaticMethod("__mul", [](float factor, Vector a) { return a * factor; })
      .StaticMethod("__eq", [](Vector a, Vector b) { return a == b; });
}

void DescribeGeometry(reflect::Registry& types) {
  AddArithmetic(types.Record<Vector2>("Engine.Vector2")
                    .Constructor<float, float>("x, y")
                    .Field("x", &Vector2::x)
                    .Field("y", &Vector2::y)
                    .Method("ToString", [](const Vector2& v) { return base::Format("({0}, {1})", v.x, v.y); }));

  // Defaults fill the last parameters: a `Vector3` made from 1 and 2 gets z = 0. `Vector4` below
  // has two of them, for z and w.
  AddArithmetic(
      types.Record<Vector3>("Engine.Vector3")
          .Constructor<float, float, float>("x, y, z")
          .Defaults(0)
          .Field("x", &Vector3::x)
          .Field("y", &Vector3::y)
          .Field("z", &Vector3::z)
          .Method("ToString", [](const Vector3& v) { return base::Format("({0}, {1}, {2})", v.x, v.y, v.z); }));

  AddArithmetic(types.Record<Vector4>("Engine.Vector4")
                    .Constructor<float, float, float, float>("x, y, z, w")
                    .Defaults(0, 0)
                    .Field("x", &Vector4::x)
                    .Field("y", &Vector4::y)
                    .Field("z", &Vector4::z)
                    .Field("w", &Vector4::w)
                    .Method("ToString",
                            [](const Vector4& v) { return base::Format("({0}, {1}, {2}, {3})", v.x, v.y, v.z, v.w); }));

  // A rectangle is no vector, so it gets neither arithmetic nor `__eq`.
  types.Record<Rect>("Engine.Rect")
      .Constructor<float, float, float, float>("x, y, width, height")
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Method("Contains", &Rect::Contains, "point");

  // The single default belongs to `a`, so a color made from three channels is opaque. Equality is
  // the only operator offered.
  types.Record<Color>("Engine.Color")
      .Doc("Each channel from 0 to 1.")
      .Constructor<float, float, float, float>("r, g, b, a")
      .Defaults(1)
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .StaticMethod("__eq", [](Color a, Color b) { return a == b; });
}

// Takes the list by value, filters that copy and hands it back. The order is kept, which `FirstOf`
// relies on to give the first match in the tree. A type without a `holds` test matches nothing.
std::vector<Component*> OfType(std::vector<Component*> components, const Type& type) {
  std::erase_if(components, [&](const Component* component) { return !type.holds || !type.holds(*component); });
  return components;
}

// An empty list gives null, so a search without a match is not an error.
Component* FirstOf(const std::vector<Component*>& components) { return components.empty() ? nullptr : components[0]; }

// The templated search needs its type at compile time. Here the type is a run-time value, so all
// components are collected first and then filtered.
std::vector<Component*> InChildren(const SceneObject& object, const Type& type, bool includeInactive) {
  return OfType(object.GetComponentsInChildren<Component>(includeInactive), type);
}

void DescribeObjects(reflect::Registry& types) {
  // `Doc` and `Defaults` belong to the entry just before them, so a new entry must not be put in
  // between. `FindComponent` sees active objects only, as `FindComponents` does, while the
  // searches in children take `includeInactive`, false by default. `GetComponentInChildren`
  // gathers every match before it takes the first, so it costs as much as the full list.
  types.Class<SceneObject>("Engine.SceneObject")
      .Doc("A named node of the scene that carries components.")
      .Factory([](const std::string& name, Transform* parent) { return &SceneObject::Create(name, parent); },
               "name, parent")
      .StaticMethod("Find", &SceneObject::Find, "path")
      .Doc("The first active object of this name or path.")
      .StaticMethod(
          "FindComponent",
          [](const Type& type) { return FirstOf(OfType(Slot<World>().FindComponents<Component>(), type)); }, "type")
      .Field("name", &SceneObject::name)
      .Field("layer", &SceneObject::layer)
      .Property("transform", &SceneObject::transform)
      .Property("activeSelf", &SceneObject::activeSelf)
      .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
      .Method("SetActive", &SceneObject::SetActive, "active")
      .Method(
          "AddComponent", [](SceneObject& self, const Type& type) { return &self.AddComponent(type); }, "type")
      .Method(
          "GetComponent", [](SceneObject& self, const Type& type) { return self.GetComponent(type); }, "type")
      .Method("GetComponentsInChildren", &InChildren, "type, includeInactive")
      .Defaults(false)
      .Method(
          "GetComponentInChildren",
          [](SceneObject& self, const Type& type, bool all) { return FirstOf(InChildren(self, type, all)); },
          "type, includeInactive")
      .Defaults(false)
      .Method("SendMessage", &SceneObject::SendMessage, "method, argument")
      .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
      .Method("Destroy", &SceneObject::Destroy)
      .Doc("Takes effect at the end of the frame.");

  // `enabled` is read straight from the member, but a write goes through `SetEnabled`; binding the
  // member alone would skip whatever the setter does. `name` is that of the object that carries
  // the component and cannot be set here. `GetComponent` asks that object, too, and so finds the
  // component's neighbours.
  types.Class<Component>("Engine.Component")
      .Field("enabled", &Component::enabled, &Component::SetEnabled)
      .Property("name", [](const Component& self) { return self.sceneObject().name; })
      .Property("sceneObject", &Component::sceneObject)
      .Property("transform", &Component::transform)
      .Method(
          "GetComponent", [](Component& self, const Type& type) { return self.sceneObject().GetComponent(type); },
          "type")
      .Method("StartRoutine", &Component::StartRoutine, "routine")
      .Method("StopAllRoutines", &Component::StopAllRoutines)
      .Method("Destroy", &Component::Destroy)
      .Doc("Removes the component at the end of the frame.");

  // The second template argument names the base, which is described above. Reading back may differ
  // from what was written: a Euler angle of -90 comes back as 270. Writing `localPosition` or
  // `position` changes `anchoredPosition` and `depth`, and writing an offset changes `sizeDelta`
  // and `anchoredPosition`. `parent` has no setter; `SetParent` does that work. Its default is
  // repeated here because a pointer to a member function does not carry C++ default arguments.
  types.Class<Transform, Component>("Engine.Transform")
      .Doc("An object's place in the tree, its position and its rectangle.")
      .Field("anchorMin", &Transform::anchorMin)
      .Field("anchorMax", &Transform::anchorMax)
      .Field("pivot", &Transform::pivot)
      .Field("sizeDelta", &Transform::sizeDelta)
      .Field("anchoredPosition", &Transform::anchoredPosition)
      .Field("depth", &Transform::depth)
      .Field("localScale", &Transform::localScale)
      .Field("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Property("offsetMin", &Transform::offsetMin, &Transform::SetOffsetMin)
      .Property("offsetMax", &Transform::offsetMax, &Transform::SetOffsetMax)
      .Property("rect", &Transform::rect)
      .Property("parent", &Transform::parent)
      .Property("childCount", &Transform::childCount)
      .Method("SetParent", &Transform::SetParent, "parent, keepWorldPosition")
      .Defaults(false)
      .Method("GetChild", &Transform::GetChild, "index")
      .Doc("Counts from 0.")
      .Method("Find", &Transform::Find, "path")
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex, "index")
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Method("TransformPoint", &Transform::TransformPoint, "local")
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint, "world");
}

}  // namespace

void DescribeScene(reflect::Registry& types) {
  DescribeGeometry(types);
  DescribeObjects(types);

  // Neither a constructor nor a factory is registered. `Destroy` does not wait for the end of the
  // frame, unlike that of objects and components.
  types.Class<Asset>("Engine.Asset")
      .Doc("What content is made of. Unloading its bundle with its objects destroys it.")
      .Field("name", &Asset::name)
      .Method("Destroy", &Asset::Destroy)
      .Doc("At once; whoever holds it then holds a destroyed asset.");

  types.Class<Waitable>("Engine.Waitable")
      .Doc("Something that a routine can wait for.")
      .Property("isDone", &Waitable::IsDone);

  // With `Waitable` as its base a routine has `isDone`, and one routine can wait for another.
  types.Class<RoutineState, Waitable>("Engine.Routine")
      .Doc("Work over several frames. It runs once a component starts it.")
      .Method("Stop", &RoutineState::Stop);
}

}  // namespace engine

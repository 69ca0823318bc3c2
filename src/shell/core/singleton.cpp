/*
 * Finds, makes and tears down the managers that are components. A manager already placed in the
 * scene is adopted before a new one is made.
 */
#include "shell/core/singleton.h"

#include "engine/scene/world.h"

namespace shell {
namespace {

using engine::SceneObject;

SceneObject& Boot() {
  if (SceneObject* found = SceneObject::Find("Boot")) return *found;
  SceneObject& boot = SceneObject::Create("Boot");
  boot.KeepAcrossScenes();
  return boot;
}

}  // namespace

void ManagerComponent::DestroySelf() {
  Dispose();
  Registration() = nullptr;
  // The object lingers until the end of the frame; inactive, it is not adopted again meanwhile.
  sceneObject().SetActive(false);
  sceneObject().Destroy();
}

ManagerComponent& ManagerComponent::FindOrCreate(Handle<ManagerComponent>& registered, const reflect::Type& type) {
  for (ManagerComponent* placed : engine::Slot<engine::World>().FindComponents<ManagerComponent>()) {
    if (type.holds(*placed)) return *(registered = placed);
  }
  // Keeps what follows the last dot: "Pavex.CS_UserData" becomes "CS_UserData". Without a dot,
  // `rfind` gives `npos`, which plus 1 wraps to 0 and keeps the whole name.
  SceneObject& object = SceneObject::Create(type.name.substr(type.name.rfind('.') + 1));
  auto& made = static_cast<ManagerComponent&>(object.AddComponent(type));
  registered = made;
  object.transform().SetParent(&Boot().transform());
  return made;
}

void ManagerComponent::OnCreate() {
  // Registers before `Init`, so that a call of `Instance` inside `Init` finds this component.
  if (!Registration()) Registration() = this;
  sceneObject().KeepAcrossScenes();
  Init();
}

}  // namespace shell

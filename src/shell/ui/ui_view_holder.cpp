/*
 * Resolves a view entry's stored type name against the live components of its object, taking the
 * first whose reflected name is exactly equal.
 */
#include "shell/ui/ui_view_holder.h"

#include "engine/scene/scene_object.h"
#include "reflect/registry.h"

namespace shell {

const reflect::Type* UIViewHolder::UIViewInfo::ExportType() const {
  if (!goTrans) return nullptr;
  for (const auto& component : goTrans->sceneObject().components()) {
    if (!component->IsAlive()) continue;
    const reflect::Type& type = reflect::Types().Of(*component);
    if (type.Name() == componentType) return &type;
  }
  return nullptr;
}

}  // namespace shell

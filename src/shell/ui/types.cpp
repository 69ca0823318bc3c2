#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/ui/coin_pusher.h"
#include "shell/ui/halvane_physics.h"
#include "shell/ui/multi_image.h"

namespace shell {
namespace {

void DescribePhysicsRelays(reflect::Registry& types) {
  types.Component<CoinPusher>("Pavex.CoinPusher")
      .Doc("Hands the contacts that its object's colliders begin to script functions; lasting ones are not passed on.")
      .Method("InitializeTriggerCallBack", &CoinPusher::InitializeTriggerCallBack, "triggerCallBack")
      .Doc("A function of the other object, for a trigger in space.")
      .Method("InitializeTrigger2DCallBack", &CoinPusher::InitializeTrigger2DCallBack, "trigger2DCallBack")
      .Doc("A function of the other object, for a flat trigger.")
      .Method("InitializeCollision2DCallBack", &CoinPusher::InitializeCollision2DCallBack, "collisision2DCallBack")
      .Doc("A function of the other object, for a flat collision; it comes before the one with the record.")
      .Method("InitializeCollision2DCallBackWithDetails", &CoinPusher::InitializeCollision2DCallBackWithDetails,
              "collision2DCallBackWithDetails")
      .Doc("A function of the flat collision's record.");

  using engine::Ray;
  using engine::RaycastHit;
  using engine::Vector3;
  using Triggers = engine::QueryTriggerInteraction;
  types.Static("Pavex.HalvanePhysics")
      .Doc("The ray cast into the colliders in space; each form answers whether it hit, then the hit.")
      .StaticMethod(
          "Raycast",
          static_cast<bool (*)(Vector3, Vector3, RaycastHit&, float, int, Triggers)>(&HalvanePhysics::Raycast),
          "origin, direction, maxDistance, layerMask, queryTriggerInteraction")
      .StaticMethod("Raycast",
                    static_cast<bool (*)(Vector3, Vector3, RaycastHit&, float, int)>(&HalvanePhysics::Raycast),
                    "origin, direction, maxDistance, layerMask")
      .StaticMethod("Raycast", static_cast<bool (*)(Vector3, Vector3, RaycastHit&, float)>(&HalvanePhysics::Raycast),
                    "origin, direction, maxDistance")
      .StaticMethod("Raycast", static_cast<bool (*)(Vector3, Vector3, RaycastHit&)>(&HalvanePhysics::Raycast),
                    "origin, direction")
      .StaticMethod("Raycast", static_cast<bool (*)(const Ray&, RaycastHit&, float, int)>(&HalvanePhysics::Raycast),
                    "ray, maxDistance, layerMask")
      .StaticMethod("Raycast", static_cast<bool (*)(const Ray&, RaycastHit&, float)>(&HalvanePhysics::Raycast),
                    "ray, maxDistance")
      .StaticMethod("Raycast", static_cast<bool (*)(const Ray&, RaycastHit&)>(&HalvanePhysics::Raycast), "ray");
}

}  // namespace

void DescribeUIComponents(reflect::Registry& types) {
  types.Component<UIMultiImage>("UIMultiImage")
      .Doc("Sprites by name, from the template.")
      .Field("spriteList", &UIMultiImage::spriteList)
      .Method("GetSpriteByName", &UIMultiImage::GetSpriteByName, "name")
      .Doc("Nil for a name that the map does not hold.");

  DescribePhysicsRelays(types);
}

}  // namespace shell

/*
 * Registers the colliders, the records of rays and contacts, and the static Physics entry with the
 * reflection registry, under names that begin with `Engine.`. DescribePhysics is the way in and
 * runs the two helpers first. A Doc follows the entry that it speaks of, so the two have to stay
 * together.
 */
#include "engine/types.h"

#include "engine/physics/physics.h"
#include "reflect/describe.h"

namespace engine {
namespace {

void DescribeColliders(reflect::Registry& types) {
  // Turning `isTrigger` on for a solid that already overlaps another non-trigger makes a contact
  // begin at the next step, because solid pairs without a trigger are not remembered.
  types.Class<Collider, Component>("Engine.Collider")
      .Doc("A shape in space that rays and triggers find; it goes where its object's transform puts it.")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Doc("In the object's space.");

  types.Component<BoxCollider, Collider>("Engine.BoxCollider").Field("size", &BoxCollider::size);

  types.Component<SphereCollider, Collider>("Engine.SphereCollider")
      .Field("radius", &SphereCollider::radius)
      .Doc("Scaled by the largest of the object's scales.");

  // Flat pairs are remembered with or without a trigger, so changing `isTrigger` during a contact
  // tells nobody; it picks the handler when the next contact begins.
  types.Class<Collider2D, Component>("Engine.Collider2D")
      .Doc("A shape in the x-y plane whose contacts with others of its kind its object hears of.")
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset);

  types.Component<BoxCollider2D, Collider2D>("Engine.BoxCollider2D").Field("size", &BoxCollider2D::size);

  types.Component<CircleCollider2D, Collider2D>("Engine.CircleCollider2D").Field("radius", &CircleCollider2D::radius);
}

void DescribeRecords(reflect::Registry& types) {
  // Only the constructor makes the direction a unit vector. One assigned to the field stays as it
  // is, so with (0, 0, 2) GetPoint(3) lies 6 from the origin, while Raycast scales for itself.
  types.Record<Ray>("Engine.Ray")
      .Constructor<Vector3, Vector3>("origin, direction")
      .Doc("The direction is made a unit vector.")
      .Field("origin", &Ray::origin)
      .Field("direction", &Ray::direction)
      .Method("GetPoint", &Ray::GetPoint, "distance");

  // `sceneObject` and `transform` are read through the collider's handle and are null when it is
  // empty.
  types.Record<RaycastHit>("Engine.RaycastHit")
      .Doc("Where a ray entered a collider; blank after a miss.")
      .Field("point", &RaycastHit::point)
      .Field("normal", &RaycastHit::normal)
      .Field("distance", &RaycastHit::distance)
      .Field("collider", &RaycastHit::collider)
      .Property("sceneObject", &RaycastHit::sceneObject)
      .Property("transform", &RaycastHit::transform);

  // A value added to the enum needs its name listed here too.
  types.Enum<QueryTriggerInteraction>("Engine.QueryTriggerInteraction",
                                      {{"UseGlobal", QueryTriggerInteraction::UseGlobal},
                                       {"Ignore", QueryTriggerInteraction::Ignore},
                                       {"Collide", QueryTriggerInteraction::Collide}});

  // A depth of 0.25 found by the step arrives here as a separation of -0.25.
  types.Record<ContactPoint2D>("Engine.ContactPoint2D")
      .Field("point", &ContactPoint2D::point)
      .Field("normal", &ContactPoint2D::normal)
      .Doc("From the other collider towards the one that hears of the contact.")
      .Field("separation", &ContactPoint2D::separation)
      .Doc("Negative while they overlap.");

  // The step puts a single point into `contacts`.
  types.Record<Collision2D>("Engine.Collision2D")
      .Doc("A contact between two flat colliders that are not triggers, as one of them hears of it.")
      .Field("collider", &Collision2D::collider)
      .Doc("The other one.")
      .Field("otherCollider", &Collision2D::otherCollider)
      .Doc("The one that hears of it.")
      .Field("contacts", &Collision2D::contacts)
      .Property("contactCount", &Collision2D::contactCount)
      .Property("sceneObject", &Collision2D::sceneObject)
      .Doc("The other collider's.")
      .Property("transform", &Collision2D::transform);
}

}  // namespace

void DescribePhysics(reflect::Registry& types) {
  DescribeColliders(types);
  DescribeRecords(types);

  // The two casts differ only in how the ray is given. `hit` is missing from the names because it
  // comes back as a result, and the three defaults belong to the last three parameters. They are
  // repeated here since a lambda does not take over the default arguments of what it calls.
  types.Static("Engine.Physics")
      .Doc("Rays into the colliders in space.")
      .Constant("AllLayers", Physics::kAllLayers)
      .StaticProperty("queriesHitTriggers", &Physics::queriesHitTriggers, &Physics::SetQueriesHitTriggers)
      .Doc("Whether rays hit triggers when the caller leaves it to the engine. True at first.")
      .StaticMethod(
          "Raycast",
          [](Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
            return Physics::Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
          },
          "origin, direction, maxDistance, layerMask, queryTriggerInteraction")
      .Defaults(Physics::kUnlimited, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal)
      .Doc("Whether the ray hit, then the hit; the nearest collider on the layers of the mask.")
      .StaticMethod(
          "Raycast",
          [](const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
            return Physics::Raycast(ray, hit, maxDistance, layerMask, triggers);
          },
          "ray, maxDistance, layerMask, queryTriggerInteraction")
      .Defaults(Physics::kUnlimited, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal);
}

}  // namespace engine

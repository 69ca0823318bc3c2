/*
 * Builds a ray; the length test keeps a zero direction from becoming NaN.
 */
#include "engine/physics/ray.h"

#include <glm/geometric.hpp>

namespace engine {

Ray::Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction) {
  const float length = glm::length(direction);
  if (length > 0) this->direction /= length;
}

}  // namespace engine

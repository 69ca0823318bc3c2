#include "shell/ui/new_guide.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/format.h"
#include "engine/animation/smooth_damp.h"
#include "engine/scene/scene_object.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "shell/ui/device_input.h"

namespace shell {
namespace {

constexpr const char* kSize = "_Silder";
constexpr const char* kCenter = "_Center";

bool NearlyEqual(float a, float b) {
  const float tolerance =
      std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

}  // namespace

NewGuide::NewGuide() {
  const engine::Screen& screen = engine::Slot<engine::Screen>();
  scale = std::min(static_cast<float>(screen.width) / kReferenceWidth,
                   static_cast<float>(screen.height) / kReferenceHeight);
}

void NewGuide::OnCreate() {
  if (const auto* image = sceneObject().GetComponent<engine::Image>()) material = image->material();
  if (!material) {
    engine::Log::Error(base::Format("NewGuide: '{0}' has no image with a material.", sceneObject().name));
    return;
  }
  const int halfHeight = engine::Slot<engine::Screen>().height / 2;  // Whole pixels.
  current = static_cast<float>(halfHeight);
  diameter = material->GetFloat(kSize);
  // The spotlight opens wide, and closes in on what the tutorial points at from there.
  material->SetFloat(kSize, current);
}

void NewGuide::SetDiameter(float size) {
  diameter = size;
  start = true;
}

void NewGuide::SetStart(bool flag) { start = flag; }

void NewGuide::SetCenter(engine::Vector3 position) {
  center = position;
  if (material) material->SetVector(kCenter, {position.x, position.y, position.z, 0});
}

bool NewGuide::DetectionRange() const {
  const engine::Screen& screen = engine::Slot<engine::Screen>();
  const engine::Vector2 pointer = DeviceInput::PointerPosition();
  const int halfWidth = screen.width / 2;  // Whole pixels.
  const int halfHeight = screen.height / 2;
  const float dx = (pointer.x - static_cast<float>(halfWidth)) / scale - center.x;
  const float dy = (pointer.y - static_cast<float>(halfHeight)) / scale - center.y;
  return std::sqrt(dx * dx + dy * dy) <= effectiveaAea;
}

void NewGuide::Update() {
  if (!start) return;
  const float next = engine::SmoothDamp(current, diameter, yVelocity, kSmoothTime, engine::Time::deltaTime());
  if (NearlyEqual(next, current)) {
    if (material) material->SetFloat(kSize, diameter);
    return;
  }
  current = next;
  if (material) material->SetFloat(kSize, next);
}

}  // namespace shell

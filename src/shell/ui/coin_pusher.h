// Sits on an object of the coin-pusher table and hands the contacts that its colliders begin to script functions: a
// trigger in space, a flat trigger, and a flat collision, which goes first to the function of the object and then to
// the one of the whole record. Contacts that last or end are not passed on.
#pragma once

#include <utility>

#include "base/callback.h"
#include "engine/physics/contact_handlers.h"

namespace shell {

class CoinPusher final : public engine::Component,
                         public engine::TriggerHandler,
                         public engine::Trigger2DHandler,
                         public engine::Collision2DHandler {
 public:
  using ObjectCallback = base::Callback<void(engine::SceneObject&)>;
  using CollisionCallback = base::Callback<void(const engine::Collision2D&)>;

  // Each replaces its function; nil clears it.
  void InitializeTriggerCallBack(ObjectCallback triggerCallBack) { _triggerCallBack = std::move(triggerCallBack); }
  void InitializeTrigger2DCallBack(ObjectCallback trigger2DCallBack) {
    _trigger2DCallBack = std::move(trigger2DCallBack);
  }
  void InitializeCollision2DCallBack(ObjectCallback collisision2DCallBack) {
    _collisision2DCallBack = std::move(collisision2DCallBack);
  }
  void InitializeCollision2DCallBackWithDetails(CollisionCallback collision2DCallBackWithDetails) {
    _collision2DCallBackWithDetails = std::move(collision2DCallBackWithDetails);
  }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  ObjectCallback _triggerCallBack;
  ObjectCallback _trigger2DCallBack;
  ObjectCallback _collisision2DCallBack;
  CollisionCallback _collision2DCallBackWithDetails;
};

}  // namespace shell

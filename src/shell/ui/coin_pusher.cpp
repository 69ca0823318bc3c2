#include "shell/ui/coin_pusher.h"

#include "engine/system/log.h"

namespace shell {

void CoinPusher::OnTriggerEnter(engine::Collider& other) {
  if (_triggerCallBack) _triggerCallBack(other.sceneObject());
}

void CoinPusher::OnTriggerEnter2D(engine::Collider2D& other) {
  if (_trigger2DCallBack) _trigger2DCallBack(other.sceneObject());
}

void CoinPusher::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The first function may replace the second; each is read when its turn comes, and one failing spares the other.
  if (_collisision2DCallBack && collision.collider) {
    engine::Guarded([&] { _collisision2DCallBack(collision.collider->sceneObject()); });
  }
  if (_collision2DCallBackWithDetails) engine::Guarded([&] { _collision2DCallBackWithDetails(collision); });
}

}  // namespace shell

// Lets a script wait for something and then be called back: another routine, which runs as a part of the wait, any
// other thing that ends, or, for anything else, the next frame. The wait belongs to this component's object.
#pragma once

#include <memory>

#include "base/callback.h"
#include "engine/scene/routine.h"

namespace shell {

class CoroutineRunner final : public engine::Component {
 public:
  std::shared_ptr<engine::RoutineState> YieldAndCallback(const reflect::Value& toYield,
                                                         base::Callback<void()> callback);

 private:
  engine::Routine WaitThenCall(reflect::Value toYield, base::Callback<void()> callback);
};

}  // namespace shell

#include "shell/services/push_intake.h"

#include <algorithm>

#include "engine/system/main_thread.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "platform/service.h"

namespace shell {
namespace {

platform::PushMessages& Sdk() { return platform::Service<platform::PushMessages>(); }

// Runs `work` on the main thread, now when already there, unless the intake has ended by then.
void RunForIntake(const std::weak_ptr<reflect::Object>& intake, std::function<void(PushIntake&)> work) {
  const auto run = [intake, work = std::move(work)] {
    if (const auto alive = intake.lock()) work(static_cast<PushIntake&>(*alive));
  };
  engine::MainThread::Run(run);
}

}  // namespace

void PushIntake::Init() {
  engine::Player::Current().Hook(engine::Phase::Animation, [weak = weak_from_this()] {
    if (const auto alive = weak.lock()) static_cast<PushIntake&>(*alive).CloseWindowsDue();
  });
}

void PushIntake::RegisterFCMListener() {
  UnRegisterFCMListener();
  Sdk().SetAutoInitEnabled(true);
  _tokenListener = Sdk().tokenReceived.Add([weak = weak_from_this()](const std::string& token) {
    RunForIntake(weak, [token](PushIntake& intake) { intake.OnTokenReceived(token); });
  });
  _messageListener = Sdk().messageReceived.Add([weak = weak_from_this()](const platform::PushMessage& message) {
    RunForIntake(weak, [message](PushIntake& intake) { intake.OnMessageReceived(message); });
  });
}

void PushIntake::UnRegisterFCMListener() {
  auto* provided = engine::FindSlot<platform::Provided<platform::PushMessages>>();
  if (!provided || !provided->implementation) return;
  provided->implementation->tokenReceived.Remove(std::exchange(_tokenListener, nullptr));
  provided->implementation->messageReceived.Remove(std::exchange(_messageListener, nullptr));
}

void PushIntake::RequestToken() {
  Sdk().GetToken([weak = weak_from_this()](const std::string& token) {
    RunForIntake(weak, [token](PushIntake& intake) { intake.OnTokenReceived(token); });
  });
}

void PushIntake::OnTokenReceived(const std::string& token) {
  fcmToken = token;
  onFCMToken(token);
}

void PushIntake::OnMessageReceived(const platform::PushMessage& message) {
  if (gameStateWhenCheckPush == kClosed) return;
  if (message.data) {
    const auto payload = message.data->find(kPayloadField);
    const bool carries = payload != message.data->end() && !payload->second.empty();
    if (carries) {
      engine::Preferences::SetString(kPayloadKey, payload->second);
      engine::Preferences::Save();
    }
    gameStateWhenCheckPush = kClosed;
    if (!carries) return;
  }
  onReceivedFCM(message);
}

void PushIntake::OnApplicationPause(bool paused) {
  if (paused) {
    gameStateWhenCheckPush = kOpenWhilePaused;
  } else {
    _closeAt.push_back(engine::Time::time() + kWindowAfterResume);
  }
}

void PushIntake::CloseWindowsDue() {
  if (std::erase_if(_closeAt, [now = engine::Time::time()](double at) { return at <= now; }) > 0) {
    gameStateWhenCheckPush = kClosed;
  }
}

}  // namespace shell

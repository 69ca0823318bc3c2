/*
 * Counts holders in one shared slot, and passes each non-empty display JSON on in two steps: first
 * to the shell's listeners, then to the scripts. Calls of `StartMonitoring` and `StopMonitoring`
 * must be paired, since the count decides when the Java observer stops.
 */
#include "shell/ui/android_window_monitor.h"

#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "platform/java_bridge.h"
#include "platform/service.h"
#include "shell/services/cs_notify_manager.h"
#include "shell/services/native_msg_rx.h"

namespace shell {
namespace {

struct Monitor {
  std::unique_ptr<AndroidWindowMonitor> live;
  // Kept outside the monitor, so subscriptions outlast a stop and a later start.
  base::Event<const std::string&> displayChanged;
};

Monitor& State() { return engine::Slot<Monitor>(); }

}  // namespace

AndroidWindowMonitor* AndroidWindowMonitor::instance() { return State().live.get(); }

base::Event<const std::string&>& AndroidWindowMonitor::DisplayChanged() { return State().displayChanged; }

AndroidWindowMonitor* AndroidWindowMonitor::StartMonitoring(const std::string& receiverName) {
  Monitor& state = State();
  if (!state.live) {
    state.live = std::make_unique<AndroidWindowMonitor>();
    // Listens before Java starts, so that an event sent during the start is not missed. Only the
    // first holder's `receiverName` reaches Java.
    state.live->_receiver = NativeMsgRx::NativeDisplayChanged().Add([](const std::string& json) { Receive(json); });
    CallJava("start", &receiverName);
  }
  ++state.live->ownerCount;
  return state.live.get();
}

void AndroidWindowMonitor::StopMonitoring() {
  Monitor& state = State();
  if (state.live.get() != this) return;
  // Two starts and one stop leave a count of 1 and the observer running.
  if (--ownerCount > 0) return;
  ownerCount = 0;
  NativeMsgRx::NativeDisplayChanged().Remove(_receiver);
  CallJava("stop", nullptr);
  state.live.reset();  // This monitor goes with it.
}

void AndroidWindowMonitor::CallJava(const char* method, const std::string* argument) {
  platform::GuardedJavaCall(
      "[FoldWindow] Native listener unavailable; display restart disabled. ",
      [&] {
        platform::JavaRef observer = platform::Service<platform::JavaBridge>().FindClass(kJavaClass);
        // `start` takes the receiver's name, `stop` takes nothing.
        if (argument) {
          observer->Call(method, *argument);
        } else {
          observer->Call(method);
        }
      },
      engine::LogType::Warning);
}

void AndroidWindowMonitor::Receive(const std::string& json) {
  if (json.empty()) return;
  engine::Log::Info("[FoldWindow] native event json=" + json);
  // A listener that throws is logged, and the scripts are still told afterwards.
  DisplayChanged().RaiseEach(
      [](const std::exception& error) {
        engine::Log::Warning(std::string("[FoldWindow] A display listener of the shell failed: ") + error.what());
      },
      json);
  CSNotifyManager::Instance().NotifyLua(NotiId::AndroidDisplayChanged, json);
}

}  // namespace shell

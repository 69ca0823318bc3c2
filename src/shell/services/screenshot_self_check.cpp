#include "shell/services/screenshot_self_check.h"

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "shell/services/screen_shot_observer.h"

namespace shell {
namespace {

using engine::Log;

constexpr std::string_view kRule = "==========================================";
constexpr std::string_view kException = "❌ FAIL: Exception occurred: ";

ScreenShotObserver& Observer() { return ScreenShotObserver::Instance(); }

void StartWithEmptyNames() { Observer().StartListenScreenShot("", "", true); }

}  // namespace

void ScreenShotObserverTest::EnsureTestObject() {
  if (engine::SceneObject::Find(testGameObjectName)) return;
  engine::SceneObject::Create(testGameObjectName).AddComponent<ScreenshotCallbackReceiver>();
  Log::Info("[ScreenShotObserverTest] Created test GameObject: " + testGameObjectName);
}

void ScreenShotObserverTest::RunAllTests() {
  for (std::string_view line : {kRule, std::string_view("ScreenShotObserver Test Suite - Starting"), kRule}) {
    Log::Info(line);
  }
  StartRoutine(RunChecks());
}

engine::Routine ScreenShotObserverTest::RunChecks() {
  const std::vector<void (ScreenShotObserverTest::*)()> checks = {
      &ScreenShotObserverTest::TestSingletonPattern,
      &ScreenShotObserverTest::TestStartListeningDefaultParams,
      &ScreenShotObserverTest::TestStartListeningCustomParams,
      &ScreenShotObserverTest::TestStartListeningNullParams,
      &ScreenShotObserverTest::TestStartListeningEmptyParams,
      &ScreenShotObserverTest::TestStopListening,
      &ScreenShotObserverTest::TestMultipleStartListening,
      &ScreenShotObserverTest::TestMultipleStopListening,
      &ScreenShotObserverTest::TestStartStopCycle};
  for (size_t index = 0; index < checks.size(); ++index) {
    (this->*checks[index])();
    if (index + 1 < checks.size()) co_await engine::Seconds{0.5};
  }
  for (std::string_view line : {kRule, std::string_view("ScreenShotObserver Test Suite - Completed"), kRule}) {
    Log::Info(line);
  }
}

void ScreenShotObserverTest::Record(std::string result, bool passed) {
  _lastTestResult = std::move(result);
  Log::Write(passed ? engine::LogType::Log : engine::LogType::Error, _lastTestResult);
}

void ScreenShotObserverTest::Check(std::string_view header, const std::function<void()>& calls, std::string passed,
                                   std::string_view failed) {
  Log::Info(header);
  try {
    calls();
  } catch (const std::exception& exception) {
    Record(std::string(failed) + (failed.ends_with(": ") ? exception.what() : ""), false);
    return;
  }
  Record(std::move(passed), true);
}

void ScreenShotObserverTest::TestSingletonPattern() {
  Log::Info("=== Test 1: Singleton Pattern ===");
  const ScreenShotObserver* first = &ScreenShotObserver::Instance();
  const bool same = first == &ScreenShotObserver::Instance();
  Record(same ? "✅ PASS: Singleton pattern works correctly" : "❌ FAIL: Singleton pattern failed", same);
}

void ScreenShotObserverTest::TestStartListeningDefaultParams() {
  Check(
      "=== Test 2: Start Listening (Default Params) ===",
      [this] {
        StartWithEmptyNames();
        _isListening = true;
      },
      "✅ PASS: Start listening with default parameters", kException);
}

void ScreenShotObserverTest::TestStartListeningCustomParams() {
  Check(
      "=== Test 3: Start Listening (Custom Params) ===",
      [this] {
        Observer().StartListenScreenShot(testGameObjectName, testMethodName, true);
        _isListening = true;
      },
      "✅ PASS: Start listening with custom params (GO: " + testGameObjectName + ", Method: " + testMethodName + ")",
      kException);
}

// The observer logs null names and returns; a run without an exception is the expected one.
void ScreenShotObserverTest::TestStartListeningNullParams() {
  Check(
      "=== Test 4: Start Listening (Null Params) ===",
      [] { Observer().StartListenScreenShot(std::nullopt, std::nullopt, true); },
      "✅ PASS: Null parameters handled (error logged)", "❌ FAIL: Should reject null parameters");
}

void ScreenShotObserverTest::TestStartListeningEmptyParams() {
  Check("=== Test 5: Start Listening (Empty String Params) ===", StartWithEmptyNames,
        "✅ PASS: Empty string parameters handled (error logged)", "❌ FAIL: Unexpected exception: ");
}

void ScreenShotObserverTest::TestStopListening() {
  Check(
      "=== Test 6: Stop Listening ===",
      [this] {
        Observer().StopListenScreenShot();
        _isListening = false;
      },
      "✅ PASS: Stop listening executed successfully", kException);
}

void ScreenShotObserverTest::TestMultipleStartListening() {
  Check(
      "=== Test 7: Multiple Start Listening ===",
      [] {
        for (int time = 0; time < 3; ++time) StartWithEmptyNames();
      },
      "✅ PASS: Multiple start listening handled safely", kException);
}

void ScreenShotObserverTest::TestMultipleStopListening() {
  Check(
      "=== Test 8: Multiple Stop Listening ===",
      [] {
        for (int time = 0; time < 3; ++time) Observer().StopListenScreenShot();
      },
      "✅ PASS: Multiple stop listening handled safely", kException);
}

void ScreenShotObserverTest::TestStartStopCycle() {
  Check(
      "=== Test 9: Start-Stop-Start Cycle ===",
      [] {
        StartWithEmptyNames();
        Observer().StopListenScreenShot();
        StartWithEmptyNames();
      },
      "✅ PASS: Start-Stop-Start cycle executed successfully", kException);
}

void ScreenShotObserverTest::ManualStartListening() {
  EnsureTestObject();
  Observer().StartListenScreenShot(testGameObjectName, testMethodName, true);
  _isListening = true;
  Log::Info("[ScreenShotObserverTest] Manual: Started listening on " + testGameObjectName + "." + testMethodName);
}

void ScreenShotObserverTest::ManualStopListening() {
  Observer().StopListenScreenShot();
  _isListening = false;
  Log::Info("[ScreenShotObserverTest] Manual: Stopped listening");
}

void ScreenShotObserverTest::ResetCounter() {
  _screenshotCount = 0;
  Log::Info("[ScreenShotObserverTest] Counter reset");
}

void ScreenShotObserverTest::SimulateScreenshotCallback() {
  engine::SceneObject* object = engine::SceneObject::Find(testGameObjectName);
  if (!object) return;
  if (auto* receiver = object->GetComponent<ScreenshotCallbackReceiver>()) {
    receiver->OnScreenshotDetected("");
  } else {
    Log::Warning("[ScreenShotObserverTest] ScreenshotCallbackReceiver not found on " + testGameObjectName);
  }
}

void ScreenshotCallbackReceiver::OnScreenshotDetected(const std::optional<std::string>& filePath) {
  ++_callbackCount;
  Log::Info(base::Format("[ScreenshotCallbackReceiver] Screenshot detected! Count: {0}, FilePath: {1}", _callbackCount,
                         filePath.value_or("")));
  if (auto* test = engine::Slot<engine::World>().FindComponent<ScreenShotObserverTest>()) {
    test->_screenshotCount = _callbackCount;
  }
}

void ScreenshotCallbackReceiver::OnDestroy() {
  Log::Info(base::Format("[ScreenshotCallbackReceiver] Destroyed. Total callbacks received: {0}", _callbackCount));
}

}  // namespace shell

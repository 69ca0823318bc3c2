// A self-check of the screenshot observer for a test scene: nine checks of its start and stop calls, one PASS or FAIL
// line each, and a receiver that counts the screenshots sent to it. Nothing in the app's own flow runs it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/routine.h"

namespace shell {

class ScreenShotObserverTest final : public engine::Component {
 public:
  std::string testGameObjectName = "NativeMsgRx";
  std::string testMethodName = "OnScreenshotDetected";

  // Starts the nine checks, half a second of game time apart.
  void RunAllTests();

  void TestSingletonPattern();
  void TestStartListeningDefaultParams();
  void TestStartListeningCustomParams();
  void TestStartListeningNullParams();
  void TestStartListeningEmptyParams();
  void TestStopListening();
  void TestMultipleStartListening();
  void TestMultipleStopListening();
  void TestStartStopCycle();

  void ManualStartListening();
  void ManualStopListening();
  void ResetCounter();
  void SimulateScreenshotCallback();

  bool isListening() const { return _isListening; }
  int screenshotCount() const { return _screenshotCount; }
  const std::string& lastTestResult() const { return _lastTestResult; }

 private:
  friend class ScreenshotCallbackReceiver;

  void OnFirstFrame() override { EnsureTestObject(); }
  void EnsureTestObject();
  engine::Routine RunChecks();

  // Runs `calls` under a guard: without an exception the result is `passed`, with one `failed`, followed by the
  // exception's message when `failed` ends in ": ".
  void Check(std::string_view header, const std::function<void()>& calls, std::string passed, std::string_view failed);
  void Record(std::string result, bool passed);

  bool _isListening = false;
  int _screenshotCount = 0;
  std::string _lastTestResult;
};

class ScreenshotCallbackReceiver final : public engine::Component {
 public:
  void OnScreenshotDetected(const std::optional<std::string>& filePath);

  int callbackCount() const { return _callbackCount; }

 private:
  void OnDestroy() override;

  int _callbackCount = 0;
};

}  // namespace shell

// Native sharing through the device's share sheet. The sheet may answer on any thread; the script hears of it on the
// main thread.
#include "engine/system/main_thread.h"
#include "platform/service.h"
#include "shell/facade/sdk_manager.h"

namespace shell {
void SDKManager::ShareOnSheet(const platform::ShareContent& content) {
  platform::Service<platform::ShareSheet>().Share(
      content, [self = Handle<SDKManager>(this)](platform::ShareResult result, const std::string& target) {
        engine::MainThread::Run([self, result, target] {
          if (self) self->ShareResultCallBack(static_cast<int>(result), target);
        });
      });
}

void SDKManager::ShareUrl(const std::string& url) { ShareOnSheet({.url = url}); }

void SDKManager::ShareImage(const std::string& filePath, const std::string& url, const std::string& target,
                            const std::string& text) {
  platform::ShareContent content{.filePath = filePath, .text = text, .url = url};
  if (!target.empty() && HasPackage(target)) content.targetPackage = target;
  ShareOnSheet(content);
}

void SDKManager::ShareResultCallBack(int result, const std::string& shareTarget) {
  onShareCallBack(result, shareTarget);
}

}  // namespace shell

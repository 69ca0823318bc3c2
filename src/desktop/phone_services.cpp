#include "desktop/phone_services.h"

#include <SDL2/SDL.h>

#include "desktop/journal.h"
#include "desktop/other_thread.h"
#include "desktop/sdk_call.h"
#include "engine/render/drawing.h"
#include "engine/system/log.h"

namespace desktop {
namespace {

bool HasWindow() { return engine::Slot<engine::Drawing>().hasWindow(); }

}  // namespace

void DesktopShareSheet::Share(const platform::ShareContent& content, Answer answer) {
  const auto failure =
      Journal::Record(kName, "Share", content.filePath, content.text, content.url, content.targetPackage);
  const auto result = failure ? static_cast<platform::ShareResult>(*failure) : platform::ShareResult::Shared;
  RunOnOtherThread(
      [answer = std::move(answer), result, target = content.targetPackage.value_or("")] { answer(result, target); });
}

void DesktopSystemServices::CopyToClipboard(const std::string& text) {
  EnterSdk(kName, "CopyToClipboard", text);
  _clipboard = text;
  if (HasWindow() && SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Warning(std::string("The clipboard refused the text: ") + SDL_GetError());
  }
}

void DesktopSystemServices::OpenUrl(const std::string& url) {
  EnterSdk(kName, "OpenUrl", url);
  if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) {
    engine::Log::Warning(std::string("No handler opened the link: ") + SDL_GetError());
  }
}

void DesktopUiParticles::ClearActiveParticles() { EnterSdk(kName, "ClearActiveParticles"); }

}  // namespace desktop

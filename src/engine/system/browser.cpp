/*
 * Logs each address and remembers the most recent ones in the slot.
 */
#include "engine/system/browser.h"

#include "engine/system/log.h"
#include "engine/system/slots.h"

namespace engine {
namespace {

constexpr size_t kKept = 100;

}  // namespace

void Browser::Open(const std::string& url) {
  Log::Info("Opening in the browser: " + url);
  std::vector<std::string>& opened = Slot<Browser>()._opened;
  // One address is added per call, so dropping the oldest one keeps the limit.
  if (opened.size() == kKept) opened.erase(opened.begin());
  opened.push_back(url);
}

const std::vector<std::string>& Browser::opened() { return Slot<Browser>()._opened; }

}  // namespace engine

/*
 * Keeps one table of events in an engine slot, and every operation reaches it through `TheBus`.
 * Adding the first listener creates an event and fixes its type; removing the last erases it. A
 * broadcast checks its values against that type, then calls a copy of the listener list. The
 * helper component calls `Cleanup` on each level load, which is why `TheBus` makes sure that it
 * exists.
 */
#include "shell/scripting/messenger.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "shell/scripting/generic_types.h"

namespace shell {

struct Messenger::Bus {
  std::map<std::string, Event> events;
  std::vector<std::string> permanent;
  engine::Handle<MessengerHelper> helper;
};

Messenger::Bus& Messenger::TheBus() {
  Bus& bus = engine::Slot<Bus>();
  // Tested on each access, so an empty handle gets a new helper while the events and permanent
  // names stay as they are.
  if (!bus.helper) {
    engine::SceneObject& object = engine::SceneObject::Create("MessengerHelper");
    object.KeepAcrossScenes();
    bus.helper = object.AddComponent<MessengerHelper>();
  }
  return bus;
}

void MessengerHelper::OnLevelLoaded() { Messenger::Cleanup(); }

void Messenger::AddListener(const std::string& name, std::shared_ptr<Delegate> handler) {
  // This creates the entry for a new name. Its list is then empty, so the check below is skipped
  // before it would dereference the null type.
  Event& event = TheBus().events[name];
  if (!event.listeners.empty() && !GenericTypes::Same(*event.type, handler->type())) {
    throw ListenerException(base::Format(
        "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} "
        "and listener being added has type {2}",
        name, event.type->Name(), handler->type().Name()));
  }
  event.type = &handler->type();
  event.listeners.push_back(std::move(handler));
}

void Messenger::RemoveListener(const std::string& name, const Delegate& handler) {
  auto& events = TheBus().events;
  const auto found = events.find(name);
  if (found == events.end()) return;
  Listeners& listeners = found->second.listeners;
  // The latest of equal listeners goes, as a combined delegate drops it.
  const auto last =
      std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& held) { return *held == handler; });
  // A reverse iterator's `base()` points one element further on, hence the `std::next`. For
  // listeners A, B, A and handler A, the element at index 2 goes and A, B remain.
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
  if (listeners.empty()) events.erase(found);
}

void Messenger::Broadcast(const std::string& name, reflect::Values values) {
  const Event* event = Find(name);
  if (!event) return;
  // The counts are compared first, which keeps `parameters[index]` in bounds below. The whole
  // check precedes the first call, so values that do not fit reach no listener.
  bool fits = !event->listeners.empty() && event->type->parameters.size() == values.size();
  for (size_t index = 0; fits && index < values.size(); ++index) {
    // Nil fits a parameter of any type.
    fits = values[index].IsNil() || event->type->parameters[index]->Accepts(values[index]);
  }
  if (!fits) throw BroadcastException(SignatureMessage(name));
  // The copied shared pointers keep each delegate alive even if a listener removes it midway.
  const Listeners listeners = event->listeners;  // A listener may change the table.
  for (const auto& listener : listeners) listener->Call(values);
}

std::string Messenger::SignatureMessage(const std::string& name) {
  return base::Format("Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
                      name);
}

void Messenger::MarkAsPermanent(const std::string& name) {
  std::vector<std::string>& permanent = TheBus().permanent;
  if (std::ranges::find(permanent, name) == permanent.end()) permanent.push_back(name);
}

// The permanent names themselves are kept, so a mark outlasts level loads and may be set before
// the event exists.
void Messenger::Cleanup() {
  Bus& bus = TheBus();
  std::erase_if(bus.events, [&](const auto& entry) {
    return std::ranges::find(bus.permanent, entry.first) == bus.permanent.end();
  });
}

// Drops the event with all its listeners, even when its name is marked permanent.
void Messenger::RemovedUIMgrOnBroad(const std::string& name) { TheBus().events.erase(name); }

void Messenger::PrintEventTable() {
  engine::Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
  for (const auto& [name, event] : TheBus().events) {
    engine::Log::Info("\t\t\t" + name + "\t\t" + (event.type ? event.type->Name() : std::string()));
  }
  engine::Log::Info("\n");
}

// The pointer leads into the table and holds only until that event is erased; adding other events
// does not move it.
const Messenger::Event* Messenger::Find(const std::string& name) {
  const auto& events = TheBus().events;
  const auto found = events.find(name);
  return found == events.end() ? nullptr : &found->second;
}

// A snapshot: changing the map or its lists leaves the bus alone, though the delegates are shared
// with it.
std::map<std::string, Messenger::Listeners> Messenger::eventTable() {
  std::map<std::string, Listeners> table;
  for (const auto& [name, event] : TheBus().events) table.emplace(name, event.listeners);
  return table;
}

std::vector<std::string>& Messenger::permanentMessages() { return TheBus().permanent; }

MessengerHelper* Messenger::messengerHelper() { return TheBus().helper.get(); }

}  // namespace shell

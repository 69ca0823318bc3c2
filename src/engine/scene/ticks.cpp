/*
 * Keeps one list of components for each kind of tick and calls them in turn. `Add` queues a
 * component that has not started, and `StartNewcomers` later enters it in the lists. Each
 * component stores its own index per list in `_tickPlaces`, so `Remove` needs no search: it blanks
 * the entry, and `CloseHoles` compacts the list once `Run` has walked it.
 */
#include "engine/scene/ticks.h"

#include <utility>

#include "engine/system/log.h"

namespace engine {

void Ticks::Add(Component& component) {
  if (!component._started) {
    _newcomers.emplace_back(component);
    return;
  }
  for (size_t tick = 0; tick < _lists.size(); ++tick) {
    // A component whose place holds any other mark, such as `kDeclined`, stays out of that list.
    if (component._tickPlaces[tick] != Component::kNotListed) continue;
    component._tickPlaces[tick] = _lists[tick].components.size();
    _lists[tick].components.push_back(&component);
  }
}

void Ticks::Remove(Component& component, Tick tick, uint32_t mark) {
  List& list = _lists[static_cast<size_t>(tick)];
  uint32_t& place = component._tickPlaces[static_cast<size_t>(tick)];
  // Values from `kDeclined` up are marks, not positions, and must not index the list.
  if (place >= Component::kDeclined) return;
  list.components[std::exchange(place, mark)] = nullptr;
  list.hasHoles = true;
}

void Ticks::StartNewcomers() {
  // Emptying the queue first makes whatever `OnFirstFrame` adds wait for the next call.
  for (const Handle<Component>& newcomer : std::exchange(_newcomers, {})) {
    if (!newcomer || !newcomer->_running || newcomer->_started) continue;
    // Must precede `Add`, which would otherwise queue the component again.
    newcomer->_started = true;
    Add(*newcomer);
    Guarded([&] { newcomer->OnFirstFrame(); });
  }
}

void Ticks::Run(Tick tick) {
  // Indexed by `Tick`, so the order must match its values.
  constexpr std::array kCallbacks = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
  const auto callback = kCallbacks[static_cast<size_t>(tick)];
  // Callbacks may append and reallocate the vector, hence the walk by index.
  const std::vector<Component*>& components = _lists[static_cast<size_t>(tick)].components;
  // Those that join during the walk wait for the next one.
  for (size_t index = 0, count = components.size(); index < count; ++index) {
    if (Component* component = components[index]) Guarded([&] { (component->*callback)(); });
  }
  CloseHoles(tick);
}

void Ticks::CloseHoles(Tick tick) {
  List& list = _lists[static_cast<size_t>(tick)];
  if (!std::exchange(list.hasHoles, false)) return;
  std::erase(list.components, nullptr);
  uint32_t place = 0;
  // Positions shift when holes close: in {A, null, C}, the place of C goes from 2 to 1.
  for (Component* component : list.components) component->_tickPlaces[static_cast<size_t>(tick)] = place++;
}

}  // namespace engine

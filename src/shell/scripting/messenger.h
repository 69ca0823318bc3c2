// The event bus of the game's scripts: listeners by event name, all of one delegate type per event, broadcast with as
// many values as that type takes. A level load drops the events that are not marked permanent. The bus comes into
// being on first use, with the object "MessengerHelper" that hears of level loads. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "engine/scene/component.h"
#include "shell/scripting/delegate.h"

namespace shell {

class ListenerException final : public base::Error {
 public:
  using Error::Error;
};

class BroadcastException final : public base::Error {
 public:
  using Error::Error;
};

class MessengerHelper final : public engine::Component {
 private:
  void OnLevelLoaded() override;
};

class Messenger {
 public:
  using Listeners = std::vector<std::shared_ptr<Delegate>>;

  struct Event {
    const reflect::Type* type = nullptr;  // Of every listener; null before the first.
    Listeners listeners;
  };

  // Throws `ListenerException` when the event's listeners are of another type.
  static void AddListener(const std::string& name, std::shared_ptr<Delegate> handler);
  // The event goes when its last listener does.
  static void RemoveListener(const std::string& name, const Delegate& handler);
  // Nothing for an event that nobody listens to; `BroadcastException` when the listeners take another number of
  // values, or values of other types.
  static void Broadcast(const std::string& name, reflect::Values values);

  static void MarkAsPermanent(const std::string& name);
  static void Cleanup();
  static void RemovedUIMgrOnBroad(const std::string& name);
  static void PrintEventTable();

  // Null for an event that is not in the table.
  static const Event* Find(const std::string& name);
  static std::string SignatureMessage(const std::string& name);

  static std::map<std::string, Listeners> eventTable();
  static std::vector<std::string>& permanentMessages();
  static MessengerHelper* messengerHelper();

 private:
  struct Bus;
  static Bus& TheBus();
};

}  // namespace shell

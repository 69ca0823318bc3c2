/*
 * Turns one frame body into a JSON reply and the line to print for it. The request is parsed,
 * checked for a text "cmd" and matched against the known commands. Bad input becomes an error
 * reply rather than an exception, so the connection goes on.
 */
#include "devserver/sample_game.h"

#include <nlohmann/json.hpp>

#include "reflect/json.h"

namespace devserver {

SampleGame::Reply SampleGame::Answer(std::string_view request) {
  using reflect::Json;
  const auto error = [](const std::string& text) {
    return Reply{Json{{"cmd", "error"}, {"text", text}}.dump(), "tcp error: " + text};
  };
  Json message;
  try {
    message = reflect::ParseJson(request);
  } catch (const std::exception&) {
    return error("the frame is not JSON");
  }
  if (!message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) {
    return error("expected an object with the text \"cmd\"");
  }
  const std::string command = message["cmd"].get<std::string>();
  if (command == "ping") return {Json{{"cmd", "pong"}}.dump(), ""};
  if (command == "hello") {
    return {Json{{"cmd", "hello"}, {"text", "The development server is listening."}}.dump(), "tcp hello"};
  }
  if (command == "spin") {
    // Both bounds are inclusive, hence `kStops - 1`: 20 stops give 0 to 19.
    std::uniform_int_distribution<int> stop(0, kStops - 1);
    std::vector<int> stops;
    stops.reserve(kReels);
    for (int reel = 0; reel < kReels; ++reel) stops.push_back(stop(_random));
    const Json reply = {{"cmd", "spin"}, {"stops", stops}};
    return {reply.dump(), "tcp spin " + reply["stops"].dump()};
  }
  // Dumped as JSON, so quotes and line breaks in the command come out escaped.
  return error("unknown command " + Json(command).dump());
}

}  // namespace devserver

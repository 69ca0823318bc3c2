// slotshell-devserver DIR: serves a packed tree, the telemetry posts and the sample game on 127.0.0.1 until SIGINT or
// SIGTERM. Its first line says where it listens: "listening http=8082 tcp=8083".
#include <csignal>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/format.h"
#include "base/text.h"
#include "devserver/dev_server.h"

namespace {

constexpr int kFailed = 2;

// Drops one leading slash, so that "/a/b" and "a/b" name the same key in the fault tables.
std::string RequestPath(std::string_view path) { return std::string(path.starts_with('/') ? path.substr(1) : path); }

// "PATH=NUMBER", or "PATH" alone when a fallback is given.
std::pair<std::string, int64_t> PathAndNumber(const std::string& text, std::optional<int64_t> fallback) {
  // The last "=" splits, so a path may hold others: "a=b=404" is the path "a=b" and the number
  // 404.
  const size_t equals = text.rfind('=');
  if (equals == std::string::npos) {
    if (!fallback) throw CLI::ValidationError(text + ": expected PATH=NUMBER");
    return {RequestPath(text), *fallback};
  }
  const std::optional<int64_t> number = base::ParseNumber<int64_t>(std::string_view(text).substr(equals + 1));
  // Zero passes: "--cut PATH=0" drops the connection before a byte of the body is sent.
  if (!number || *number < 0) throw CLI::ValidationError(text + ": expected PATH=NUMBER");
  return {RequestPath(std::string_view(text).substr(0, equals)), *number};
}

}  // namespace

int main(int argc, char** argv) {
  // The clock, the print function and the random faults have no option here and keep their
  // defaults: the steady clock, standard output and no random fault.
  devserver::ServerOptions options;
  std::string frameKey;
  std::vector<std::string> failing;
  std::vector<std::string> cut;
  std::vector<std::string> corrupted;
  CLI::App parser("Serves a packed tree, the telemetry posts and the sample game on 127.0.0.1.", "slotshell-devserver");
  parser.add_option("DIR", options.root, "The server's tree that slotshell-pack wrote (OUT/server)")->required();
  parser.add_option("--port", options.httpPort, "The HTTP port; 0 for any free one")->capture_default_str();
  parser.add_option("--tcp-port", options.tcpPort, "The game's TCP port; 0 for any free one")->capture_default_str();
  // The environment variable supplies the value when the command line does not; with neither, the
  // token stays empty and the collector refuses every post.
  parser.add_option("--collector-token", options.collectorToken, "What the collector's posts must carry")
      ->envname("DEVSERVER_COLLECTOR_TOKEN");
  parser.add_option("--access-key", options.accessKey, "What a logging token request must carry as \"key\"")
      ->envname("DEVSERVER_ACCESS_KEY");
  parser.add_option("--token-lifetime", options.tokenLifetime, "Seconds that an issued token lasts")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  const CLI::Option* keyOption =
      parser.add_option("--tcp-key", frameKey, "The frames' scrambling key; empty: none; random when not given");
  parser.add_option("--tcp-step", options.frameStep, "Every how many bytes the key scrambles one")
      ->capture_default_str();
  parser.add_option("--fail", failing, "Answer PATH with STATUS (500 when not given) and an error page")
      ->type_name("PATH[=STATUS]");
  parser.add_option("--cut", cut, "Drop the connection after BYTES of PATH's body")->type_name("PATH=BYTES");
  parser.add_option("--corrupt", corrupted, "Serve PATH with its middle byte altered")->type_name("PATH");
  parser.add_option("--fault-times", options.faults.times, "Each fault hits this many requests of its path; 0: all")
      ->capture_default_str();
  try {
    parser.parse(argc, argv);
    // Tells an empty key from an absent one: an empty `--tcp-key` stores an empty text, which
    // leaves frames unscrambled, while no option leaves `options.frameKey` unset and a random key
    // is used.
    if (*keyOption) options.frameKey = frameKey;
    for (const std::string& text : failing) {
      const auto [path, status] = PathAndNumber(text, 500);
      if (status < 100 || status > 599) throw CLI::ValidationError(text + ": a status is from 100 to 599");
      // The first entry for a path wins: after PATH=404, a second PATH=500 is ignored. `insert`
      // does the same for the cuts below.
      options.faults.status.emplace(path, static_cast<int>(status));
    }
    for (const std::string& text : cut) options.faults.cutAfter.insert(PathAndNumber(text, std::nullopt));
    for (const std::string& text : corrupted) options.faults.corrupted.insert(RequestPath(text));
  } catch (const CLI::CallForHelp&) {
    // This handler has to stand before the one for ParseError: CLI11 derives its help request from
    // that class, and --help would otherwise end as a failure.
    std::cout << parser.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "slotshell-devserver: %s\n", error.what());
    return kFailed;
  }

  // Blocked before the server's threads exist, so that they inherit the mask and only `sigwait` takes the signals.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  try {
    const devserver::DevServer server(options);
    std::printf("listening http=%d tcp=%d\n", server.httpPort(), server.tcpPort());
    // Without the flush the line would wait in the buffer when standard output is a pipe, and a
    // script that reads the ports from it would hang.
    std::fflush(stdout);
    int signal = 0;
    // Sleeps until either signal arrives. The return below then runs the server's destructor,
    // which a signal's default action would skip.
    sigwait(&stops, &signal);
    std::printf("stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
    std::fflush(stdout);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "slotshell-devserver: %s\n", error.what());
    return kFailed;
  }
}

// The update check's own requests to the asset server, which go around the shared GET queue and wait as long as the
// server takes, and what the check makes of the manifest bundle and the bundle list that they bring. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace engine::http {
class Request;
}

namespace shell {

// What a reply did to the shared state.
enum class Taken {
  Failed,  // A connection error, which is logged: the check fails.
  Kept,    // The shared state stays as it was.
  Replaced,
};

// A GET on its way, with no time-out.
std::shared_ptr<engine::http::Request> DirectGet(const std::string& url);

// The manifest bundle's manifest becomes the shared one. A body that is no manifest bundle is a warning.
Taken TakeManifest(engine::http::Request& reply);

// Only a successful reply with at least one entry becomes the server's list, so that an error page or an empty reply
// never gets an installed bundle deleted.
Taken TakeCrcList(engine::http::Request& reply);

}  // namespace shell

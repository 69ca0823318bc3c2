/*
 * Downloads 256 MiB from a server in this process, through the engine's request with frames paced
 * at 60 a second and through a curl process, and compares the times. The engine's side looks for
 * the end once a frame, so its time includes the wait for the next frame.
 */
#include <thread>

#include "engine/http/request.h"
#include "measure.h"
#include "support/http_server.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace bench {
namespace {

constexpr size_t kDownload = size_t{256} << 20;
constexpr size_t kPiece = size_t{1} << 20;

// Runs paced frames at 60 a second until the download has ended.
void DownloadAtSixtyFrames(support::Sandbox& sandbox, const std::string& url) {
  const auto request = std::make_shared<engine::http::Request>(url);
  request->Send();
  auto frame = std::chrono::steady_clock::now();
  while (!request->IsDone()) {
    // The due time advances from the previous due time, not from now. After a slow frame
    // sleep_until returns at once, and the frames catch up.
    frame += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(frame);
    sandbox.Step();
  }
  // The size is checked too, so that a body cut short is not timed as a full download.
  if (request->result() != engine::http::Result::Success || request->data()->size() != kDownload) {
    throw std::runtime_error("the download failed: " + request->error());
  }
}

void DownloadAgainstCurl(benchmark::State& state) {
  support::HttpServer server;
  const std::string piece(kPiece, 'd');
  server.routes.Get("/big", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(kDownload, "application/octet-stream",
                                  [&](size_t offset, size_t, httplib::DataSink& sink) {
                                    // The same 1 MiB piece is sent for each offset, so the server
                                    // need not hold the whole body. The minimum keeps the last
                                    // piece within the announced length: at offset 255 MiB exactly
                                    // one piece is left.
                                    return sink.write(piece.data(), std::min(kPiece, kDownload - offset));
                                  });
  });
  server.Listen();
  const std::string url = server.Url("/big");
  support::Sandbox sandbox;
  sandbox.player();

  for (auto _ : state) {
    const Times times = Compare([&] { DownloadAtSixtyFrames(sandbox, url); },
                                [&] {
                                  support::Process curl({"curl", "--silent", "--output", "/dev/null", url});
                                  if (curl.Wait() != 0) throw std::runtime_error("curl failed");
                                },
                                9);
    Report(state)
        .AtMost("256 MiB at 60 fps / curl", times.ratio(), 1.5)
        .Note("engine s", times.subject)
        .Note("curl s", times.yardstick);
  }
}
BENCHMARK(DownloadAgainstCurl)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench

// A GET of the shell's one request queue, and the queue itself. Every GET of the shell waits in this queue, first in
// first out; the pump starts at most one a frame, and only while fewer than `MAXSIZE` are in flight. Each transfer
// runs as a routine on `HttpNetwork`, and its callback hears of success only. Main thread only.
//
// The queue's state lives in a slot: the recycle pool (bounded), the waiting queue and the in-flight table by URL.
// Two requests for one URL share an entry there, and the first to end removes it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "shell/net/http_methods.h"
#include "shell/net/resource_async.h"

namespace shell {

class WebRequestBase : public PavexIResourceAsyncBase {
 public:
  static constexpr int MAXSIZE = 8;
  static constexpr int RETRYTIMES = 3;
  // The most requests that the recycle pool keeps; beyond it the oldest goes.
  static constexpr size_t kPoolLimit = 32;

  struct Queue {
    int _sequence = 0;
    std::deque<std::shared_ptr<WebRequestBase>> _pool;
    std::deque<std::shared_ptr<WebRequestBase>> _downLoadingPool;
    std::unordered_map<std::string, std::shared_ptr<WebRequestBase>> _downLoadingDict;
  };
  static Queue& queue();

  // Once a frame: refreshes the progress of those in flight, and starts the first waiting request if there is room.
  static void UpdateRequest();
  // Forgets the in-flight table; the requests in it go on, uncounted.
  static void ClearRequestWaitingStatus();
  static void Recycle(std::shared_ptr<WebRequestBase> request);

  // A request's entry in the in-flight table while its routine waits. A routine that is stopped before the transfer
  // ends takes its entry with it and aborts the transfer, so that a lost routine cannot keep a place for ever.
  class InFlight {
   public:
    InFlight(std::string url, const std::shared_ptr<WebRequestBase>& request);
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    ~InFlight();

    // The transfer ended: the entry is the request's own business from here.
    void End() { _ended = true; }

   private:
    std::string _url;
    std::weak_ptr<WebRequestBase> _request;
    bool _ended = false;
  };

  explicit WebRequestBase(int sequence) : Sequence(sequence) {}

  void Update() override {}
  float Progress() const override { return 1; }
  bool IsDone() const override { return true; }
  bool Success() const override { return true; }

  // Keeps what the request needs; a GET joins the end of the waiting queue. The cache flag has no effect.
  void StartRequest(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                    std::optional<std::string> jsonData, OnRequestFinishedDelegate finishedCallback, bool disableCache);
  // Runs the transfer routine on `HttpNetwork`, in place of one that runs.
  virtual void Start();
  virtual engine::Routine CoStart();
  virtual void OnRequestFinished(std::shared_ptr<engine::http::Request> request);
  void OnDownloadProgress(float progress, float speed);

  std::shared_ptr<engine::http::Request> _request;
  bool _isOver = false;
  bool _success = false;
  std::optional<std::string> _status;
  float ProgressDownload = 0;
  std::shared_ptr<engine::RoutineState> _coRequest;
  int _retryTimes = 1;
  const int Sequence;
  HTTPMethods _method = HTTPMethods::Get;
  std::optional<HeaderTable> _header;
  std::optional<std::string> _jsonData;
  OnRequestFinishedDelegate _finishedCallback;
};

}  // namespace shell

#pragma once
// Web requests on a worker thread. Completions wait in a queue until the main loop calls Poll, so
// every answer is handled on the main loop. Only http and https are spoken, certificates are
// checked, and every answer has a time-out and a size cap.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "game/services/HttpRequest.h"

namespace holm {

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpClient();
  // Waits for the request in flight; queued ones are dropped without completion.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client the game's services share; its completions run from AdaptManager's update.
  static HttpClient& Shared();

  void Send(HttpRequest request, Completion completion);
  // Runs the completions of finished requests; answers how many ran.
  size_t Poll();
  // True when nothing is queued, in flight or waiting for Poll.
  bool Idle();

  // Runs one request on the calling thread.
  static HttpResponse Perform(const HttpRequest& request);

 private:
  using Job = std::pair<HttpRequest, Completion>;
  using Done = std::pair<HttpResponse, Completion>;

  void WorkLoop();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _pending;
  std::deque<Done> _done;
  bool _busy = false;
  bool _stopping = false;
  std::thread _worker;
};

}  // namespace holm

/*
 * Carries out web requests with libcurl, one at a time and in the order sent. Send queues a job,
 * WorkLoop takes it on the worker thread and calls Perform, and Poll hands the response to its
 * completion on the caller's thread. The mutex guards both queues and the two flags, and it is not
 * held during a transfer or a completion.
 */
#include "game/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"

namespace holm {

namespace {

struct Transfer {
  HttpResponse* response;
  size_t maxBytes;
  bool tooLarge = false;
};

// Refuses a whole chunk that would pass the cap: with 1000 bytes held and a cap of 1024, 100 more
// are not appended. tooLarge lets Perform tell this stop from other write errors.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->response->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->response->body.append(data, bytes);
  return bytes;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// Picks the ETag out of the header lines; the quotes stay part of the value, so a line holding
// "a1" in quotes gives those four characters. The data has no terminating zero, hence the view
// with a length. Each line must be reported as fully taken, or curl aborts the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  constexpr std::string_view kEtag = "etag:";
  if (StartsWithNoCase(line, kEtag)) {
    std::string_view value = line.substr(kEtag.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
      value.remove_suffix(1);
    transfer->response->etag = std::string(value.substr(0, 256));
  }
  return size * count;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Curl does not copy the POSTFIELDS data, so the request must outlive the transfer. An empty PUT
// or POST still sets it, to send a body of length 0.
void SetBody(CURL* curl, const HttpRequest& request) {
  if (request.method == "GET") return;
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (request.body.empty() && request.method != "PUT" && request.method != "POST") return;
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
}

}  // namespace

HttpClient::HttpClient() : _worker([this] { WorkLoop(); }) {}

// The flag is set under the lock so that the worker cannot miss it between testing its condition
// and going to sleep. The join can last as long as the running request's time-out.
HttpClient::~HttpClient() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    _pending.clear();
  }
  _wake.notify_all();
  _worker.join();
}

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

void HttpClient::Send(HttpRequest request, Completion completion) {
  {
    std::lock_guard lock(_mutex);
    _pending.emplace_back(std::move(request), std::move(completion));
  }
  _wake.notify_one();
}

size_t HttpClient::Poll() {
  std::deque<Done> finished;
  {
    std::lock_guard lock(_mutex);
    // Taking the finished list out first lets completions run without the lock, so they may call
    // Send themselves; anything that finishes meanwhile waits for the next Poll.
    finished.swap(_done);
  }
  for (const auto& [response, completion] : finished)
    if (completion) completion(response);
  return finished.size();
}

bool HttpClient::Idle() {
  std::lock_guard lock(_mutex);
  return _pending.empty() && _done.empty() && !_busy;
}

void HttpClient::WorkLoop() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_pending.empty(); });
    if (_stopping) return;
    Job job = std::move(_pending.front());
    _pending.pop_front();
    _busy = true;
    lock.unlock();
    HttpResponse response = Perform(job.first);
    lock.lock();
    // Clearing _busy and queueing the result under the same lock leaves no moment in which Idle
    // could answer true with a result still to come.
    _busy = false;
    _done.emplace_back(std::move(response), std::move(job.second));
  }
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
  InitCurlOnce();
  HttpResponse response;
  CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.error = "no transfer handle";
    return response;
  }
  Transfer transfer{&response, request.maxBytes};
  curl_slist* list = nullptr;
  for (const std::string& header : request.headers)
    if (curl_slist* grown = curl_slist_append(list, header.c_str())) list = grown;
  const HeaderList headers(list, &curl_slist_free_all);
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Transfers run off the main thread, where curl's signal-based time-outs must not be used.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, request.timeoutMs);
  // Connecting gets at most 5 seconds of the total: a 15000 ms request allows 5000, a 3000 ms one
  // 3000.
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, std::min(request.timeoutMs, 5000L));
  // Stops early when the server declares a larger size; OnBody catches the answers that declare
  // none.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  SetBody(handle, request);
  const CURLcode code = curl_easy_perform(handle);
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    response.error = "answer larger than " + std::to_string(request.maxBytes) + " bytes";
  else if (code != CURLE_OK)
    response.error = curl_easy_strerror(code);
  // Drops a partly received body, so that an error never comes with half an answer.
  if (!response.error.empty()) response.body.clear();
  return response;
}

}  // namespace holm

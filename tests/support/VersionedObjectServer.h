/*
 * Binding, listening and starting the worker all happen in the constructor, so a test checks
 * running(), builds addresses with url() and points its client there. The worker thread takes each
 * connection through ReadRequest and Answer, while the test's own thread looks at the outcome
 * through Object() and refusedWrites(). The object map is the state both threads share, and one
 * mutex guards it.
 */
#pragma once
// A small HTTP/1.1 object store on a free loopback port that honours conditional writes as a real
// cloud store does: GET answers the object with its ETag; PUT with "If-Match: <tag>" replaces it
// only while the tag is current and "If-None-Match: *" only creates; anything else is a 412. One
// connection at a time, each closed after its answer. Stopped when this goes away.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace holm::test {

class VersionedObjectServer {
 public:
  VersionedObjectServer() {
    // The port stays 0 in the zeroed address, which lets the system pick a free one; getsockname
    // then reads back the choice. If a step fails, _port stays 0 and no thread starts.
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    _port = ntohs(address.sin_port);
    // Started last, when the socket already listens and every member the thread uses is
    // constructed.
    _thread = std::thread([this] { Serve(); });
  }
  ~VersionedObjectServer() {
    _stop = true;
    // Joined before the socket is closed and the members are destroyed, since Serve uses them
    // until it returns.
    if (_thread.joinable()) _thread.join();
    close(_listener);
  }

  bool running() const { return _port != 0; }
  // `path` must begin with a slash, because it directly follows the port.
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  // The object at `path` ("/user/ana/userInfo.json"), if any.
  std::optional<std::string> Object(const std::string& path) {
    // The body is copied out under the lock, so the caller's string is unaffected by later writes.
    std::lock_guard lock(_mutex);
    const auto found = _objects.find(path);
    if (found == _objects.end()) return std::nullopt;
    return found->second.body;
  }
  int refusedWrites() const { return _refused; }

 private:
  struct Stored {
    std::string body;
    std::string tag;
  };
  struct Request {
    std::string method, path, ifMatch, ifNoneMatch, body;
  };

  void Serve() {
    while (!_stop) {
      pollfd waiting{_listener, POLLIN, 0};
      // The 50 ms limit lets the loop look at _stop again when nobody connects; a bare accept
      // would block and hold up the destructor's join.
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int connection = accept(_listener, nullptr, nullptr);
      if (connection < 0) continue;
      // A request cut short gets no answer, just a closed connection, and leaves the objects as
      // they were.
      if (std::optional<Request> request = ReadRequest(connection)) Answer(connection, *request);
      close(connection);
    }
  }

  static std::optional<Request> ReadRequest(int connection) {
    std::string text;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    while (headerEnd == std::string::npos) {
      const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
      if (got <= 0) return std::nullopt;
      text.append(buffer, static_cast<size_t>(got));
      // Searches the whole text again after each read, so a blank line split between two reads is
      // still found.
      headerEnd = text.find("\r\n\r\n");
    }
    Request request;
    const size_t firstSpace = text.find(' ');
    const size_t secondSpace = text.find(' ', firstSpace + 1);
    request.method = text.substr(0, firstSpace);
    // For "PUT /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
    // "/a".
    request.path = text.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    size_t contentLength = 0;
    // Starts after the request line. The last header's line break is at headerEnd, so the step
    // past it ends the loop.
    for (size_t line = text.find("\r\n") + 2; line < headerEnd; line = text.find("\r\n", line) + 2) {
      const std::string header = text.substr(line, text.find("\r\n", line) - line);
      const size_t colon = header.find(':');
      std::string name = header.substr(0, colon);
      // Header names are case-insensitive in HTTP, so they are compared in lower case.
      for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
      const std::string value =
          colon == std::string::npos ? "" : header.substr(header.find_first_not_of(' ', colon + 1));
      if (name == "content-length") contentLength = std::stoul(value);
      if (name == "if-match") request.ifMatch = value;
      if (name == "if-none-match") request.ifNoneMatch = value;
    }
    // The reads above may already have taken part of the body; the loop below fetches just the
    // remainder.
    request.body = text.substr(headerEnd + 4);
    while (request.body.size() < contentLength) {
      const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
      if (got <= 0) return std::nullopt;
      request.body.append(buffer, static_cast<size_t>(got));
    }
    return request;
  }

  void Answer(int connection, const Request& request) {
    std::lock_guard lock(_mutex);
    const auto found = _objects.find(request.path);
    const bool exists = found != _objects.end();
    if (request.method == "GET") {
      if (!exists) return Send(connection, "404 Not Found", "", "");
      return Send(connection, "200 OK", found->second.tag, found->second.body);
    }
    if (request.method != "PUT") return Send(connection, "405 Method Not Allowed", "", "");
    // "If-None-Match: *" is looked at first, then If-Match; a PUT with neither is unconditional.
    // If two writers both hold "v1", the first write makes the tag "v2" and the second is refused.
    const bool allowed = request.ifNoneMatch == "*" ? !exists
                         : !request.ifMatch.empty() ? exists && request.ifMatch == found->second.tag
                                                    : true;
    if (!allowed) {
      ++_refused;
      return Send(connection, "412 Precondition Failed", "", "");
    }
    // One counter serves all paths and only grows, so a tag never comes back. The quotes are part
    // of the tag and must be in If-Match too.
    const std::string tag = "\"v" + std::to_string(++_lastVersion) + "\"";
    _objects[request.path] = {request.body, tag};
    Send(connection, exists ? "204 No Content" : "201 Created", tag, "");
  }

  static void Send(int connection, const std::string& status, const std::string& tag, const std::string& body) {
    std::string answer =
        "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (!tag.empty()) answer += "ETag: " + tag + "\r\n";
    answer += "\r\n" + body;
    for (size_t sent = 0; sent < answer.size();) {
      // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a client that
      // hung up into an error return, where SIGPIPE would end the test process.
      const ssize_t n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  int _listener = -1;
  uint16_t _port = 0;
  std::atomic<bool> _stop{false};
  std::thread _thread;
  std::mutex _mutex;
  std::map<std::string, Stored> _objects;
  int _lastVersion = 0;
  std::atomic<int> _refused{0};
};

}  // namespace holm::test

#pragma once
// One web request and its answer, as the HTTP client takes and gives them.
#include <cstddef>
#include <string>
#include <vector>

namespace holm {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  // "Name: value" lines.
  std::vector<std::string> headers;
  std::string body;
  long timeoutMs = 10000;
  // A longer answer is cut off and reported as an error.
  size_t maxBytes = 1u << 20;
};

struct HttpResponse {
  // Empty when an HTTP answer arrived (whatever its status).
  std::string error;
  long status = 0;
  std::string body;
  std::string etag;

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace holm

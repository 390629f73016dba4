/*
 * Reads and writes a player's cloud record through HttpClient and turns HTTP answers into
 * CloudResult. The version from a Read is meant to be passed to the next Write, which makes the
 * server compare it. Input that cannot be used is refused before sending, and done then runs
 * inside the call itself.
 */
#include "game/services/HttpCloudStore.h"

#include "game/services/CloudUserId.h"

namespace holm {

namespace {

constexpr long kTimeoutMs = 15000;

// A version goes back to the server in a header: only what an ETag may hold.
bool IsHeaderSafe(const std::string& value) {
  // Control characters such as a line break would end the header early. An empty value passes,
  // since it stands for "no version".
  for (unsigned char c : value)
    if (c < 0x20 || c >= 0x7f) return false;
  return value.size() <= 256;
}

}  // namespace

HttpCloudStore::HttpCloudStore(HttpClient& client, std::string baseUrl)
    : _client(client), _baseUrl(std::move(baseUrl)) {
  while (!_baseUrl.empty() && _baseUrl.back() == '/') _baseUrl.pop_back();
}

std::string HttpCloudStore::ObjectUrl(const std::string& userId) const {
  return _baseUrl + "/user/" + CloudUserId::Sanitized(userId) + "/userInfo.json";
}

CloudResult HttpCloudStore::FromReadAnswer(const HttpResponse& response) {
  // Tested before the status, because a transfer that broke off can still carry a 200.
  if (!response.error.empty()) return {CloudResult::Status::FAILED, "", "", response.error};
  if (response.status == 404) return {CloudResult::Status::NOT_FOUND, "", "", ""};
  if (!response.Succeeded()) return {CloudResult::Status::FAILED, "", "", "HTTP " + std::to_string(response.status)};
  // Fails the whole read, since Write would refuse this version later.
  if (!IsHeaderSafe(response.etag)) return {CloudResult::Status::FAILED, "", "", "an unusable ETag"};
  return {CloudResult::Status::OK, response.body, response.etag, ""};
}

CloudResult HttpCloudStore::FromWriteAnswer(const HttpResponse& response) {
  if (!response.error.empty()) return {CloudResult::Status::FAILED, "", "", response.error};
  if (response.status == 412)
    return {CloudResult::Status::CONFLICT, "", "", "the cloud copy changed since it was read"};
  if (!response.Succeeded()) return {CloudResult::Status::FAILED, "", "", "HTTP " + std::to_string(response.status)};
  // The write has already taken effect here, so an unusable ETag only empties the version and does
  // not turn success into failure.
  return {CloudResult::Status::OK, "", IsHeaderSafe(response.etag) ? response.etag : "", ""};
}

void HttpCloudStore::Read(const std::string& userId, Done done) {
  if (CloudUserId::Sanitized(userId).empty()) return done({CloudResult::Status::FAILED, "", "", "no usable user id"});
  _client.Send({.url = ObjectUrl(userId), .timeoutMs = kTimeoutMs, .maxBytes = kMaxObjectBytes},
               [done](const HttpResponse& response) { done(FromReadAnswer(response)); });
}

void HttpCloudStore::Write(const std::string& userId, const std::string& text, const std::string& ifVersion,
                           Done done) {
  if (CloudUserId::Sanitized(userId).empty() || !IsHeaderSafe(ifVersion) || text.size() > kMaxObjectBytes)
    return done({CloudResult::Status::FAILED, "", "", "refused before sending"});
  HttpRequest request{.method = "PUT", .url = ObjectUrl(userId), .body = text, .timeoutMs = kTimeoutMs};
  request.headers = {"Content-Type: application/json",
                     ifVersion.empty() ? std::string("If-None-Match: *") : "If-Match: " + ifVersion};
  _client.Send(std::move(request), [done](const HttpResponse& response) { done(FromWriteAnswer(response)); });
}

}  // namespace holm

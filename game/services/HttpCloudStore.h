#pragma once
// The cloud store over HTTP: GET and PUT of "<base>/user/<id>/userInfo.json". A read's ETag is the
// version; a write sends it as If-Match (If-None-Match: * for a first copy), so the server refuses
// to overwrite a copy another device changed meanwhile (412).
#include <string>

#include "game/services/HttpClient.h"
#include "game/services/ICloudStore.h"

namespace holm {

class HttpCloudStore : public ICloudStore {
 public:
  HttpCloudStore(HttpClient& client, std::string baseUrl);

  void Read(const std::string& userId, Done done) override;
  void Write(const std::string& userId, const std::string& text, const std::string& ifVersion, Done done) override;

  static CloudResult FromReadAnswer(const HttpResponse& response);
  static CloudResult FromWriteAnswer(const HttpResponse& response);

 private:
  std::string ObjectUrl(const std::string& userId) const;

  HttpClient& _client;
  std::string _baseUrl;
};

}  // namespace holm

/*
 * Checks the web client against a local nginx, in both ways of using it. Send queues a request
 * whose completion runs inside Poll, on the thread that polls; Perform blocks and returns the
 * response directly. Failures come back as values: a transport problem fills the error text, while
 * an HTTP status such as 404 leaves it empty.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/services/HttpClient.h"
#include "tests/support/NginxServer.h"

using namespace holm;

namespace {

// Polls like the main loop until every completion ran (or ten seconds passed).
void Drain(HttpClient& client) {
  for (int i = 0; i < 1000 && !client.Idle(); ++i) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The loop does not poll at all if the client is idle from the start, so one Poll is made in any
  // case.
  client.Poll();
}

class Http : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the tests can take a running
    // server for granted.
    if (!server.running()) GTEST_SKIP() << "nginx is not installed (scripts/setup installs it)";
  }
  test::NginxServer server;
};

TEST_F(Http, AnswersAreHandedOverOnlyWhenPolled) {
  server.WriteFile("a.txt", "hello");
  HttpClient client;
  std::vector<HttpResponse> answers;
  const std::thread::id mainThread = std::this_thread::get_id();
  client.Send({.url = server.url("/a.txt")}, [&](const HttpResponse& r) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    answers.push_back(r);
  });
  // Gives the transfer time to finish while nobody polls. A completion called from another thread
  // would fill the list here and fail the next check.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(answers.empty());
  Drain(client);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].Succeeded()) << answers[0].error;
  EXPECT_EQ(answers[0].body, "hello");
  EXPECT_FALSE(answers[0].etag.empty());
}

TEST_F(Http, FailuresAreReportedNotThrown) {
  server.WriteFile("big.bin", std::string(5000, 'x'));
  server.WriteFile("slow/s.txt", std::string(100, 'y'));
  struct Case {
    const char* name;
    HttpRequest request;
    // Compared only in rows without a transport error.
    long status;
    bool transportError;
  };
  // big.bin has 5000 bytes, so a cap of 4096 is an error and a cap of exactly 5000 is not: the
  // limit itself is allowed. A 404 counts as an answer, not as a transport error.
  const Case cases[] = {
      {"missing", {.url = server.url("/none.txt")}, 404, false},
      {"too large", {.url = server.url("/big.bin"), .maxBytes = 4096}, 200, true},
      {"at the cap", {.url = server.url("/big.bin"), .maxBytes = 5000}, 200, false},
      {"slow", {.url = server.url("/slow/s.txt"), .timeoutMs = 500}, 200, true},
      {"no such scheme", {.url = "file:///etc/hostname"}, 0, true},
      {"not a url", {.url = "::"}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = HttpClient::Perform(c.request);
    // Bounds each row, so the slow one shows that its 500 ms timeout really ends the call.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_EQ(!response.error.empty(), c.transportError) << response.error;
    if (c.transportError) {
      // A transfer that was cut off must not hand over the part it had received.
      EXPECT_TRUE(response.body.empty());
    } else {
      EXPECT_EQ(response.status, c.status);
    }
  }
}

TEST_F(Http, AStoppedServerIsAConnectionError) {
  // The address is taken while the server still runs; the request then goes to a port where nobody
  // answers.
  const std::string url = server.url("/a.txt");
  server.Stop();
  const HttpResponse response = HttpClient::Perform({.url = url, .timeoutMs = 2000});
  EXPECT_FALSE(response.error.empty());
  EXPECT_FALSE(response.Succeeded());
}

TEST_F(Http, PutThenGetThroughWebDav) {
  // Nothing here creates the folder x beforehand; the upload has to work without it.
  const HttpResponse put = HttpClient::Perform({.method = "PUT", .url = server.url("/dav/x/rec.json"), .body = "{1}"});
  EXPECT_TRUE(put.Succeeded()) << put.status << " " << put.error;
  const HttpResponse get = HttpClient::Perform({.url = server.url("/dav/x/rec.json")});
  EXPECT_EQ(get.body, "{1}");
}

}  // namespace

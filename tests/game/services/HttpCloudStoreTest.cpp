/*
 * Runs the cloud store against a local WebDAV server and checks which status each outcome becomes.
 * Calls go through Await, which turns the callback style of the store into a plain return value by
 * polling the shared client. The line that matters is between NOT_FOUND, where the server answered
 * that there is no copy, and FAILED, where nothing is known about the copy. The last test needs no
 * server and feeds hand-made responses to the conversion functions.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/services/HttpCloudStore.h"
#include "tests/support/NginxServer.h"

using namespace holm;

namespace {

using Status = CloudResult::Status;

class HttpCloud : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.running()) GTEST_SKIP() << "nginx is not installed (scripts/setup installs it)";
  }
  // Runs one store call to its answer, polling like the main loop.
  template <typename Call>
  CloudResult Await(Call call) {
    CloudResult result;
    bool done = false;
    // The callback writes to locals of this function by reference, so it has to run before Await
    // returns.
    call([&](const CloudResult& r) {
      result = r;
      done = true;
    });
    // 2000 rounds of 5 ms give an answer at least ten seconds. After that the test fails and the
    // result is still the default one.
    for (int i = 0; i < 2000 && !done; ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(done);
    return result;
  }
  CloudResult Read(HttpCloudStore& store, const std::string& user) {
    return Await([&](ICloudStore::Done d) { store.Read(user, std::move(d)); });
  }
  CloudResult Write(HttpCloudStore& store, const std::string& user, const std::string& text) {
    return Await([&](ICloudStore::Done d) { store.Write(user, text, "", std::move(d)); });
  }

  test::NginxServer server;
  // Declared after the server and therefore destroyed before it.
  HttpClient client;
};

TEST_F(HttpCloud, UploadThenReadBackOnAnotherDevice) {
  HttpCloudStore first(client, server.url("/dav/"));
  EXPECT_EQ(Read(first, "ana").status, Status::NOT_FOUND);
  EXPECT_EQ(Write(first, "ana", "{\"gold\":5}").status, Status::OK);
  // The same root without the closing slash, and below the same user with a capital letter: both
  // spellings must lead to the object written above.
  HttpCloudStore second(client, server.url("/dav"));
  const CloudResult copy = Read(second, "Ana");
  EXPECT_EQ(copy.status, Status::OK);
  EXPECT_EQ(copy.text, "{\"gold\":5}");
  EXPECT_FALSE(copy.version.empty());
}

TEST_F(HttpCloud, BadServersAndUsersAreFailuresNotCopies) {
  // One byte over the limit, the smallest object that must be refused.
  server.WriteFile("dav/user/huge/userInfo.json", std::string(ICloudStore::kMaxObjectBytes + 1, 'x'));
  server.WriteFile("slow/user/ana/userInfo.json", std::string(200, 'x'));
  HttpCloudStore store(client, server.url("/dav"));
  HttpCloudStore nowhere(client, server.url("/missing-root"));
  EXPECT_EQ(Read(store, "huge").status, Status::FAILED);
  EXPECT_EQ(Read(store, "../../etc").status, Status::NOT_FOUND);  // sanitised to "etc"
  // Unlike the name above, this one has nothing usable in it, which is a failure and not a missing
  // copy.
  EXPECT_EQ(Read(store, "///").status, Status::FAILED);
  EXPECT_EQ(Write(nowhere, "ana", "{}").status, Status::FAILED);  // no WebDAV there: 405
  // Stopped last, since the calls above need it. An unreachable server must not look like a user
  // without a copy.
  server.Stop();
  EXPECT_EQ(Read(store, "ana").status, Status::FAILED);
}

TEST(HttpCloudAnswers, PreconditionFailureIsAConflict) {
  HttpResponse refused;
  refused.status = 412;
  EXPECT_EQ(HttpCloudStore::FromWriteAnswer(refused).status, Status::CONFLICT);
  HttpResponse oddTag;
  oddTag.status = 200;
  // The status is a success, but a tag with a line break in it makes the whole answer a failure.
  oddTag.etag = "\"a\"\r\nX: y";
  EXPECT_EQ(HttpCloudStore::FromReadAnswer(oddTag).status, Status::FAILED);
}

}  // namespace

// holmtrace-matchd: the match service two players meet through.
#include <csignal>
#include <cstdio>

#include "server/MatchServer.h"

namespace {
// A signal handler can portably write little more than a volatile sig_atomic_t, so it only raises
// this flag, which the predicate passed to Run reads.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  bool help = false;
  const holm::MatchServerOptions options = holm::MatchServerOptions::Parse({argv + 1, argv + argc}, error, help);
  // Help is tested before the error, so a command line that sets both prints the usage to stdout
  // and returns 0.
  if (help) {
    std::fputs(holm::MatchServerOptions::Usage().c_str(), stdout);
    return 0;
  }
  if (!error.empty()) {
    std::fprintf(stderr, "holmtrace-matchd: %s\n%s", error.c_str(), holm::MatchServerOptions::Usage().c_str());
    return 2;
  }
  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  holm::MatchServer server(options);
  if (!server.Start()) return 1;
  server.Run([] { return stopRequested != 0; });
  return 0;
}

/*
 * Turns the command line into server options and supplies the help text. Parse walks the arguments
 * once, looking up each option that takes a value in a table of setters, which store into the
 * options being built. It stops at the first problem with error filled in, so the caller must look
 * at error and help before using the result.
 */
#include "server/MatchServerOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace holm {

namespace {

// The whole text has to be a number in the range: "80x" fails because parsing stops early, and
// "70000" does not fit a port's uint16_t. On failure `out` keeps its former value.
template <typename T>
bool ParseNumber(const std::string& text, T minimum, T maximum, T& out) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
    return false;
  out = value;
  return true;
}

}  // namespace

MatchServerOptions MatchServerOptions::Parse(const std::vector<std::string>& args, std::string& error, bool& help) {
  MatchServerOptions options;
  help = false;
  error.clear();
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> valued{
      {"--address", [&](const std::string& v) { return !(options.address = v).empty(); }},
      {"--port", [&](const std::string& v) { return ParseNumber<uint16_t>(v, 1, 65535, options.port); }},
      {"--max-peers", [&](const std::string& v) { return ParseNumber<size_t>(v, 2, 4095, options.maxPeers); }},
      {"--rate", [&](const std::string& v) { return ParseNumber<double>(v, 1, 10000, options.rateLimit); }},
      {"--burst", [&](const std::string& v) { return ParseNumber<double>(v, 1, 100000, options.rateBurst); }},
      {"--room-idle",
       [&](const std::string& v) { return ParseNumber<double>(v, 0.1, 86400, options.roomIdleSeconds); }},
      {"--peer-timeout-ms",
       [&](const std::string& v) { return ParseNumber<uint32_t>(v, 500, 600000, options.peerTimeoutMs); }},
      {"--stats-interval",
       [&](const std::string& v) { return ParseNumber<double>(v, 0.1, 86400, options.statsSeconds); }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      help = true;
      return options;
    }
    if (arg == "--stats") {
      // An interval already given is kept, so "--stats-interval 10 --stats" reports every 10 s, as
      // does the reverse order.
      if (options.statsSeconds == 0) options.statsSeconds = 60;
      continue;
    }
    const auto setter = valued.find(arg);
    if (setter == valued.end()) {
      error = "unknown option " + arg;
      return options;
    }
    // The length test comes first, so a missing value is never read. The increment also steps over
    // the value, while `arg` still names the option for the message.
    if (i + 1 >= args.size() || !setter->second(args[++i])) {
      error = "bad value for " + arg;
      return options;
    }
  }
  return options;
}

std::string MatchServerOptions::Usage() {
  return "holmtrace-matchd: pairs two players and relays their messages (ENet, UDP).\n"
         "  --address A          address to listen on (default 127.0.0.1)\n"
         "  --port N             UDP port (default 7787)\n"
         "  --max-peers N        connected players at most (default 4000)\n"
         "  --rate R --burst B   messages per second a player may send, and its burst (40, 80)\n"
         "  --room-idle S        seconds without a message before a room is closed (120)\n"
         "  --peer-timeout-ms M  a silent player is taken as lost after M ms (10000)\n"
         "  --stats              a stats line every minute (--stats-interval S for another period)\n";
}

}  // namespace holm

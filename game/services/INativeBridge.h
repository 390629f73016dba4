#pragma once
// The app's own native side. The game calls its one method "recv" in three forms; the native side
// answers with text messages for the receivers of the object "AdaptManager", which it hands over
// on the main loop when asked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace holm {

class INativeBridge {
 public:
  // `receiver` names the text receiver ("AdaptReceive", "AdaptReceiveInt", "AdaptReceiveString",
  // "AdaptReceiveByteArray"); `message` is its text, fields separated by "|".
  using MessageSink = std::function<void(const std::string& receiver, const std::string& message)>;

  virtual ~INativeBridge() = default;

  virtual void recv(int type, int number1, int number2, int number3) = 0;
  virtual void recv(int type, const std::string& data) = 0;
  virtual void recv(int type, const std::vector<uint8_t>& data) = 0;

  // Hands every answer made since the last call to `sink`, oldest first.
  virtual void Deliver(const MessageSink& sink) = 0;

  // The player record's save count, which rises with each write: a side whose answers must reach
  // the record exactly once (purchases) checks them against it. A phone's store keeps its own books.
  virtual void WatchRecord(std::function<int()> /*saveCount*/) {}
};

}  // namespace holm

/*
 * Plays the native side on desktop. Nothing is answered inside a request: the constructor and recv
 * only queue a receiver name and a text, and Deliver hands them out later in the order they were
 * queued. Language and nation come first, since the constructor queues them. App name and version
 * are the requests with an answer; the others are logged, except the UUID.
 */
#include "game/services/DesktopNativeBridge.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/MetaInfo.h"
#include "game/services/RECVTYPE.h"
#include "game/services/SENDTYPE.h"

namespace holm {

namespace {

// The enum's number in decimal, the form AdaptManager's parsers expect as the first field.
std::string Field(RECVTYPE type) { return std::to_string(static_cast<int>(type)); }

// Refuses an empty region and numbers such as "419". The unsigned char parameter matters, since
// isalpha must not be given a negative value.
bool IsTwoLetterCode(std::string_view code) {
  return code.size() == 2 && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The game's code for a locale's language where the two spell it differently.
std::string GameLanguageCode(const Locale& locale) {
  // The region decides the script: "zh" with TW, HK or MO gives zh-hant, and any other or empty
  // region gives zh-hans.
  if (locale.language == "zh") {
    const bool traditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
    return traditional ? "zh-hant" : "zh-hans";
  }
  if (locale.language == "pt") return "pt-br";
  // "in" is the older code for Indonesian.
  if (locale.language == "in") return "id";
  return locale.language;
}

}  // namespace

DesktopNativeBridge::DesktopNativeBridge(const Locale& locale) {
  Answer("AdaptReceiveInt", Field(RECVTYPE::LANGUAGE) + "|" + std::to_string(static_cast<int>(LanguageFor(locale))));
  // A region that is not a country (a UN M.49 number) tells a match nothing.
  if (IsTwoLetterCode(locale.country))
    Answer("AdaptReceiveString", Field(RECVTYPE::NATION) + "|" + Lower(locale.country));
}

LANGUAGE DesktopNativeBridge::LanguageFor(const Locale& locale) {
  const std::string code = GameLanguageCode(locale);
  const auto& codes = MetaInfo::languageStrList;
  // The position in the list is taken as the LANGUAGE value, so list and enum must keep the same
  // order. A code not in the list falls back to English.
  const auto found = std::find(codes.begin(), codes.end(), std::string_view(code));
  return found == codes.end() ? LANGUAGE::EN : static_cast<LANGUAGE>(found - codes.begin());
}

void DesktopNativeBridge::recv(int type, int number1, int number2, int number3) {
  switch (static_cast<SENDTYPE>(type)) {
    case SENDTYPE::APPNAME:
      Answer("AdaptReceiveString", Field(RECVTYPE::APPNAME) + "|" + kAppName);
      return;
    case SENDTYPE::APPVERSION:
      Answer("AdaptReceiveString", Field(RECVTYPE::APPVERSION) + "|" + kAppVersion);
      return;
    default:
      Log::Info("Native side: request {} ({}, {}, {}) has no desktop answer yet", type, number1, number2, number3);
  }
}

void DesktopNativeBridge::recv(int type, const std::string& data) {
  // The device identifier stays out of the log.
  if (static_cast<SENDTYPE>(type) == SENDTYPE::UUID) return;
  Log::Info("Native side: request {} with \"{}\" has no desktop answer yet", type, data);
}

void DesktopNativeBridge::recv(int type, const std::vector<uint8_t>& data) {
  Log::Info("Native side: request {} with {} bytes has no desktop answer yet", type, data.size());
}

void DesktopNativeBridge::Deliver(const MessageSink& sink) {
  // The queue is emptied before any sink runs, because a sink may lead to a new request. Its
  // answer then waits for the next Deliver instead of changing the list being walked.
  std::vector<std::pair<std::string, std::string>> answers = std::move(_answers);
  _answers.clear();
  for (const auto& [receiver, message] : answers) sink(receiver, message);
}

void DesktopNativeBridge::Answer(const char* receiver, std::string message) {
  _answers.emplace_back(receiver, std::move(message));
}

}  // namespace holm

#pragma once
#include <cstdint>

namespace holm {

// Numbers of the localized texts: entry n of every language list of the text table.
enum class TextList : int32_t {
  ITEM_INFO = 0,
  ITEM_INFO2 = 1,
  ITEM_COUNT = 2,
  APP_EXIT = 3,
  GAME_RESTART = 4,
  GAME_END = 5,
  REVIEW = 6,
  REWARD_SUCCESS = 7,
  REWARD_FAIL = 8,
  REWARD_FAIL2 = 9,
  SOUND_LIC = 10,
  MULTI_REMATCH = 11,
  MULTI_LEFTROOM = 12,
  MULTI_WAITINGOPP = 13,
  MULTI_CONNECTLOST = 14,
  NEEDLOGIN = 15,
  TUTORIAL_1 = 16,
  TUTORIAL_2 = 17,
  TUTORIAL_3 = 18,
  TUTORIAL_4 = 19,
  TUTORIAL_5 = 20,
  TUTORIAL_6 = 21,
  TUTORIAL_7 = 22,
  TUTORIAL_8 = 23,
  TUTORIAL_9 = 24,
  TUTORIAL_10 = 25,
  STATUS_TITLE1 = 26,
  STATUS_TEXT1 = 27,
  STATUS_TITLE2 = 28,
  STATUS_TEXT2 = 29,
  STATUS_TITLE3 = 30,
  STATUS_TEXT3 = 31,
  STATUS_TITLE4 = 32,
  STATUS_TEXT4 = 33,
  // Titles of the lobby, the shop and the result's car cards.
  TITLE_START = 34,
  TITLE_GARAGE = 35,
  TITLE_CHALLENGE = 36,
  TITLE_TWO_PLAYERS = 37,
  TITLE_SHOP = 38,
  TITLE_GOLD = 39,
  TITLE_SELECT = 40,
  TITLE_IN_USE = 41,
  TITLE_VIDEO = 42,
  TITLE_UPGRADE = 43,
  TITLE_BUY = 44,
  // The consent screens.
  CONSENT_TITLE = 45,
  CONSENT_TEXT = 46,
  CONSENT_QUESTION = 47,
  CONSENT_AGREE = 48,
  CONSENT_DISAGREE = 49,
  CONSENT_DETAILS = 50,
  CONSENT_NEXT = 51,
  // The game-service menu.
  CENTER_ACHIEVEMENTS = 52,
  CENTER_LEADERBOARDS = 53,
  CENTER_SIGN_IN = 54,
  CENTER_SIGN_OUT = 55,
  // The options.
  OPTION_LANGUAGE = 56,
  OPTION_DEVICE_LANGUAGE = 57,
  OPTION_REWARD_CODE = 58,
  OPTION_FULL_SCREEN = 59,
  // What ended a run, on the orbit view and the failed result.
  END_CLEAR = 60,
  END_CRASH = 61,
  END_RED_LIGHT = 62,
  END_SPEEDING = 63,
  END_TIME_UP = 64,
  END_FELL_OFF = 65,
  // The game service's lists.
  SERVICE_STAGES_CLEARED = 66,
  SERVICE_CARS_BOUGHT = 67,
  SERVICE_STARS = 68,
};

// Every language list holds at least this many texts.
constexpr int kTextListCount = 69;

}  // namespace holm

/*
 * Static renderers that keep no state in the class and return a levelled, faded signal; the
 * catalog stores pointers to them as Signal(), so they must stay free of parameters.
 */
#pragma once
// Interface and reward sounds: clicks, chimes, jingles and beeps.
#include "Signal.h"

namespace holm::sfx {

class UiSounds {
 public:
  static Signal ConfirmClick();
  static Signal CancelClick();
  static Signal Purchase();
  static Signal Success();
  static Signal Fail();
  static Signal StarEarned();
  static Signal CarSelected();
  static Signal TitleSwoosh();
  static Signal CountdownBeep();
  static Signal GoBeep();
  static Signal StarLost();
  static Signal Ding();
  static Signal Coin();
  static Signal Life();
  static Signal Fanfare();
  static Signal ItemUsed();
};

}  // namespace holm::sfx

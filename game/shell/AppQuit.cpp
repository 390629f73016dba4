/*
 * Runs one replaceable action, by default std::exit(0), which runs static destructors but does not
 * unwind the caller's stack.
 */
#include "game/shell/AppQuit.h"

#include <cstdlib>
#include <utility>

namespace holm {

namespace {

void EndProcess() { std::exit(0); }

AppQuit::QuitAction& Action() {
  static AppQuit::QuitAction quit = EndProcess;
  return quit;
}

}  // namespace

void AppQuit::Quit() { Action()(); }

void AppQuit::SetQuitAction(QuitAction quit) { Action() = quit ? std::move(quit) : QuitAction(EndProcess); }

}  // namespace holm

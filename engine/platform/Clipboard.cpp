/*
 * Chooses on each call between SDL's clipboard and a string held in the process, depending on
 * whether SDL video is running.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace holm {

namespace {
std::string& LocalText() {
  static std::string text;
  return text;
}
bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool Clipboard::SetText(const std::string& text) {
  if (!SystemClipboard()) {
    LocalText() = text;
    return true;
  }
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::GetText() {
  if (!SystemClipboard()) return LocalText();
  char* text = SDL_GetClipboardText();
  // Copied first, because SDL's buffer has to be released with SDL_free.
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

}  // namespace holm

#pragma once
// A private X server (Xvfb) on a free display number, and the few window-manager chores a test needs
// from it: finding a window by title and asking it to close.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ChildProcess.h"

struct _XDisplay;

namespace holm {

struct WindowSize {
  int width = 0, height = 0;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class XvfbDisplay {
 public:
  // Null when Xvfb is not installed or its server does not come up.
  static std::unique_ptr<XvfbDisplay> Start(int width, int height);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return _name; }
  // The first top-level window titled `title` to appear within `timeout`; 0 when none does.
  unsigned long WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
  std::optional<WindowSize> SizeOf(unsigned long window);
  // As a person dragging the window's border would.
  void Resize(unsigned long window, WindowSize size);
  // True when the window offers the desktop an icon (_NET_WM_ICON).
  bool HasIcon(unsigned long window);
  // The colour shown at (x, y) from the window's top left; nullopt when it cannot be read.
  std::optional<Rgb> PixelAt(unsigned long window, int x, int y);
  // Sends WM_DELETE_WINDOW, as a window manager does when its close button is pressed.
  bool RequestClose(unsigned long window);

 private:
  XvfbDisplay(ChildProcess server, std::string name, _XDisplay* connection);
  unsigned long FindWindow(const std::string& title);
  std::string TitleOf(unsigned long window);

  ChildProcess _server;
  std::string _name;
  _XDisplay* _connection;
};

}  // namespace holm

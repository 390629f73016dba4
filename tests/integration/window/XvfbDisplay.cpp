/*
 * Runs a private Xvfb server as a child process and keeps one Xlib connection to it, through which
 * windows are found, measured, resized, sampled and asked to close. Start is the only way to get
 * an object, so the other calls can rely on an open connection. Window ids come from WaitForWindow
 * and are passed back into the rest. An id can go stale in between, so a failed query returns 0,
 * false or nullopt instead of ending the process.
 */
#include "XvfbDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

namespace holm {
namespace {

// A window that goes away between listing and asking about it is not worth ending the test for.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// Xvfb writes the display number it chose, then a newline, once it accepts connections.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    // Waiting in slices of 100 ms lets the loop check its deadline even when nothing arrives.
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    // End of file means no write end is left open, as when the server exits early; digits that
    // lack their newline are dropped.
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return number;
    number += c;
  }
  return {};
}

}  // namespace

std::unique_ptr<XvfbDisplay> XvfbDisplay::Start(int width, int height) {
  int pipe[2];
  if (::pipe(pipe) != 0) return nullptr;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::optional<ChildProcess> server = ChildProcess::Start(
      {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {});
  // The parent's write end must be closed before reading. While it stayed open, a server that died
  // would never show as end of file and would cost the full ten seconds.
  close(pipe[1]);
  const std::string number = server ? ReadDisplayNumber(pipe[0], std::chrono::seconds(10)) : std::string();
  close(pipe[0]);
  if (number.empty()) return nullptr;
  const std::string name = ":" + number;
  Display* connection = XOpenDisplay(name.c_str());
  if (!connection) return nullptr;
  // Xlib's default handler exits the process on a protocol error. The setting is process-wide, not
  // tied to this connection.
  XSetErrorHandler(&IgnoreXErrors);
  return std::unique_ptr<XvfbDisplay>(new XvfbDisplay(std::move(*server), name, connection));
}

XvfbDisplay::XvfbDisplay(ChildProcess server, std::string name, _XDisplay* connection)
    : _server(std::move(server)), _name(std::move(name)), _connection(connection) {}

// The body runs before the members are destroyed, so the connection closes while _server still
// exists.
XvfbDisplay::~XvfbDisplay() { XCloseDisplay(_connection); }

unsigned long XvfbDisplay::FindWindow(const std::string& title) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // Lists only the direct children of the root, so nested windows are not found.
  if (!XQueryTree(_connection, DefaultRootWindow(_connection), &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i)
    if (TitleOf(children[i]) == title) found = children[i];
  if (children) XFree(children);
  return found;
}

// The bytes of the name, whatever its encoding: message boxes name themselves in UTF-8, which
// XFetchName does not read. The titles looked for are plain ASCII.
std::string XvfbDisplay::TitleOf(unsigned long window) {
  XTextProperty name{};
  if (!XGetWMName(_connection, window, &name) || !name.value) return {};
  std::string title;
  if (name.format == 8) title.assign(reinterpret_cast<const char*>(name.value), name.nitems);
  XFree(name.value);
  return title;
}

unsigned long XvfbDisplay::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Looking before checking the time gives even a zero timeout one search.
    if (const unsigned long window = FindWindow(title)) return window;
    if (std::chrono::steady_clock::now() >= deadline) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

std::optional<WindowSize> XvfbDisplay::SizeOf(unsigned long window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(_connection, window, &attributes)) return std::nullopt;
  return WindowSize{attributes.width, attributes.height};
}

void XvfbDisplay::Resize(unsigned long window, WindowSize size) {
  XResizeWindow(_connection, window, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
  // Xlib buffers requests; the flush sends this one but does not wait for the window to change.
  XFlush(_connection);
}

bool XvfbDisplay::HasIcon(unsigned long window) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, remaining = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(_connection, "_NET_WM_ICON", False);
  // Asks for two 32-bit units only, not the whole icon. Xlib hands back format 32 items as longs,
  // whatever the size of long.
  const bool read = XGetWindowProperty(_connection, window, icon, 0, 2, False, AnyPropertyType, &type, &format, &items,
                                       &remaining, &data) == Success;
  // The first two values are the icon's width and height.
  const bool present = read && data && items == 2 && reinterpret_cast<const long*>(data)[0] > 0;
  if (data) XFree(data);
  return present;
}

std::optional<Rgb> XvfbDisplay::PixelAt(unsigned long window, int x, int y) {
  XImage* image = XGetImage(_connection, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  auto channel = [pixel](unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // Scales the channel to 0..255 by its own maximum: with mask 0xf800 the shift is 11 and the
    // maximum 31, so a raw 16 gives 16 * 255 / 31 = 131.
    return static_cast<int>(((pixel & mask) >> shift) * 255 / (mask >> shift));
  };
  const Rgb rgb{channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
  XDestroyImage(image);
  return rgb;
}

bool XvfbDisplay::RequestClose(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(_connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(_connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window. True means it
  // was sent, not that the window closed.
  const bool sent = XSendEvent(_connection, window, False, NoEventMask, &event) != 0;
  XFlush(_connection);
  return sent;
}

}  // namespace holm

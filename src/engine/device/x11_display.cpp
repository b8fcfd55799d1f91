/*
 * Deals with Xlib directly where SDL does not reach. `WatchDisplay` installs handlers for the
 * whole process, and these report through the one shared `watch`, since Xlib passes them no data
 * of the caller's. `WindowGone` reads the outcome, and `SettleErrors` collects late errors before
 * closing. `MarkProfile` and `BringForward` are the two ends of an exchange between processes: one
 * writes a folder on its window, the other searches for it over a connection of its own.
 */
#include "engine/device/x11_display.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace coachline {
namespace {

constexpr char kProfileProperty[] = "_COACHLINE_PROFILE";
/// Says that the request comes from the user's own choice, as a task bar's does, so that the
/// window manager does not refuse to steal the focus.
constexpr long kFromTheUser = 2;

struct Watch {
  Display* display = nullptr;
  ::Window window = 0;
  std::function<void()> onLost;
  bool gone = false;
  int errorsLogged = 0;
};
Watch watch;

struct X11Window {
  Display* display;
  ::Window window;
};

std::optional<X11Window> X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL fills in the struct only if it first states the version it was compiled for.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// Two copies may be given different spellings of one folder, such as "saves/../saves" and "saves";
// resolved, they compare equal. If resolving fails, the text is used as given.
std::string SameForBoth(const std::string& folder) {
  std::error_code ignored;
  const auto path = std::filesystem::weakly_canonical(folder, ignored);
  return ignored ? folder : path.string();
}

int OnError(Display* display, XErrorEvent* error) {
  const bool aboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (aboutWindow && error->resourceid == watch.window) {
    if (!std::exchange(watch.gone, true)) LogWarning("the window was destroyed from outside");
    return 0;
  }
  // At most five errors are logged, so that one repeated every frame cannot flood the log, and
  // none after the window has gone, when more are bound to follow.
  if (watch.gone || watch.errorsLogged++ >= 5) return 0;
  char text[200];
  XGetErrorText(display, error->error_code, text, sizeof text);
  LogWarning("X error: {} (request {}.{})", text, error->request_code, error->minor_code);
  return 0;
}

[[noreturn]] int OnConnectionLost(Display*) {
  LogWarning("the connection to the display was lost");
  // Emptied before the call, so that losing the connection again inside it cannot run it twice.
  if (auto lost = std::exchange(watch.onLost, {})) lost();
  // `_Exit` does not flush open streams as a normal exit does, so buffered output would be lost.
  std::fflush(nullptr);
  // Xlib must not be returned to, and nothing that would touch the display may run.
  std::_Exit(0);
}

std::string TextProperty(Display* display, ::Window window, Atom property) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string text;
  // The length counts units of 4 bytes, so up to 16384 bytes are read.
  if (XGetWindowProperty(display, window, property, 0, 4096, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 8) {
    text.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data) XFree(data);
  return text;
}

std::vector<::Window> ClientWindows(Display* display) {
  const ::Window root = DefaultRootWindow(display);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<::Window> windows;
  // True looks the atom up without creating it; None means that nobody has used the name on this
  // display, so there is no list to read.
  const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", True);
  if (list != None &&
      XGetWindowProperty(display, root, list, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    // Xlib hands out items of format 32 as longs, even where a long has 64 bits, so they must not
    // be read as 32-bit integers.
    const auto* ids = reinterpret_cast<const unsigned long*>(data);
    windows.assign(ids, ids + count);
  }
  if (data) XFree(data);
  return windows;
}

}  // namespace

void WatchDisplay(SDL_Window* window, std::function<void()> onLost) {
  const auto x11 = X11Of(window);
  if (!x11) return;
  watch.display = x11->display;
  watch.window = x11->window;
  watch.onLost = std::move(onLost);
  // `watch` is filled in before this, since the handlers read it from the moment they are
  // installed.
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnConnectionLost);
}

bool WindowGone() { return watch.gone; }

void SettleErrors() {
  // XSync waits until the server has dealt with every request so far, which brings pending errors
  // to `OnError`. The pointer is cleared, so a second call does nothing.
  if (watch.display) XSync(std::exchange(watch.display, nullptr), False);
}

bool ReleaseStaleButton(SDL_Window* window) {
  const auto x11 = X11Of(window);
  if (!x11) return false;
  XEvent event{};
  XButtonEvent& button = event.xbutton;
  button.type = ButtonRelease;
  button.display = x11->display;
  button.window = x11->window;
  button.root = DefaultRootWindow(x11->display);
  button.time = CurrentTime;
  button.button = Button1;
  button.state = Button1Mask;
  button.same_screen = True;
  const bool sent = XSendEvent(x11->display, x11->window, False, ButtonReleaseMask, &event) != 0;
  // Xlib buffers requests, so without a flush the release could wait there until something else
  // sends it.
  XFlush(x11->display);
  return sent;
}

void MarkProfile(SDL_Window* window, const std::string& profileFolder) {
  const auto x11 = X11Of(window);
  if (!x11) return;
  const std::string folder = SameForBoth(profileFolder);
  XChangeProperty(x11->display, x11->window, XInternAtom(x11->display, kProfileProperty, False),
                  XInternAtom(x11->display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(folder.data()),
                  static_cast<int>(folder.size()));
  XFlush(x11->display);
}

bool BringForward(const std::string& profileFolder) {
  if (!std::getenv("DISPLAY")) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const std::string folder = SameForBoth(profileFolder);
  // If the atom does not exist, no window can carry the label, and the search below is skipped.
  const Atom property = XInternAtom(display, kProfileProperty, True);
  bool found = false;
  for (const ::Window window :
       property == None ? std::vector<::Window>{} : ClientWindows(display)) {
    if (TextProperty(display, window, property) != folder) continue;
    XEvent event{};
    XClientMessageEvent& message = event.xclient;
    message.type = ClientMessage;
    message.window = window;
    message.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    message.format = 32;
    message.data.l[0] = kFromTheUser;
    message.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    found = true;
    break;
  }
  // Closing also sends what Xlib still has buffered, so the request above needs no flush.
  XCloseDisplay(display);
  return found;
}

}  // namespace coachline

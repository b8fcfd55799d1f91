#include "engine/device/window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/device/device.h"
#include "engine/device/x11_display.h"
#include "engine/input/input.h"
#include "engine/render/graphics_context.h"
#include "engine/render/render_system.h"

namespace coachline {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

[[noreturn]] void Fail(const std::string& problem) {
  throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// Its readings arrive as events.
void OpenTiltSensor() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

}  // namespace

struct Window::State {
  ~State() {
    // SDL would wait for the window to be unmapped, which a destroyed window never is.
    if (WindowGone()) return;
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SettleErrors();
    SDL_Quit();
  }

  void ReadSize() {
    glm::ivec2 drawn;
    SDL_GL_GetDrawableSize(window, &drawn.x, &drawn.y);
    SDL_GetWindowSize(window, &points.x, &points.y);
    GetSystem<RenderSystem>().screenSize = glm::max(drawn, 1);
    input.SetScreenSize(glm::max(drawn, 1));
  }

  /// From shares of the window, top down, to pixels, bottom up.
  Vec2 PixelsOf(Vec2 share) const { return Vec2(share.x, 1 - share.y) * input.ScreenSize(); }
  void MoveMouse(int x, int y) {
    input.MouseMove(PixelsOf(Vec2(x, y) / Vec2(glm::max(points, 1))));
  }

  void OnFinger(const SDL_TouchFingerEvent& touch) {
    const int finger = static_cast<int>(touch.fingerId & 0xffffff);
    if (touch.type == SDL_FINGERDOWN) input.FingerDown(finger, PixelsOf({touch.x, touch.y}));
    if (touch.type == SDL_FINGERMOTION) input.FingerMove(finger, PixelsOf({touch.x, touch.y}));
    if (touch.type == SDL_FINGERUP) input.FingerUp(finger);
  }

  void PressMouse(bool down) {
    mouseHeld = down;
    input.MouseButton(down);
  }

  /// A release that happened over another window never reaches us, and SDL keeps the button
  /// down; the pointer itself knows better.
  void TakeRealButton() {
    glm::ivec2 pointer, origin;
    const bool real = (SDL_GetGlobalMouseState(&pointer.x, &pointer.y) & SDL_BUTTON_LMASK) != 0;
    const bool believed = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    SDL_GetWindowPosition(window, &origin.x, &origin.y);
    pointer -= origin;
    if (believed && !real) {
      // Where none can be sent, the press that SDL drops comes back as a tap on its release.
      staleRelease = ReleaseStaleButton(window);
    } else if (believed && real && !mouseHeld &&
               pointer == glm::clamp(pointer, glm::ivec2(0), points - 1)) {
      // Still held from before, over the game: it counts from where the pointer is now.
      MoveMouse(pointer.x, pointer.y);
      PressMouse(true);
    }
  }

  void OnButton(const SDL_MouseButtonEvent& button) {
    const bool left = button.button == SDL_BUTTON_LEFT;
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (left && !down && std::exchange(staleRelease, false))
      return;  // the one sent to set SDL right
    MoveMouse(button.x, button.y);
    if (!left) return;
    if (down || mouseHeld) return PressMouse(down);
    // A release with no press, unless of a press from before the focus went: the press was lost,
    // and the player meant a tap.
    if (!focused) return;
    PressMouse(true);
    PressMouse(false);
  }

  void OnWindowEvent(const SDL_WindowEvent& change) {
    if (change.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      focused = false;
      mouseHeld = false;
      input.ReleaseAll();
    } else if (change.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      focused = true;
      TakeRealButton();
    }
  }

  void OnEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return TheDevice().RequestQuit();
      case SDL_WINDOWEVENT:
        return OnWindowEvent(event.window);
      case SDL_MOUSEMOTION:
        if (SDL_GetRelativeMouseMode() == SDL_TRUE) {
          const Vec2 share =
              Vec2(event.motion.xrel, -event.motion.yrel) / Vec2(glm::max(points, 1));
          return input.MouseMoveBy(share * input.ScreenSize());
        }
        return MoveMouse(event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return OnButton(event.button);
      case SDL_MOUSEWHEEL:
        return input.MouseWheel(event.wheel.preciseY);
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return OnFinger(event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const auto key = KeyNamed(SDL_GetScancodeName(event.key.keysym.scancode))) {
          event.type == SDL_KEYDOWN ? input.KeyDown(*key) : input.KeyUp(*key);
        }
        return;
      case SDL_TEXTINPUT:
        return input.TypeText(event.text.text);
      case SDL_SENSORUPDATE:
        return input.SetTiltSensor(Clamp(-event.sensor.data[0] / SDL_STANDARD_GRAVITY, -1, 1));
      default:
        return;
    }
  }

  Input& input = GetSystem<Input>();
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  glm::ivec2 points{1};  // the window's size as the mouse counts it
  bool focused = true;
  /// The main button, as last handed to `input`.
  bool mouseHeld = false;
  /// A release is on its way that only sets SDL right.
  bool staleRelease = false;
};

Window::Window(const Options& options) : state(std::make_unique<State>()) {
  // The mouse is a finger of its own, and a finger is no mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // Left to itself, SDL would settle for a window that nobody can see.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("there is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  state->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (state->window) state->context = SDL_GL_CreateContext(state->window);
  if (!state->context) Fail("this display does not offer OpenGL ES 3");
  SDL_SetWindowMinimumSize(state->window, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  SDL_StopTextInput();
  OpenTiltSensor();
  WindowContextOpened();
  state->ReadSize();
  WatchDisplay(state->window, options.onDisplayLost);
  if (!options.profileFolder.empty()) MarkProfile(state->window, options.profileFolder);

  TheDevice().browser = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
  TheDevice().clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

Window::~Window() {
  TheDevice().browser = TheDevice().clipboard = {};
  WindowContextClosing();
}

void Window::PollEvents() {
  if (const bool wanted = state->input.WantsText();
      wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  if (const bool locked = state->input.CursorLocked();
      locked != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  }
  for (SDL_Event event; SDL_PollEvent(&event);) state->OnEvent(event);
  if (WindowGone()) return TheDevice().RequestQuit();
  state->ReadSize();
}

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(state->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() { SDL_GL_SwapWindow(state->window); }

void ShowStartFailure(const std::string& text) {
  // Started from a menu, the player would see nothing of a line on stderr.
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // so that a signal to end still ends it
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Coachline", text.c_str(), nullptr);
  }
}

bool BringRunningGameForward(const std::string& profileFolder) {
  return BringForward(profileFolder);
}

std::string SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales->language ? locales->language : "en";
  SDL_free(locales);
  return language;
}

int SystemMemoryMb() { return SDL_GetSystemRAM(); }

}  // namespace coachline

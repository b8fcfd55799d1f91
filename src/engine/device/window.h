#pragma once

#include <memory>
#include <string>

namespace coachline {

/// The game's window: it feeds `Input`, gives the renderer its context, and attaches the browser
/// and the clipboard to `Device`. It needs a running engine, and must go before that does.
class Window {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
  };

  /// Throws, with one line for the player, without a display or OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();

  /// Hands on what the player has done. Closing the window, or a signal to end, requests the quit.
  void PollEvents();
  bool IsVisible() const;
  /// Shows the frame that was drawn.
  void Present();

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// The two-letter code of the user's language, and the machine's memory.
std::string SystemLanguage();
int SystemMemoryMb();

}  // namespace coachline

#pragma once

#include <functional>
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
    /// The folder that this game plays on, so that a second copy can bring this one forward.
    std::string profileFolder;
    /// Runs if the display goes away under the game, which then ends at once: it should do what
    /// a quit does.
    std::function<void()> onDisplayLost;
  };

  /// Throws, with one line for the player, without a display or OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();

  /// Hands on what the player has done. Closing the window, a signal to end, or the window being
  /// destroyed from outside requests the quit.
  void PollEvents();
  /// False while minimised or hidden.
  bool IsVisible() const;
  /// Shows the frame that was drawn.
  void Present();

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Tells the player, in a message box if there is a display, why the game could not start.
void ShowStartFailure(const std::string& text);
/// Brings forward the game already playing on this profile, if the system allows.
bool BringRunningGameForward(const std::string& profileFolder);

/// The two-letter code of the user's language, and the machine's memory.
std::string SystemLanguage();
int SystemMemoryMb();

}  // namespace coachline

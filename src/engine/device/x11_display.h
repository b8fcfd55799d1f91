#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace coachline {

// What the window needs from the X display beyond what SDL offers. Each does nothing on another
// kind of display.

/// X errors about the window, which Xlib would answer by ending the process, mark it gone: the
/// game then ends as after a close. If the display itself goes, `onLost` runs (it should save)
/// and the process ends there, since Xlib allows nothing else.
void WatchDisplay(SDL_Window* window, std::function<void()> onLost);
/// True once the window has been destroyed by someone else.
bool WindowGone();
/// Errors arrive late; those about a window destroyed twice must arrive while ours is the
/// handler, before SDL puts Xlib's own back on closing.
void SettleErrors();

/// SDL keeps a button down when its release happened over another window, and then drops the
/// next press. A release sent to ourselves sets it right; false if none could be sent.
bool ReleaseStaleButton(SDL_Window* window);

/// Labels the window with the profile it plays on, for a second copy to find.
void MarkProfile(SDL_Window* window, const std::string& profileFolder);
/// Asks the window manager to raise and focus the window playing on this profile. False if
/// there is none, or no X display to look on.
bool BringForward(const std::string& profileFolder);

}  // namespace coachline

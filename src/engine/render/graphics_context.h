#pragma once

namespace coachline {

/// Tells the renderer that a window's OpenGL ES 3 context is current, or is about to go.
void WindowContextOpened();
void WindowContextClosing();

bool HasWindowContext();
/// Makes an off-screen context, which lasts as long as the process, unless there is one already.
/// Throws if the machine can't.
void EnsureGraphicsContext();
/// A number for the current context; 0 when there is none.
int GraphicsContextId();

}  // namespace coachline

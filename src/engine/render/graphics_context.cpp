/*
 * Keeps the number of the current OpenGL ES context, and opens one without a window when drawing
 * needs it and there is none. Numbers come from a counter that only rises, so a new context is
 * told apart from an earlier one; zero means none.
 */
#include "engine/render/graphics_context.h"

#include <epoxy/egl.h>

#include <stdexcept>

namespace coachline {
namespace {

int contextsMade = 0;
int currentContext = 0;
bool inWindow = false;

bool OpenOffScreen() {
  if (!epoxy_has_egl()) return false;
  EGLDisplay display =
      epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")
          ? eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)
          : eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  // No surface is attached, so drawing has to go to framebuffer objects.
  return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

void WindowContextOpened() {
  currentContext = ++contextsMade;
  inWindow = true;
}

void WindowContextClosing() {
  currentContext = 0;
  inWindow = false;
}

bool HasWindowContext() { return inWindow; }
int GraphicsContextId() { return currentContext; }

void EnsureGraphicsContext() {
  // A window's context counts as well, and repeated calls do nothing.
  if (currentContext != 0) return;
  if (!OpenOffScreen()) throw std::runtime_error("OpenGL ES 3 is not available for drawing");
  currentContext = ++contextsMade;
}

}  // namespace coachline

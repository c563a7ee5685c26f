#include "engine/render/window.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/assets/image.hpp"
#include "engine/core/error.hpp"

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver keeps in its globals would look leaked once it was unloaded.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace isles {
namespace {

constexpr glm::ivec2 kOffscreenSize{16, 16};
constexpr glm::ivec2 kSmallestSize{320, 180};

[[noreturn]] void Fail(std::string_view what) {
  throw LoadError(fmt::format("{}: {}", what, SDL_GetError()));
}

void AskForOpenGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // Alpha too, so that the renderer can draw the interface first and lay the scene beneath it.
  // Every frame ends opaque, so a desktop that honours it never shows through the window.
  for (const auto channel :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// With no display SDL silently picks a driver that shows nothing, unless one was asked for.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

}  // namespace

struct Window::Handles {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window() : handles_(std::make_unique<Handles>()) {}

Window::~Window() {
  if (handles_->context != nullptr) SDL_GL_DeleteContext(handles_->context);
  if (handles_->window != nullptr) SDL_DestroyWindow(handles_->window);
  if (handles_->video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size) {
  std::unique_ptr<Window> window(new Window());
  window->Create(title, size, false);
  SDL_SetWindowMinimumSize(window->handles_->window, kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(0);
  return window;
}

std::unique_ptr<Window> Window::Offscreen() {
  // Nobody polls events here, so SDL must not turn the signals that end a program into them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  std::unique_ptr<Window> window(new Window());
  window->Create("", kOffscreenSize, true);
  return window;
}

void Window::Create(const std::string& title, glm::ivec2 size, bool offscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  handles_->video = true;
  if (!offscreen && FellBackToNoDisplay()) {
    throw LoadError("cannot open the display: none was found (is DISPLAY set?)");
  }
  AskForOpenGlEs3();
  const Uint32 kind =
      offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  handles_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.x, size.y, SDL_WINDOW_OPENGL | kind);
  if (handles_->window == nullptr) Fail("cannot open a window");
  handles_->context = SDL_GL_CreateContext(handles_->window);
  if (handles_->context == nullptr) Fail("cannot start OpenGL ES 3.0");
}

void Window::SetIcon(const Image& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon.size.x, icon.size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) Fail("cannot make the window's icon");
  const std::ptrdiff_t row = icon.size.x * 4;
  for (int y = 0; y < icon.size.y; ++y) {
    std::copy_n(icon.bytes.begin() + (icon.size.y - 1 - y) * row, row,
                static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
  }
  SDL_SetWindowIcon(handles_->window, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handles_->window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::size_in_points() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handles_->window, &size.x, &size.y);
  return size;
}

}  // namespace isles

#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace isles {

struct Image;

// A resizable window with a current OpenGL ES 3.0 context. It starts SDL's video system, so the
// host can poll events once it exists. Destroy the renderer before it.
class Window {
 public:
  // Throws when there is no display, or no OpenGL ES 3.0 on it.
  static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size);
  // A context that needs no display, for `Renderer::Capture`. Throws when there is none.
  static std::unique_ptr<Window> Offscreen();

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void SetIcon(const Image& icon);
  // Shows what has been drawn. It does not wait for the display: the host paces the frames.
  void Present();

  // In pixels.
  glm::ivec2 size() const;
  // In the units of mouse events, which are larger than pixels on some displays.
  glm::ivec2 size_in_points() const;

 private:
  struct Handles;

  Window();
  void Create(const std::string& title, glm::ivec2 size, bool offscreen);

  std::unique_ptr<Handles> handles_;
};

}  // namespace isles

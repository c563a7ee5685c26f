/*
 * Runs the game in an SDL window. The loop drains SDL's events, measures the window, updates the
 * key fingers and then runs one frame of the world, in that order, so a frame sees the newest
 * input and size. Left mouse button and touch events become finger events in screen pixels, while
 * keys go both to the game's input and to the key fingers. Drawing is a task in the world's draw
 * phase, so running a frame also presents it.
 */
#include "app/desktop/desktop_host.hpp"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/desktop/key_fingers.hpp"
#include "app/game.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/world.hpp"

namespace isles::app {
namespace {

using Time = std::chrono::steady_clock;

// Several motions go by the frame, so the game never runs faster than this.
constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60};
constexpr std::int64_t kMouseFinger = -1;
constexpr std::string_view kIconFile = "ui/app_icon.png";

// Lowered so that SDL's "Left Shift" matches the binding "left shift".
std::string KeyName(const SDL_Keysym& key) {
  std::string name = SDL_GetKeyName(key.sym);
  for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
  return name;
}

Options WithSeed(Options options) {
  // Otherwise `MakeGame` would fall back on seed 1 for every run.
  if (!options.seed) options.seed = std::random_device()();
  return options;
}

class DesktopHost {
 public:
  explicit DesktopHost(const Options& options)
      : window_(Window::Open("Three Isles", options.size)),
        renderer_(options.assets / "shaders"),
        world_(MakeGame(WithSeed(options))),
        input_(world_->Get<Input>()),
        key_fingers_(*world_) {
    const std::string icon = ReadFile(world_->Get<Assets>().PathOf(kIconFile));
    window_->SetIcon(
        DecodePng({reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()}, kIconFile));

    std::unique_ptr<AudioOutput> sound = OpenSoundDevice();
    if (!sound) log::Info("There is no sound device: playing in silence");
    world_->Get<AudioMixer>().SetOutput(std::move(sound));
    // This callback and the draw task below capture `this`, so the host must stay where it was
    // built.
    world_->Get<RenderScene>().photograph = [this](Camera& camera, glm::ivec2 size) {
      return renderer_.Photograph(camera, size);
    };
    world_->Schedule(Phase::kDraw, [this](float) { Draw(); });
    // The window may not have the size that was asked for, so the screen is corrected before the
    // first scene opens.
    MeasureScreen();
    StartGame(*world_);
  }

  void Run() {
    // One period back, so that the first frame lasts about a sixtieth of a second and not nearly
    // nothing.
    Time::time_point last_frame = Time::now() - kFramePeriod;
    Time::time_point next_frame = Time::now();
    while (HandleEvents()) {
      const Time::time_point now = Time::now();
      MeasureScreen();
      key_fingers_.Update();
      world_->RunFrame(std::chrono::duration<float>(now - last_frame).count());
      last_frame = now;
      // A late frame is not made up for by hurrying the next ones.
      next_frame = std::max(next_frame + kFramePeriod, Time::now());
      // If a frame due at 100 ms ends at 130 ms, the next starts at once and the one after is due
      // at about 147 ms.
      std::this_thread::sleep_until(next_frame);
    }
    world_->Quit();
  }

 private:
  void Draw() {
    // The loop goes on running frames in the background; just the picture is skipped.
    if (world_->paused(PauseReason::kBackground)) return;
    renderer_.Draw(*world_);
    window_->Present();
  }

  void MeasureScreen() {
    auto& screen = world_->Get<Screen>();
    // Both sides stay at least 1 pixel, whatever the window reports.
    const glm::ivec2 size = glm::max(window_->size(), 1);
    screen.width = size.x;
    screen.height = size.y;
  }

  // False when it is time to quit. SDL reports SIGINT and SIGTERM as that too.
  bool HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      // Events still in the queue behind the quit are left unread.
      if (event.type == SDL_QUIT) return false;
      if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
      HandlePointer(event);
      HandleKeyboard(event);
    }
    return true;
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        // The releases may never arrive while the window is minimised, so everything held is let
        // go here.
        input_.CancelAllTouches();
        key_fingers_.ReleaseAll();
        return world_->Pause(PauseReason::kBackground);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      // Focus also arrives when the window was never minimised, so this may resume a game that is
      // not paused.
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return world_->Resume(PauseReason::kBackground);
      default:
        return;
    }
  }

  void HandlePointer(const SDL_Event& event) {
    using Kind = FingerEvent::Kind;
    // A member of SDL's event union, so it is read only in the finger cases.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return PostMouse(event.button, event.type == SDL_MOUSEBUTTONDOWN ? Kind::kDown : Kind::kUp);
      case SDL_MOUSEMOTION:
        // A finger cannot hover, so motion without the left button is dropped.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) PostMouse(event.motion, Kind::kMove);
        return;
      case SDL_MOUSEWHEEL:
        return key_fingers_.Scroll(event.wheel.preciseY);
      case SDL_FINGERDOWN:
        return PostFinger(touch.fingerId, Kind::kDown, {touch.x, touch.y});
      case SDL_FINGERMOTION:
        return PostFinger(touch.fingerId, Kind::kMove, {touch.x, touch.y});
      case SDL_FINGERUP:
        return PostFinger(touch.fingerId, Kind::kUp, {touch.x, touch.y});
      default:
        return;
    }
  }

  // Takes button and motion events alike, since both have `which`, `x` and `y`. SDL gives these in
  // points, not pixels: x = 200 in a window 800 points wide is a share of 0.25, which is pixel 400
  // on a screen 1600 pixels wide.
  template <typename MouseEvent>
  void PostMouse(const MouseEvent& event, FingerEvent::Kind kind) {
    // SDL reports a real touch a second time, as a mouse.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    PostFinger(kMouseFinger, kind,
               Vec2(event.x, event.y) / Vec2(glm::max(window_->size_in_points(), 1)));
  }

  // `share` goes from 0 to 1 across the window, from its top left.
  void PostFinger(std::int64_t finger, FingerEvent::Kind kind, const Vec2& share) {
    // The game's y runs upward: a share of (0.25, 0.1) on a 1000 by 500 screen is posted at (250,
    // 450).
    input_.Post({finger, kind, Vec2(share.x, 1.0F - share.y) * world_->Get<Screen>().size()});
  }

  void HandleKeyboard(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT && input_.wants_text) input_.PostText(event.text.text);
    // Handled even while text is wanted, so a key that was held when typing began is still let go.
    if (event.type == SDL_KEYUP) key_fingers_.Release(KeyName(event.key.keysym));
    // Key repeats pass only while text is wanted; in play a held key is pressed once.
    if (event.type != SDL_KEYDOWN || (event.key.repeat != 0 && !input_.wants_text)) return;
    input_.PostKey(KeyName(event.key.keysym));
    // Typed letters must not also press the controls bound to them.
    if (!input_.wants_text) key_fingers_.Press(KeyName(event.key.keysym));
  }

  std::unique_ptr<Window> window_;
  Renderer renderer_;
  // Declared before the two members below, which are built from it, and after the window and
  // renderer, which its callbacks use and which therefore outlive it.
  std::unique_ptr<World> world_;
  Input& input_;
  KeyFingers key_fingers_;
};

}  // namespace

int RunOnDesktop(const Options& options) {
  // The host is a temporary, so it is destroyed before the exit code is returned.
  DesktopHost(options).Run();
  return EXIT_SUCCESS;
}

}  // namespace isles::app

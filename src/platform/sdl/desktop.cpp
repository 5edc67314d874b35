#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/http_curl.h"
#include "platform/sdl/network_watch.h"
#include "platform/sdl/render.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sound_sdl.h"
#include "platform/services.h"

namespace {

constexpr double frame_ms = 1000.0 / 60;
constexpr double network_check_ms = 5000;
constexpr double http_poll_ms = 15;

class Window {
public:
  Window(const DesktopOptions& o) {
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
      std::fprintf(stderr, "desktop: drawing with the %s renderer\n", info.name);
  }
  ~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool ok() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  void drawable_size(int& w, int& h) const {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  }
  // Window coordinates to drawable pixels.
  void scale(double& x, double& y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    drawable_size(dw, dh);
    if (ww > 0) x *= static_cast<double>(dw) / ww;
    if (wh > 0) y *= static_cast<double>(dh) / wh;
  }

private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

class FrameLoop {
public:
  FrameLoop(Services& s, Window& w) : s_(s), w_(w), tree_(w.renderer()) {
    start_ = SDL_GetPerformanceCounter();
    base_ms_ = s.scheduler.now_ms();
  }

  // The stage takes the drawable size before the game boots.
  void start() { sync_stage_size(); }

  void run() {
    double last_network = now();
    while (running_) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, wait_ms(last_network))) {
        handle(e);
        while (running_ && SDL_PollEvent(&e)) handle(e);
      }
      if (!running_) break;
      double t = now();
      auto due = s_.scheduler.next_due();
      if ((due && *due <= t) || s_.scheduler.has_running_tweens()) redraw_ = true;
      s_.scheduler.advance_to(t);
      poll_http();
      settle();
      if (t - last_network >= network_check_ms) {
        last_network = t;
        if (network_.changed()) {
          s_.lifecycle.raise_network_change();
          settle();
          redraw_ = true;
        }
      }
      if (s_.stage->dirty) redraw_ = true;
      if (redraw_ && !minimised_ && t - last_frame_ >= frame_ms - 1) draw(t);
    }
  }

private:
  double now() const {
    return base_ms_ + static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 /
                          static_cast<double>(SDL_GetPerformanceFrequency());
  }

  // How long to sleep: until the next due item, the next frame while anything moves, a
  // short while during HTTP transfers, at most until the next network check.
  int wait_ms(double last_network) const {
    double t = now();
    double until = last_network + network_check_ms;
    if (auto due = s_.scheduler.next_due()) until = std::min(until, *due);
    if ((redraw_ || s_.scheduler.has_running_tweens() || s_.stage->dirty) && !minimised_)
      until = std::min(until, last_frame_ + frame_ms);
    if (auto* curl = dynamic_cast<const CurlHttp*>(s_.http.get()); curl && curl->busy())
      until = std::min(until, t + http_poll_ms);
    return static_cast<int>(std::clamp(std::ceil(until - t), 0.0, network_check_ms));
  }

  void poll_http() {
    if (!s_.http) return;
    auto* curl = dynamic_cast<CurlHttp*>(s_.http.get());
    uint64_t before = curl ? curl->completed() : 0;
    s_.http->poll();
    if (curl && curl->completed() != before) redraw_ = true;
  }

  // Runs the screen set-ups queued by whatever just happened.
  void settle() {
    if (setup_queue().empty()) return;
    setup_queue().drain();
    redraw_ = true;
  }

  void draw(double t) {
    tree_.draw_stage(*s_.stage);
    tree_.end_frame();
    SDL_RenderPresent(w_.renderer());
    last_frame_ = t;
    redraw_ = false;
  }

  void sync_stage_size() {
    int w = 0, h = 0;
    w_.drawable_size(w, h);
    if (w > 0 && h > 0 && (w != s_.stage->stageWidth() || h != s_.stage->stageHeight())) s_.stage->resize(w, h);
    redraw_ = true;
  }

  void pointer(EventType type, double x, double y) {
    Stage& stage = *s_.stage;
    if (type == EventType::Press)
      stage.pointer_down(x, y);
    else if (type == EventType::Release)
      stage.pointer_up(x, y);
    else
      stage.pointer_move(x, y);
    settle();
    redraw_ = true;
  }

  void window_event(const SDL_WindowEvent& we) {
    switch (we.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        s_.lifecycle.raise_deactivate();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        s_.lifecycle.raise_activate();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        s_.lifecycle.raise_deactivate();
        break;
      case SDL_WINDOWEVENT_RESTORED:
        minimised_ = false;
        s_.lifecycle.raise_activate();
        sync_stage_size();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
        sync_stage_size();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
        redraw_ = true;
        break;
      default:
        break;
    }
    settle();
  }

  void handle(const SDL_Event& e) {
    double x = 0, y = 0;
    switch (e.type) {
      case SDL_QUIT:
        s_.lifecycle.raise_deactivate();
        running_ = false;
        break;
      case SDL_WINDOWEVENT:
        window_event(e.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        x = e.button.x;
        y = e.button.y;
        w_.scale(x, y);
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? EventType::Press : EventType::Release, x, y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        x = e.motion.x;
        y = e.motion.y;
        w_.scale(x, y);
        pointer(EventType::Move, x, y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        finger(e.tfinger, e.type);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        tree_.drop_textures();
        redraw_ = true;
        break;
      default:
        handle_sound_event(e);
        break;
    }
  }

  // One finger drives the pointer; others are ignored until it lifts.
  void finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    if (type == SDL_FINGERDOWN) {
      if (finger_down_) return;
      finger_down_ = true;
      finger_id_ = f.fingerId;
    } else if (!finger_down_ || f.fingerId != finger_id_) {
      return;
    }
    int w = 0, h = 0;
    w_.drawable_size(w, h);
    double x = f.x * w, y = f.y * h;
    if (type == SDL_FINGERUP) finger_down_ = false;
    pointer(type == SDL_FINGERDOWN ? EventType::Press
            : type == SDL_FINGERUP ? EventType::Release
                                   : EventType::Move,
            x, y);
  }

  Services& s_;
  Window& w_;
  TreeRenderer tree_;
  NetworkWatcher network_;
  Uint64 start_ = 0;
  double base_ms_ = 0;
  double last_frame_ = -1e9;
  bool running_ = true, redraw_ = true, minimised_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_id_ = 0;
};

}  // namespace

int run_desktop(Services& s, std::function<void()> boot, const DesktopOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "desktop: no video: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  {
    Window window(options);
    if (!window.ok()) {
      std::fprintf(stderr, "desktop: cannot open the window: %s\n", SDL_GetError());
      status = 1;
    } else {
      install_desktop_font_metrics();
      install_desktop_bitmap_drawer();
      if (!s.stage) s.stage = std::make_shared<Stage>();
      FrameLoop loop(s, window);
      loop.start();
      if (boot) boot();
      setup_queue().drain();
      loop.run();
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return status;
}

#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/http_curl.h"
#include "platform/sdl/network_watch.h"
#include "platform/sdl/presentation.h"
#include "platform/sdl/render.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sound_sdl.h"
#include "platform/sdl/start_trace.h"
#include "platform/sdl/window_place.h"
#include "platform/services.h"

namespace {

constexpr double default_frame_ms = 1000.0 / 60;
// Shown where no background reaches: the table's dark felt.
constexpr uint32_t margin_colour = 0x0B3F27;

std::vector<DisplayArea> display_areas() {
  std::vector<DisplayArea> out;
  int n = SDL_GetNumVideoDisplays();
  for (int i = 0; i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}
constexpr double network_check_ms = 5000;
constexpr double http_poll_ms = 15;
constexpr double trim_period_ms = 5000;

class Window {
public:
  Window(const DesktopOptions& o, const std::string& data_dir) : data_dir_(data_dir) {
    // Where it was last closed, on a display there is today; else the default size, centred.
    WindowPlace place;
    place.width = o.width;
    place.height = o.height;
    if (!data_dir_.empty())
      if (auto kept = load_window_place(data_dir_)) place = *kept;
    place = fit_to_displays(place, display_areas());
    const ScreenPoint at = requested_position(place);
    window_ = SDL_CreateWindow(o.title.c_str(), place.has_position ? at.x : SDL_WINDOWPOS_CENTERED,
                               place.has_position ? at.y : SDL_WINDOWPOS_CENTERED, place.width, place.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return;
    // By default the frame is drawn in memory, only where it changed, and only that area
    // goes to the window: an ambient animation then costs its own few pixels.
    // SDL_RENDER_DRIVER asks for one of SDL's renderers on the window instead (full frames).
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    if (driver && *driver) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      SDL_RendererInfo info;
      if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        std::fprintf(stderr, "desktop: drawing with the %s renderer\n", info.name);
    } else {
      surface_mode_ = true;
      // The window's own pixels (shared memory on X11), not a texture of a GPU renderer.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      ensure_back();
      std::fprintf(stderr, "desktop: drawing in memory, changed pixels to the window\n");
    }
  }
  ~Window() {
    keep_place();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    drop_back();
    if (window_) SDL_DestroyWindow(window_);
  }
  bool ok() const { return renderer() != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return surface_mode_ ? back_renderer_ : renderer_; }
  // The frame in memory that renderer() draws into (in memory mode).
  SDL_Surface* memory() const { return surface_mode_ ? back_ : nullptr; }
  void drawable_size(int& w, int& h) const {
    if (surface_mode_) {
      SDL_GetWindowSize(window_, &w, &h);
      return;
    }
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  }
  // In memory mode: a frame buffer of the window's size. True when it was made anew (the
  // renderer drawing into it changed, and the whole window needs a frame).
  bool ensure_back() {
    if (!surface_mode_) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (back_ && back_->w == w && back_->h == h) return false;
    drop_back();
    SDL_Surface* front = SDL_GetWindowSurface(window_);
    Uint32 format = front ? front->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    back_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, format);
    if (back_) {
      SDL_SetSurfaceBlendMode(back_, SDL_BLENDMODE_NONE);
      back_renderer_ = SDL_CreateSoftwareRenderer(back_);
    }
    full_ = true;
    return true;
  }
  // The frame buffer keeps the last frame between frames (so a frame may redraw only part).
  bool keeps_frame() const { return surface_mode_; }
  // Shows the frame: the whole of it, or in memory mode the area `drawn` that the frame drew.
  void present(const SDL_Rect& drawn) {
    if (!surface_mode_) {
      SDL_RenderPresent(renderer_);
      return;
    }
    SDL_RenderFlush(back_renderer_);
    SDL_Surface* front = SDL_GetWindowSurface(window_);
    if (!front || !back_) return;
    SDL_Rect all{0, 0, std::min(front->w, back_->w), std::min(front->h, back_->h)}, r = all;
    if (!full_ && front->w == back_->w && front->h == back_->h && front->format->format == back_->format->format &&
        !SDL_IntersectRect(&drawn, &all, &r))
      return;
    full_ = false;
    SDL_Rect d = r;
    SDL_BlitSurface(back_, &r, front, &d);
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
  }
  void show_whole() { full_ = true; }
  // The size and position are kept for the next start (not while minimised or maximised).
  void keep_place() {
    if (!window_ || data_dir_.empty()) return;
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) {
      if (!have_normal_) return;
    } else {
      remember_place();
    }
    save_window_place(data_dir_, normal_);
  }
  void remember_place() {
    if (!window_) return;
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
    // The position is the client area's; the frame's borders are kept beside it so that the
    // next start asks for the frame's place (no creeping down by a title bar each start).
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = 0;
    normal_.border_left = std::max(0, left);
    normal_.border_top = std::max(0, top);
    normal_.has_position = true;
    have_normal_ = true;
  }
  // Time between frames: the display's refresh, 60 a second when it is not known.
  double frame_ms() const {
    SDL_DisplayMode mode;
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
      return 1000.0 / mode.refresh_rate;
    return default_frame_ms;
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
  void drop_back() {
    if (back_renderer_) SDL_DestroyRenderer(back_renderer_);
    if (back_) SDL_FreeSurface(back_);
    back_renderer_ = nullptr;
    back_ = nullptr;
  }
  std::string data_dir_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool surface_mode_ = false, full_ = true;
  SDL_Surface* back_ = nullptr;
  SDL_Renderer* back_renderer_ = nullptr;
  WindowPlace normal_;
  bool have_normal_ = false;
};

class FrameLoop {
public:
  FrameLoop(Services& s, Window& w, std::function<void()> after_first_frame)
      : s_(s), w_(w), after_first_(std::move(after_first_frame)) {
    new_renderer();
    start_ = SDL_GetPerformanceCounter();
    base_ms_ = s.scheduler.now_ms();
  }

  // The stage takes a landscape size that fits the drawable before the game boots, and keeps
  // it: the game lays itself out once, and a resize only changes how the stage is shown.
  void start() {
    int w = 0, h = 0;
    w_.drawable_size(w, h);
    const StageSize size = layout_size(w, h);
    if (size.width > 0 && size.height > 0 &&
        (size.width != s_.stage->stageWidth() || size.height != s_.stage->stageHeight()))
      s_.stage->resize(size.width, size.height);
    frame_ms_ = w_.frame_ms();
    w_.remember_place();
    redraw_ = true;
  }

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
      if (redraw_ && !minimised_ && t - last_frame_ >= frame_ms_ - 1) draw(t);
      // Freed pictures leave free pages between blocks still in use: given back now and then.
      if (t - last_trim_ >= trim_period_ms) {
        last_trim_ = t;
        malloc_trim(0);
      }
      if (trace_memory_ && t - last_report_ >= 2000) {
        last_report_ = t;
        struct mallinfo2 mi = mallinfo2();
        std::fprintf(stderr, "memory:%s heap %.1f MB in use, %.1f MB free\n", tree_->memory_report().c_str(),
                     static_cast<double>(mi.uordblks + mi.hblkhd) / (1 << 20),
                     static_cast<double>(mi.fordblks) / (1 << 20));
      }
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
      until = std::min(until, last_frame_ + frame_ms_);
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

  Presentation presentation() const {
    int w = 0, h = 0;
    w_.drawable_size(w, h);
    return fit_stage(s_.stage->stageWidth(), s_.stage->stageHeight(), w, h);
  }

  // A frame that would repeat the one on screen is not drawn (unless the window lost it); the
  // frames are paced all the same, so a tween that changes nothing seen does not spin the loop.
  // Effects that put off building leave what would lie under an opaque screen for later.
  void draw(double t) {
    Presentation p = presentation();
    redraw_ = false;
    last_frame_ = t;
    if (w_.ensure_back()) {
      new_renderer();
      force_ = true;
    }
    s_.stage->look_closely(
        [&](const DisplayObject& object, const Rect& area) { return tree_->hidden_under(object, area, p); });
    if (!force_ && !tree_->needs_draw(*s_.stage, p, margin_colour)) {
      s_.stage->dirty = false;
      return;
    }
    force_ = false;
    if (!first_drawn_) start_mark("first frame: drawing");
    tree_->draw_stage(*s_.stage, margin_colour, p);
    tree_->end_frame();
    w_.present(tree_->last_damage());
    if (!first_drawn_) {
      first_drawn_ = true;
      std::fprintf(stderr, "desktop: first frame drawn %.0f ms after the start\n", ms_since_process_start());
      if (after_first_) after_first_();
    }
  }

  void shown_anew() {
    redraw_ = true;
    force_ = true;
    tree_->invalidate();
    w_.show_whole();
  }

  // Where the window keeps the last frame, a frame redraws only what changed.
  void new_renderer() {
    tree_ = std::make_unique<TreeRenderer>(w_.renderer(), w_.memory());
    tree_->set_damage_tracking(w_.keeps_frame());
  }

  // Window pixels to stage units, through the drawable size and the presentation.
  Point to_stage(double x, double y) const {
    w_.scale(x, y);
    return presentation().to_stage({x, y});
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
        shown_anew();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_MOVED:
        w_.remember_place();
        frame_ms_ = w_.frame_ms();
        shown_anew();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
        shown_anew();
        break;
      default:
        break;
    }
    settle();
  }

  void handle(const SDL_Event& e) {
    Point at;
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
        at = to_stage(e.button.x, e.button.y);
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? EventType::Press : EventType::Release, at.x, at.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        at = to_stage(e.motion.x, e.motion.y);
        pointer(EventType::Move, at.x, at.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        finger(e.tfinger, e.type);
        break;
      case SDL_TEXTINPUT:
        // Printable keys as text (shift and layout applied); one event per character typed.
        for (const char* c = e.text.text; *c; ++c)
          if (static_cast<unsigned char>(*c) < 0x80) s_.stage->key_typed(std::string(1, *c));
        redraw_ = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) s_.stage->key_typed("backspace");
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) s_.stage->key_typed("enter");
        redraw_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        tree_->drop_textures();
        shown_anew();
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
    Point at = presentation().to_stage({f.x * w, f.y * h});
    if (type == SDL_FINGERUP) finger_down_ = false;
    pointer(type == SDL_FINGERDOWN ? EventType::Press
            : type == SDL_FINGERUP ? EventType::Release
                                   : EventType::Move,
            at.x, at.y);
  }

  Services& s_;
  Window& w_;
  std::unique_ptr<TreeRenderer> tree_;
  std::function<void()> after_first_;
  NetworkWatcher network_;
  Uint64 start_ = 0;
  double base_ms_ = 0;
  double last_frame_ = -1e9;
  double frame_ms_ = default_frame_ms;
  bool running_ = true, redraw_ = true, minimised_ = false, force_ = true, first_drawn_ = false;
  bool finger_down_ = false;
  const bool trace_memory_ = SDL_getenv("VP_TRACE_MEMORY") != nullptr;
  double last_report_ = 0, last_trim_ = 0;
  SDL_FingerID finger_id_ = 0;
};

}  // namespace

namespace {

// A hang-up (the terminal closed) or a quit from the keyboard saves and quits as SIGTERM does:
// it is passed on as SIGTERM, which SDL turns into a quit event at the next pump.
void quit_as_terminate(int) { ::raise(SIGTERM); }

void save_and_quit_on_hangup() {
  struct sigaction action {};
  action.sa_handler = quit_as_terminate;
  sigemptyset(&action.sa_mask);
  for (int signal_number : {SIGHUP, SIGQUIT}) ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

int run_desktop(Services& s, std::function<void()> boot, const DesktopOptions& options) {
  // Pictures, textures and frame buffers are large blocks made and freed as screens come and
  // go: taken from the system one by one, they go back to it when freed, instead of staying
  // with the process as free heap between blocks still in use. Mid-sized ones (text lines,
  // tinted and resized copies) churn the most: left in the heap, their holes fill with small
  // long-lived blocks and the resident heap creeps up over an hour of play.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  start_mark("video: starting");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "desktop: no video: %s\n", SDL_GetError());
    return 1;
  }
  save_and_quit_on_hangup();
  int status = 0;
  {
    start_mark("video: started");
    Window window(options, s.data_dir);
    start_mark("window: open");
    if (!window.ok()) {
      std::fprintf(stderr, "desktop: cannot open the window: %s\n", SDL_GetError());
      status = 1;
    } else {
      install_desktop_font_metrics();
      install_desktop_bitmap_drawer();
      if (!s.stage) s.stage = std::make_shared<Stage>();
      FrameLoop loop(s, window, options.after_first_frame);
      loop.start();
      start_mark("game: booting");
      if (boot) boot();
      start_mark("game: booted");
      setup_queue().drain();
      start_mark("game: set up");
      loop.run();
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return status;
}

void tell_already_running(const std::string& data_dir) {
  const std::string text = "Video Poker is already running.\n\nIts data folder: " + data_dir;
  std::fprintf(stderr, "Video Poker is already running with the data folder %s.\n", data_dir.c_str());
  // Needs no video subsystem of its own; fails quietly without a display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Video Poker", text.c_str(), nullptr);
}

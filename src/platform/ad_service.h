#pragma once
// Ad mediation behind a small interface of our own, and the simulated service the headless runs
// and the desktop's phone runtimes use. The simulated one records every call; a scripted run
// answers what is on screen (reward, close, fail), or the service answers by itself after a
// few seconds when asked to (the desktop window).
#include <deque>
#include <functional>
#include <string>
#include <vector>

enum class AdFormat { Rewarded, Interstitial, Banner };

class AdService {
public:
  // What the game hears back. A rewarded video's reward names the placement it was shown for,
  // and so does its end (closed or failed to show, with or without a reward).
  struct Callbacks {
    std::function<void(const std::string& placement)> rewarded;
    std::function<void(const std::string& placement)> rewarded_ended;
    std::function<void()> interstitial_closed;
    std::function<void()> banner_loaded;
  };

  virtual ~AdService() = default;
  virtual void start(AdFormat format, const std::string& app_key) = 0;
  virtual void set_consent(bool personalised) = 0;
  virtual void set_rewarded_callbacks(std::function<void(const std::string&)> rewarded,
                                      std::function<void(const std::string&)> ended) = 0;
  virtual void set_interstitial_callbacks(std::function<void()> closed) = 0;
  virtual void set_banner_callbacks(std::function<void()> loaded) = 0;
  virtual void show_rewarded(const std::string& placement) = 0;
  virtual void show_interstitial() = 0;
  virtual void load_interstitial() = 0;
  virtual void load_banner() = 0;  // the standard size, at the bottom of the screen
  virtual void display_banner() = 0;
  virtual void hide_banner() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
};

class SimulatedAdService : public AdService {
public:
  void start(AdFormat format, const std::string& app_key) override;
  void set_consent(bool personalised) override;
  void set_rewarded_callbacks(std::function<void(const std::string&)> rewarded,
                              std::function<void(const std::string&)> ended) override;
  void set_interstitial_callbacks(std::function<void()> closed) override;
  void set_banner_callbacks(std::function<void()> loaded) override;
  void show_rewarded(const std::string& placement) override;
  void show_interstitial() override;
  void load_interstitial() override;
  void load_banner() override;
  void display_banner() override;
  void hide_banner() override;
  void pause() override;
  void resume() override;

  // Answers to what the service shows, as a scripted run gives them. Each returns false when
  // there is nothing to answer. A reward pays the video on screen and leaves it up, so a second
  // reward before the close is a duplicate callback, as real services sometimes send.
  bool answer_reward();
  bool answer_close();  // the video or interstitial on screen closes
  bool answer_fail();   // the show on screen fails: it goes away; only a video's end is called back
  bool answer_banner_loaded();
  // The desktop window: videos reward and close, interstitials close and banners load by
  // themselves a few seconds after they are asked for.
  void answer_by_itself(bool on) { auto_answer_ = on; }

  // What a scripted run can inspect.
  std::vector<std::string> calls;
  bool banner_loaded = false;
  bool banner_visible = false;
  bool interstitial_loaded = false;
  bool paused = false;
  std::string on_screen() const;  // "rewarded:<placement>", "interstitial" or ""

private:
  struct Showing {
    AdFormat format;
    std::string placement;
  };
  Callbacks callbacks_;
  std::deque<Showing> showing_;
  bool banner_loading_ = false;
  bool auto_answer_ = false;
};

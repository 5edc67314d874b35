#pragma once
// What the screen kit needs of the root it places screens on, and nothing more: the kit stands
// on the platform and sees the root only through this. GAME_ROOT is the one host; code above the
// kit reaches the whole root through `game()`.
#include "platform/display.h"

class GAME_ROOT;

class ScreenHost : public MovieClip {
public:
  ScreenHost();
  ~ScreenHost() override;

  // The whole root (null once it is being destroyed).
  GAME_ROOT* game() const { return game_; }

  // The device's scale of the art.
  virtual double host_device_ratio() const = 0;
  // Restores the order of the root's layers.
  virtual void order_layers() = 0;
  // The ad banner over a notice that leads to the shop, and the shop itself.
  virtual void show_ad_banner() = 0;
  virtual void hide_ad_banner() = 0;
  virtual void open_shop() = 0;

protected:
  void set_game(GAME_ROOT* game) { game_ = game; }

private:
  GAME_ROOT* game_ = nullptr;
};

// The running host (the last one made and not yet destroyed), or null.
ScreenHost* running_host();
// The host an object lives under: its nearest host ancestor, else the running host.
ScreenHost* host_of(const DisplayObject& object);

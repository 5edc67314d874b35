#pragma once
// The particle effects of the table and the money displays. Each effect is one display object
// on the root: once it has a parent it makes its particles by itself, animates them and
// removes itself after the last one, so no other code keeps or closes it. Effects never take
// taps, and an effect taken off its parent or destroyed mid-flight stops everything it owns:
// no tween, delayed call or trail step outlives it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/geometry.h"
#include "ui/screen.h"

class GAME_ROOT;

class ParticleEmitter : public Sprite, public FloatingPiece {
public:
  ParticleEmitter();
  std::string class_name() const override = 0;
  void setup() final;

  int particle_count() const { return count_; }
  virtual int finished_particles() const { return done_; }
  // Builds the particles put off until something looks (see build_when_seen), each as it is
  // by now.
  void build_deferred() final;

protected:
  // Makes every particle (the sparkle ball: starts its flight and its trail).
  virtual void make_particles() = 0;
  // Ends every tween of the effect and of its particles, cancels its calls and removes its
  // particles; the effect itself stays where it is.
  virtual void stop();
  // stop(), then the effect leaves its parent.
  void finish();

  // Draws from the game's random source, in the order the callers make them.
  static double uniform(double a, double b);  // a + u x (b - a)
  static int32_t whole(double v);             // fraction cut toward zero
  static int32_t one_of_three();              // 1, 2 or 3 with equal chance
  // A frame from 1 to `below` - 1 (at most the clip's last), the animation playing from it.
  static void play_from_random_frame(MovieClip& clip, int below);
  static int random_frame(int below);  // the same draw: a frame from 1 to `below` - 1

  // Effects whose particles nothing needs before they are seen keep their draws and times and
  // build the particles only once something looks at the stage (a frame, a script's query):
  // this registers the effect for that, or builds them at once when it is on no stage.
  void build_when_seen();
  // Builds the particles put off, as made when they were drawn; once built, the effect builds
  // later particles as it makes them.
  virtual void build_particles() {}

  double device_ratio() const;
  double stage_width() const;
  double stage_height() const;
  GAME_ROOT* game() const;

  // A new particle "fball" + index from the catalogue, added on top of the effect; it takes
  // no taps.
  std::shared_ptr<MovieClip> add_particle(const std::string& symbol, int index);
  // The end of a particle's motion: the child of that name goes and is counted; after the
  // last one the effect removes itself.
  void particle_done(const std::string& name);
  // A callback that acts only while this effect lives and is still on its parent; an effect
  // found taken off its parent stops there.
  template <class Effect>
  std::function<void()> while_on_tree(std::function<void(Effect&)> fn) {
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
      auto me = std::dynamic_pointer_cast<Effect>(weak.lock());
      if (!me) return;
      if (!me->parent()) {
        static_cast<ParticleEmitter&>(*me).stop();
        return;
      }
      fn(*me);
    };
  }

  int count_ = 0;
  int done_ = 0;
};

// ---- the bursts that fly to a gauge ----

// Coins (or clovers, pig coins) spread on a ring around the effect, then fly along a curve to
// the target point.
class GaugeBurst : public ParticleEmitter {
protected:
  void make_particles() override;
  virtual int count() const = 0;
  virtual std::string artwork(int32_t pick) const = 0;  // by the drawn case 1-3
  virtual Point target() const = 0;                     // in the root's coordinates
};

class Particle_cash_add : public GaugeBurst {
public:
  std::string class_name() const override { return "Particle_cash_add"; }

protected:
  int count() const override { return 8; }
  std::string artwork(int32_t pick) const override;
  Point target() const override;
};

class Particle_clover_add : public GaugeBurst {
public:
  std::string class_name() const override { return "Particle_clover_add"; }

protected:
  int count() const override { return 4; }
  std::string artwork(int32_t pick) const override;
  Point target() const override;
};

class Particle_coin_piggy_add : public GaugeBurst {
public:
  std::string class_name() const override { return "Particle_coin_piggy_add"; }

protected:
  int count() const override { return 4; }
  std::string artwork(int32_t pick) const override;
  Point target() const override;
};

// ---- the tap burst ----

// Twenty glow balls shooting out of the tap point on a ring.
class Particle_circle_explode : public ParticleEmitter {
public:
  std::string class_name() const override { return "Particle_circle_explode"; }

protected:
  void make_particles() override;
};

// ---- sparkles over the screen ----

// Sparkles that fade in where they are drawn, drift a little and shrink away. Their draws
// are made when the effect starts; the pieces are built when something looks, each where and
// as it would be by then (those already gone are never built).
class ScreenSparkles : public ParticleEmitter {
public:
  int finished_particles() const override;

protected:
  void make_particles() override;
  void build_particles() override;
  virtual int count() const = 0;
  virtual double top() const = 0;  // the band the sparkles are drawn in
  virtual double bottom() const = 0;
  virtual std::string artwork(int32_t pick) const = 0;
  virtual double min_size() const = 0;
  virtual double max_size() const = 0;
  virtual double end_scale() const = 0;
  virtual bool turns() const = 0;  // turns half a circle either way while it shrinks

private:
  struct Piece {
    int32_t pick;  // the artwork's case 1-3
    int frame;     // the frame its animation starts from
    double x, y, scale, seconds, end_x, end_y;
    std::optional<double> rotation;
    double end_ms;  // on the timeline: when it is gone
  };
  void build_piece(int index);
  std::vector<Piece> pieces_;
  double start_ms_ = 0;
  bool built_ = false;
};

class Particle_delicious_powder : public ScreenSparkles {
public:
  std::string class_name() const override { return "Particle_delicious_powder"; }

protected:
  int count() const override { return 30; }
  double top() const override { return stage_height() / 4; }
  double bottom() const override { return stage_height() * 3 / 4; }
  std::string artwork(int32_t pick) const override;
  double min_size() const override { return 0.4; }
  double max_size() const override { return 1.2; }
  double end_scale() const override { return 0.2; }
  bool turns() const override { return false; }
};

class Particle_sparkling_screen : public ScreenSparkles {
public:
  std::string class_name() const override { return "Particle_sparkling_screen"; }

protected:
  int count() const override { return 5; }
  double top() const override { return 0; }
  double bottom() const override { return stage_height(); }
  std::string artwork(int32_t pick) const override;
  double min_size() const override { return 0.4; }
  double max_size() const override { return 3; }
  double end_scale() const override { return 0.1; }
  bool turns() const override { return true; }
};

// ---- confetti falling from the top edge ----

// Thirty pieces that fall from the top edge after a random delay; a landed piece is hidden,
// and once the last has landed every piece goes at once with the effect.
class FallingConfetti : public ParticleEmitter {
public:
  int hidden_pieces() const { return done_; }

protected:
  void make_particles() override;
  virtual std::string symbol() const = 0;
  // The random look of a piece: its tint and the start frame of its animation.
  virtual void dress(MovieClip& piece) const = 0;
  virtual double min_size() const = 0;
  virtual double max_size() const = 0;
  virtual double fall_divisor() const = 0;  // the fall lasts size / this seconds
  void piece_landed(const std::string& name);
  // Tints the piece's inner "confetti" part with a random colour and starts its animation at a
  // random frame.
  static void tint_inner_confetti(MovieClip& piece);
};

class Particle_confetti_coins : public FallingConfetti {
public:
  std::string class_name() const override { return "Particle_confetti_coins"; }

protected:
  std::string symbol() const override { return "Glow_coin_confetti"; }
  void dress(MovieClip& piece) const override;
  double min_size() const override { return 1; }
  double max_size() const override { return 3; }
  double fall_divisor() const override { return 2.5; }
};

class Snow_topping_particle_Gen : public FallingConfetti {
public:
  std::string class_name() const override { return "Snow_topping_particle_Gen"; }

protected:
  std::string symbol() const override { return "Topping_particle"; }
  void dress(MovieClip& piece) const override { tint_inner_confetti(piece); }
  double min_size() const override { return 2; }
  double max_size() const override { return 4; }
  double fall_divisor() const override { return 2; }
};

class particle_confetti_colors : public FallingConfetti {
public:
  std::string class_name() const override { return "particle_confetti_colors"; }

protected:
  std::string symbol() const override { return "Particle_confetti"; }
  void dress(MovieClip& piece) const override { tint_inner_confetti(piece); }
  double min_size() const override { return 1; }
  double max_size() const override { return 2; }
  double fall_divisor() const override { return 1; }
};

// ---- the sparkle ball ----

// A glowing ball that flies to its end point in 0.7 s, leaving up to 25 trail particles on the
// root behind it; when its flight ends it takes the trail still in flight with it. Each trail
// particle takes its place on the root when it is drawn, but its artwork and motion, like the
// ball's own artwork, are built only once something looks at the stage.
class Sparkleball_From_To : public ParticleEmitter {
public:
  Sparkleball_From_To();
  ~Sparkleball_From_To() override;
  std::string class_name() const override { return "Sparkleball_From_To"; }

  int32_t EndX = 0;
  int32_t EndY = 0;
  static constexpr int trail_limit = 25;
  static constexpr double flight_seconds = 0.7;

  int trail_made() const { return made_; }
  int trail_in_flight() const;

protected:
  void make_particles() override;
  void build_particles() override;
  void stop() override;

private:
  struct TrailParticle {
    std::weak_ptr<MovieClip> clip;
    bool star;        // else a flame ball
    double start_ms;  // on the timeline
    double end_x, end_y, end_scale;
  };
  void make_trail_particle();
  void dress(const TrailParticle& particle);
  void end_of_flight();
  void clear_trail();
  std::vector<TrailParticle> trail_;
  double made_at_ = 0;  // when the ball's own artwork starts playing
  int limit_ = 0;
  int made_ = 0;
  bool built_ = false;
};

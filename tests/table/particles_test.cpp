// The particle effects: each removes itself after its own last particle, takes no taps, places
// and aims its particles as drawn, and stops with everything it owns when taken away early.
#include "table/particles.h"

#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../support/game_fixture.h"

namespace {

class Particles : public GameFixture {
protected:
  Particles() : GameFixture({.folder = "vp_particles"}) {}
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    add_root_with_artwork();
    services().stage->resize(1136, 640);
    setup_queue().drain();
    base_children = root->numChildren();
    base_pending = services().scheduler.pending_count();
  }
  template <class T>
  std::vector<T*> effects() const {
    std::vector<T*> found;
    for (const DisplayPtr& child : root->children())
      if (auto* e = dynamic_cast<T*>(child.get())) found.push_back(e);
    return found;
  }
  // Everything the effects made is gone: the root's children and the timeline as before.
  void expect_all_gone() {
    EXPECT_EQ(root->numChildren(), base_children);
    EXPECT_EQ(services().scheduler.pending_count(), base_pending);
  }
  static void queue(std::vector<double> values) { services().random.queue(values); }
  // What a frame or a script's query does first: effects that put off building their particles
  // build them now.
  static void look() { services().stage->look_closely(); }
  static void queue_repeated(const std::vector<double>& per_particle, int times) {
    for (int i = 0; i < times; ++i) queue(per_particle);
  }

  int base_children = 0;
  size_t base_pending = 0;
};

TEST_F(Particles, TwoQuickTapBurstsAreIndependent) {
  queue_repeated({0.5, 0.2}, 20);  // radius 125, s 0.2: the first burst lasts 0.2 s
  root->Emit_Circle_explod_TOUCH(300, 200);
  setup_queue().drain();
  advance(50);
  queue_repeated({0.5, 0.8}, 20);  // s 0.5: the second lasts 0.5 s
  root->Emit_Circle_explod_TOUCH(310, 210);
  setup_queue().drain();
  auto bursts = effects<Particle_circle_explode>();
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_EQ(bursts[0]->numChildren(), 20);
  EXPECT_EQ(bursts[1]->numChildren(), 20);
  EXPECT_EQ(bursts[1]->name, "glow_energy_explode");
  // The first particle starts at half its radius on the 30-degree ray, x divided by 1.5.
  DisplayObject* first = bursts[1]->getChildByName("fball0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, std::trunc(62.5 * std::cos(M_PI / 6) / 1.5));
  EXPECT_EQ(first->y, std::trunc(62.5 * std::sin(M_PI / 6)));

  advance(160);  // 0.21 s: the first has ended, the second still runs all twenty
  bursts = effects<Particle_circle_explode>();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->numChildren(), 20);
  EXPECT_EQ(bursts[0]->x, 310);
  advance(350);
  expect_all_gone();
}

class ParticlesOnTheGame : public GameFixture {
protected:
  ParticlesOnTheGame() : GameFixture({.folder = "vp_particles_game"}) {}
};

TEST_F(ParticlesOnTheGame, TapsOnTheStageBurstAndStillReachTheirButton) {
  boot_normal();
  int taps = 0;
  auto button = std::make_shared<Sprite>();
  button->graphics().beginFill(0xFF0000);
  button->graphics().drawRect(0, 0, 100, 100);
  button->x = 500;
  button->y = 300;
  button->addEventListener(EventType::Tap, [&taps](PointerEvent&) { ++taps; });
  root->addChild(button);
  // Every kind of effect over the button, then two taps on it.
  root->EMIT_PARTICLE_CASH_ADD(550, 350);
  root->EMIT_PARTICLE_COIN_CONFETTI(0, 0);
  root->Emit_topping_confetti_velvo_fx(0, 0);
  root->EMIT_PARTICLE_CONFETTI_COLORS(0, 0);
  root->Emit_Delicious_POWDER_FX();
  root->Emit_Sparkling_Screen_FX();
  root->Emit_particle_trail_Star(500, 350);
  setup_queue().drain();
  advance(20);
  const int bursts_before = count_named("glow_energy_explode");
  tap_at({550, 350});
  advance(30);
  tap_at({560, 340});
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(count_named("glow_energy_explode"), bursts_before + 2);
}

TEST_F(Particles, SparkleBallEndsAtItsFlightsEndWithItsTrail) {
  root->Emit_particle_trail_Star(0, 300);
  setup_queue().drain();
  auto balls = effects<Sparkleball_From_To>();
  ASSERT_EQ(balls.size(), 1u);
  Sparkleball_From_To* ball = balls[0];
  EXPECT_EQ(ball->EndX, 1420);
  EXPECT_EQ(ball->EndY, 300);
  EXPECT_EQ(ball->trail_made(), 1);
  EXPECT_FALSE(ball->mouseEnabled);
  advance(50);
  EXPECT_GT(ball->trail_made(), 1);
  EXPECT_LT(ball->trail_made(), 25);
  EXPECT_GT(ball->trail_in_flight(), 0);
  advance(649);
  ASSERT_EQ(effects<Sparkleball_From_To>().size(), 1u);
  advance(1);
  EXPECT_TRUE(effects<Sparkleball_From_To>().empty());
  expect_all_gone();
}

// A ball taken off mid-flight, by removal or by the table being cleared, takes its trail and
// its pending trail step with it.
TEST_F(Particles, SparkleBallTakenOffMidFlightTakesItsTrail) {
  for (bool kept_alive : {false, true}) {
    root->Emit_particle_trail_Star(0, 300);
    setup_queue().drain();
    advance(40);
    auto* ball = effects<Sparkleball_From_To>().at(0);
    const int made = ball->trail_made();
    ASSERT_LT(made, 25);
    ASSERT_GT(root->numChildren(), base_children + 1);  // its trail lies on the root
    DisplayPtr held = root->removeChild(ball);
    if (!kept_alive) held.reset();
    advance(1000);
    if (kept_alive) {
      EXPECT_EQ(static_cast<Sparkleball_From_To*>(held.get())->trail_made(), made);  // no step ran
      EXPECT_EQ(static_cast<Sprite*>(held.get())->numChildren(), 0);
    }
    held.reset();
    expect_all_gone();
  }
}

TEST_F(Particles, CoinConfettiHidesLandedPiecesUntilTheThirtieth) {
  // Piece 0: size 1 (falls in 0.4 s) at once; the others size 2.5 (1 s) after 1.5 s at most.
  queue({0.5, 0.1, 0.0, 0.0});
  queue_repeated({0.5, 0.1, 0.75, 0.9999}, 29);
  root->EMIT_PARTICLE_COIN_CONFETTI(400, 200);
  setup_queue().drain();
  auto* confetti = effects<Particle_confetti_coins>().at(0);
  EXPECT_EQ(confetti->x, 0);
  EXPECT_EQ(confetti->y, 0);
  DisplayObject* first = confetti->getChildByName("fball0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, 568);
  EXPECT_EQ(first->scaleX, 1);
  EXPECT_EQ(confetti->getChildByName("fball1")->scaleX, 2);
  advance(500);
  EXPECT_EQ(confetti->hidden_pieces(), 1);
  EXPECT_FALSE(first->visible);
  EXPECT_EQ(confetti->numChildren(), 30);  // hidden, not removed
  advance(1999);
  ASSERT_EQ(effects<Particle_confetti_coins>().size(), 1u);
  EXPECT_EQ(effects<Particle_confetti_coins>()[0]->numChildren(), 30);
  advance(10);
  expect_all_gone();
}

TEST_F(Particles, ConfettiEmittersSitAtTheOriginWhateverTheyAreGiven) {
  root->EMIT_PARTICLE_COIN_CONFETTI(321, 123);
  root->EMIT_PARTICLE_CONFETTI_COLORS(-50, 999);
  root->Emit_topping_confetti_velvo_fx(10, 20);
  setup_queue().drain();
  std::vector<DisplayObject*> placed = {effects<Particle_confetti_coins>().at(0),
                                        effects<particle_confetti_colors>().at(0),
                                        effects<Snow_topping_particle_Gen>().at(0)};
  for (DisplayObject* effect : placed) {
    EXPECT_EQ(effect->x, 0) << effect->class_name();
    EXPECT_EQ(effect->y, 0) << effect->class_name();
    auto* piece = static_cast<Sprite*>(effect)->getChildByName("fball0");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->y, 0);
  }
  // The coloured pieces are tinted on their inner part.
  auto* snow_piece = dynamic_cast<Sprite*>(effects<Snow_topping_particle_Gen>()[0]->getChildByName("fball0"));
  ASSERT_NE(snow_piece, nullptr);
  DisplayObject* inner = snow_piece->getChildByName("confetti");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->colorTransform.redMultiplier, 0.2);
  EXPECT_EQ(inner->colorTransform.greenMultiplier, 0.8);
  advance(4000);
  expect_all_gone();
}

TEST_F(Particles, CashBurstAtHalfRatioSpawnsOnItsRingAndAimsAtTheCashBox) {
  root->DEVICE_RATIO = 0.5;
  // Particle 0: radius draw 0 (25 px), delay 0, s 0.2 + 0.5 x 1.3, flight 1 s, a coin.
  // Particle 1: radius draw just below 1 (100 px), the same timing.
  queue({0.0, 0.0, 0.5, 0.5, 0.0});
  queue({0.99999999, 0.0, 0.5, 0.5, 0.0});
  queue_repeated({0.5, 0.0, 0.5, 0.5, 0.9}, 6);
  root->EMIT_PARTICLE_CASH_ADD(568, 160);
  setup_queue().drain();
  auto* burst = effects<Particle_cash_add>().at(0);
  const auto keep = burst->weak_from_this().lock();  // read after it has removed itself
  ASSERT_EQ(burst->numChildren(), 8);
  DisplayObject* near = burst->getChildByName("fball0");
  DisplayObject* far = burst->getChildByName("fball1");
  EXPECT_EQ(near->x, std::trunc(25 / 1.5));
  EXPECT_EQ(near->y, 0);
  EXPECT_EQ(far->x, std::trunc(100 * std::cos(M_PI / 4) / 1.5));
  EXPECT_EQ(far->y, std::trunc(100 * std::sin(M_PI / 4)));
  EXPECT_NEAR(near->scaleX, 0.85 * 0.5, 1e-12);
  EXPECT_EQ(near->alpha, 1);  // no delay: shown at once
  EXPECT_EQ(burst->getChildByName("fball2")->alpha, 1);
  advance(999);
  // Just before its flight ends the particle stands on the cash box: (w / 5, h - 35) on the stage.
  const Point end = near->localToGlobal({0, 0});
  EXPECT_NEAR(end.x, 1136 / 5.0, 0.5);
  EXPECT_NEAR(end.y, 640 - 35, 0.5);
  advance(1);
  EXPECT_EQ(burst->getChildByName("fball0"), nullptr);
  EXPECT_EQ(burst->finished_particles(), 8);
  expect_all_gone();
}

TEST_F(Particles, GaugeBurstsFlyToTheRecordedGaugePoints) {
  root->GLB_clovergauge_X = 900;
  root->GLB_clovergauge_Y = 100;
  root->GLB_piggygauge_X = 1000;
  root->GLB_piggygauge_Y = 120;
  queue_repeated({0.5, 0.0, 0.5, 0.5, 0.0}, 8);
  root->EMIT_PARTICLE_CLOVER_ADD(568, 160);
  root->EMIT_PARTICLE_COIN_PIGGY_ADD(908, 160);
  setup_queue().drain();
  auto* clover = effects<Particle_clover_add>().at(0);
  auto* piggy = effects<Particle_coin_piggy_add>().at(0);
  EXPECT_EQ(clover->numChildren(), 4);
  EXPECT_EQ(piggy->numChildren(), 4);
  advance(999);
  const Point c = clover->getChildByName("fball3")->localToGlobal({0, 0});
  const Point p = piggy->getChildByName("fball3")->localToGlobal({0, 0});
  EXPECT_NEAR(c.x, 900, 0.5);
  EXPECT_NEAR(c.y, 100, 0.5);
  EXPECT_NEAR(p.x, 1000, 0.5);
  EXPECT_NEAR(p.y, 120, 0.5);
  advance(1);
  expect_all_gone();
}

TEST_F(Particles, FirstHandWinMakesTwoBallsOnOnePathAndOneSparkle) {
  root->Board_Container->y = 333;
  root->Trigger_VFX_win_firsthand();
  setup_queue().drain();
  look();
  auto balls = effects<Sparkleball_From_To>();
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_EQ(effects<Particle_sparkling_screen>().size(), 1u);
  EXPECT_EQ(effects<Particle_sparkling_screen>()[0]->numChildren(), 5);
  for (auto* ball : balls) {
    EXPECT_EQ(ball->x, 0);
    EXPECT_EQ(ball->y, 333);
    EXPECT_EQ(ball->EndX, 1420);
    EXPECT_EQ(ball->EndY, 333);
  }
  // Each ball drew its own trail: their first trail particles lie apart.
  std::vector<Point> trail;
  for (int i = base_children; i < root->numChildren(); ++i)
    if (DisplayObject* child = root->getChildAt(i); child->class_name() == "MovieClip")
      trail.push_back({child->x, child->y});
  ASSERT_EQ(trail.size(), 2u);
  EXPECT_TRUE(trail[0].x != trail[1].x || trail[0].y != trail[1].y);
  advance(700);
  expect_all_gone();
}

TEST_F(Particles, ScreenEffectsDrawInsideTheirBands) {
  root->Emit_Delicious_POWDER_FX();
  root->Emit_Sparkling_Screen_FX();
  setup_queue().drain();
  look();
  auto* powder = effects<Particle_delicious_powder>().at(0);
  auto* sparkle = effects<Particle_sparkling_screen>().at(0);
  ASSERT_EQ(powder->numChildren(), 30);
  for (const DisplayPtr& piece : powder->children()) {
    EXPECT_GT(piece->x, 0);
    EXPECT_LE(piece->x, 1136);
    EXPECT_GT(piece->y, 160);
    EXPECT_LE(piece->y, 480);
    EXPECT_EQ(piece->x, std::ceil(piece->x));
  }
  EXPECT_EQ(sparkle->numChildren(), 5);
  advance(600);
  expect_all_gone();
}

// Off the stage nothing will look, so an effect there builds its particles at once.
TEST_F(Particles, EffectsOffTheStageBuildTheirParticlesAtOnce) {
  auto holder = std::make_shared<Sprite>();
  auto powder = std::make_shared<Particle_delicious_powder>();
  auto ball = std::make_shared<Sparkleball_From_To>();
  holder->addChild(powder);
  holder->addChild(ball);
  setup_queue().drain();
  EXPECT_EQ(powder->numChildren(), 30);
  EXPECT_EQ(ball->numChildren(), 1);  // its artwork
  auto* trail = dynamic_cast<MovieClip*>(holder->getChildAt(2));
  ASSERT_NE(trail, nullptr);
  EXPECT_GT(trail->numChildren(), 0);
  EXPECT_TRUE(services().scheduler.is_tweening(trail));
}

// Everything a frame or a script could see of an object and of what lies in it, exactly.
std::string seen(const DisplayObject& o) {
  std::ostringstream out;
  out << std::hexfloat << o.class_name() << " '" << o.name << "' " << o.x << ' ' << o.y << ' ' << o.scaleX << ' '
      << o.scaleY << ' ' << o.rotation << ' ' << o.alpha << ' ' << o.visible << o.mouseEnabled;
  if (auto* clip = dynamic_cast<const MovieClip*>(&o))
    out << " frame " << clip->currentFrame() << '/' << clip->totalFrames() << (clip->playing() ? " playing" : "");
  if (auto* picture = dynamic_cast<const Bitmap*>(&o))
    out << ' ' << picture->art << ' ' << picture->art_width << 'x' << picture->art_height;
  out << " {";
  o.visit_children([&out](DisplayObject& child) { out << seen(child) << "; "; });
  out << '}';
  return out.str();
}

// Effects put off building their particles until something looks. Two effects that draw the
// same numbers at the same moments, one seen from its start and one seen only later, look
// exactly alike from then on: the same pieces in the same order, each at the same place, size,
// turn, alpha and frame, and the sparkle balls' trail particles likewise in their places on
// the root.
TEST_F(Particles, EffectsSeenOnlyLaterLookAsThoseSeenFromTheirStart) {
  std::mt19937 pick(11);
  std::uniform_real_distribution<double> unit(0, 1);
  const std::vector<double> look_after = {0, 3, 37, 120, 333, 590, 699};
  for (double late : look_after) {
    const uint64_t powder_seed = pick(), sparkle_seed = pick();
    std::vector<std::vector<double>> steps(Sparkleball_From_To::trail_limit);
    for (auto& draws : steps)
      for (int i = 0; i < 7; ++i) draws.push_back(unit(pick));
    for (int i = 0; i < 2; ++i) {
      services().random.seed(powder_seed);
      root->Emit_Delicious_POWDER_FX();
      setup_queue().drain();
      services().random.seed(sparkle_seed);
      root->Emit_Sparkling_Screen_FX();
      setup_queue().drain();
      queue(steps[0]);
      root->Emit_particle_trail_Star(100, 300);
      setup_queue().drain();
      if (i == 0) look();  // the first of each pair is seen from its start
    }
    for (size_t k = 1; k < steps.size(); ++k) {
      queue(steps[k]);
      queue(steps[k]);
    }

    advance(late);
    std::vector<ParticleEmitter*> powder, sparkles;
    for (auto* e : effects<Particle_delicious_powder>()) powder.push_back(e);
    for (auto* e : effects<Particle_sparkling_screen>()) sparkles.push_back(e);
    if (!powder.empty()) {
      EXPECT_EQ(powder[1]->numChildren(), 0) << late;  // not built unseen
    }
    look();
    std::vector<DisplayObject*> balls, trail;
    for (int i = base_children; i < root->numChildren(); ++i) {
      DisplayObject* child = root->getChildAt(i);
      if (dynamic_cast<Sparkleball_From_To*>(child)) balls.push_back(child);
      if (child->class_name() == "MovieClip") trail.push_back(child);
    }
    for (const std::vector<ParticleEmitter*>& pair : {powder, sparkles}) {
      ASSERT_EQ(pair.size() % 2, 0u) << late;
      if (!pair.empty()) {
        EXPECT_EQ(seen(*pair[0]), seen(*pair[1])) << late;
      }
    }
    ASSERT_EQ(balls.size(), 2u) << late;
    EXPECT_EQ(seen(*balls[0]), seen(*balls[1])) << late;
    ASSERT_EQ(trail.size() % 2, 0u) << late;  // the two balls' particles alternate on the root
    for (size_t k = 0; k + 1 < trail.size(); k += 2) EXPECT_EQ(seen(*trail[k]), seen(*trail[k + 1])) << late;
    EXPECT_EQ(trail.empty(), late >= 400) << late;

    advance(1000);
    expect_all_gone();
  }
}

// A thousand effects of every kind at random moments over a minute, some taken off early by
// clearing the root's effects: afterwards nothing of theirs is left on the root or the timeline.
TEST_F(Particles, SoakOfAThousandEffectsLeavesNothingBehind) {
  std::vector<std::function<void(double, double)>> kinds = {
      [this](double x, double y) { root->EMIT_PARTICLE_CASH_ADD(x, y); },
      [this](double x, double y) { root->EMIT_PARTICLE_CLOVER_ADD(x, y); },
      [this](double x, double y) { root->EMIT_PARTICLE_COIN_PIGGY_ADD(x, y); },
      [this](double x, double y) { root->EMIT_PARTICLE_COIN_CONFETTI(x, y); },
      [this](double x, double y) { root->EMIT_PARTICLE_CONFETTI_COLORS(x, y); },
      [this](double x, double y) { root->Emit_topping_confetti_velvo_fx(x, y); },
      [this](double, double) { root->Emit_Delicious_POWDER_FX(); },
      [this](double, double) { root->Emit_Sparkling_Screen_FX(); },
      [this](double x, double y) { root->Emit_Circle_explod_TOUCH(x, y); },
      [this](double x, double y) { root->Emit_particle_trail_Star(x, y); },
      [this](double, double) { root->Trigger_VFX_win_firsthand(); },
  };
  std::mt19937 pick(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 1000; ++i) {
    kinds[i % kinds.size()](unit(pick) * 1136, unit(pick) * 640);
    if (i % 97 == 0) setup_queue().drain();  // some start only with the next batch
    if (i % 250 == 249) {
      // The stage changes size and one effect in ten is taken off mid-flight.
      services().stage->resize(i % 500 ? 960 : 1136, 640);
      std::vector<DisplayObject*> doomed;
      for (const DisplayPtr& child : root->children())
        if (dynamic_cast<ParticleEmitter*>(child.get()) && unit(pick) < 0.1) doomed.push_back(child.get());
      for (DisplayObject* effect : doomed) root->removeChild(effect);
    }
    advance(unit(pick) * 120);
  }
  advance(5000);
  expect_all_gone();
}

}  // namespace

// Confetti from the top edge: coins, the white-topped snow and the coloured paper. A landed
// piece is hidden; once the thirtieth has landed every piece goes at once with the effect.
#include <cmath>

#include "platform/random.h"
#include "platform/services.h"
#include "table/particles.h"
#include "ui/parts.h"

void FallingConfetti::make_particles() {
  count_ = 30;
  const double dr = device_ratio();
  const double w = stage_width(), h = stage_height();
  for (int i = 0; i < count_; ++i) {
    const double px = whole(Math_random() * w);
    std::shared_ptr<MovieClip> piece = add_particle(symbol(), i);
    dress(*piece);
    const double size = uniform(min_size(), max_size());
    const double delay = uniform(0, 1.5);
    piece->x = px;
    piece->y = 0;
    piece->alpha = 0;
    piece->scaleX = piece->scaleY = whole(size) * dr;
    tween(piece, 0.01, {.alpha = 1}, Ease::Linear, delay);
    // Fall time grows with the unrounded size, so larger pieces fall more slowly; the shared delay
    // keeps a piece transparent until it starts.
    tween(piece, size / fall_divisor(), {.y = h}, Ease::Linear, delay,
          while_on_tree<FallingConfetti>([name = piece->name](FallingConfetti& me) { me.piece_landed(name); }));
  }
}

// A landed piece stays a child, only hidden, until the count of landings reaches the total and the
// whole effect finishes.
void FallingConfetti::piece_landed(const std::string& name) {
  if (DisplayObject* piece = getChildByName(name)) {
    kill_tweens_of(piece);
    piece->alpha = 0;
    piece->visible = false;
  }
  if (++done_ >= count_) finish();
}

void FallingConfetti::tint_inner_confetti(MovieClip& piece) {
  const auto color = static_cast<uint32_t>(whole(Math_random() * 16777215));
  auto* inner = optional_part<MovieClip>(piece, "confetti");  // else the piece itself is tinted
  ColorTransform tint;
  tint.redMultiplier = 0.2;
  tint.greenMultiplier = 0.8;
  tint.blueMultiplier = 0.8;
  tint.redOffset = (color >> 16) & 0xFF;
  tint.greenOffset = (color >> 8) & 0xFF;
  tint.blueOffset = color & 0xFF;
  MovieClip& part = inner ? *inner : piece;
  part.colorTransform = tint;
  play_from_random_frame(part, 40);
}

void Particle_confetti_coins::dress(MovieClip& piece) const { play_from_random_frame(piece, 40); }

#include "ui/text_picture.h"

#include "platform/bitmap_draw.h"
#include "platform/text.h"

namespace {
constexpr double picture_margin = 10;  // room for the outline on every side
constexpr double picture_density = 2;  // pixels per unit, so the picture stays crisp when scaled
}  // namespace

std::shared_ptr<Bitmap> draw_text_picture(const TextField& text) {
  // A copy of the field at the margin, on a transparent sheet of the whole picture's size.
  auto sheet = std::make_shared<Sprite>();
  const double w = text.fieldWidth + 2 * picture_margin, h = text.fieldHeight + 2 * picture_margin;
  sheet->graphics().beginFill(0x000000, 0);
  sheet->graphics().drawRect(0, 0, w, h);
  sheet->graphics().endFill();
  auto copy = std::make_shared<TextField>();
  copy->format = text.format;
  copy->fieldWidth = text.fieldWidth;
  copy->fieldHeight = text.fieldHeight;
  copy->fit_to_box = text.fit_to_box;
  copy->fit_floor = text.fit_floor;
  copy->filters = text.filters;
  copy->x = copy->y = picture_margin;
  copy->text(text.text());
  sheet->addChild(copy);

  auto picture = std::make_shared<Bitmap>();
  picture->name = "txt_picture";
  picture->mouseEnabled = false;
  if (!draw_into_bitmap(*sheet, *picture, picture_density)) {
    picture->art_x = picture->art_y = 0;
    picture->art_width = w;
    picture->art_height = h;
  }
  return picture;
}

Bitmap* show_text_picture(Sprite& holder, const TextField& text) {
  if (holder.numChildren() > 0) holder.removeChildAt(0);
  std::shared_ptr<Bitmap> picture = draw_text_picture(text);
  holder.addChildAt(picture, 0);
  return picture.get();
}

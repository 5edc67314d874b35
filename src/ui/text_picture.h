#pragma once
// A text shown as its picture: the field (with its outline filter) drawn into a transparent
// bitmap 20 pixels wider and higher than the field, which takes the place of the first child of
// a holder; the field itself stays hidden. Used for the outlined clover counts.
#include <memory>

#include "platform/display.h"
#include "platform/text.h"

// The picture of `text` (named "txt_picture"); without a bitmap drawer it keeps its size and
// shows nothing.
std::shared_ptr<Bitmap> draw_text_picture(const TextField& text);
// Replaces the first child of `holder` with a fresh picture of `text`.
Bitmap* show_text_picture(Sprite& holder, const TextField& text);

#pragma once
// Text fields: plain text or a small HTML subset (<p>, <br>, <b>, <font color>, <a href>).
// Metrics come from the installed FontMetrics (SDL2_ttf on the desktop, an estimate headless).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

// UTF-8 text by characters: how many there are, and the text without its last one (a whole
// sequence, or one stray byte of a broken one).
size_t utf8_length(const std::string& text);
std::string utf8_without_last(const std::string& text);

struct TextFormat {
  double size = 20;
  uint32_t color = 0xFFFFFF;
  bool bold = true;
  enum class Align { Left, Center, Right } align = Align::Left;
  double letterSpacing = 0;
  double leading = 0;
};

class FontMetrics {
public:
  virtual ~FontMetrics() = default;
  // Width in pixels of one line of UTF-8 text at `size`, letter spacing included.
  virtual double line_width(const std::string& utf8, double size, bool bold, double letter_spacing) const = 0;
  virtual double line_height(double size) const = 0;
};
// The installed metrics (an estimate until a backend installs real ones).
const FontMetrics& font_metrics();
void install_font_metrics(std::shared_ptr<FontMetrics> metrics);

struct TextRun {
  std::string text;  // UTF-8, no newlines
  uint32_t color = 0xFFFFFF;
  bool bold = true;
  std::string href;  // link target, empty when none
};
struct TextLine {
  std::vector<TextRun> runs;
  double width = 0;
};

class TextField : public DisplayObject {
public:
  std::string class_name() const override { return "TextField"; }
  TextFormat format;
  double fieldWidth = 100, fieldHeight = 30;  // the text box in own coordinates
  bool multiline = false;
  bool wordWrap = false;
  bool autoSizeWidth = false;  // the box follows the text's width (aligned by format.align)
  bool selectable = false;
  // Text larger than its box is drawn shrunk, uniformly, until it fits, but never under
  // fit_floor of its size; what still overflows at the floor is clipped to the box.
  bool fit_to_box = true;
  double fit_floor = 0.4;

  // Plain text: shown as it stands (never parsed as HTML).
  const std::string& text() const { return text_; }
  void text(const std::string& value);
  // HTML subset: parsed into runs; text() then returns the plain text.
  const std::string& htmlText() const { return html_; }
  void htmlText(const std::string& value);
  void setTextFormat(const TextFormat& f);

  double textWidth() const;
  double textHeight() const;
  int numLines() const { return static_cast<int>(lines().size()); }
  const std::vector<TextLine>& lines() const;
  // The link under a point in own coordinates, empty when none.
  std::string link_at(Point local) const;
  // Top-left of line `index`'s first glyph in own coordinates (alignment applied).
  Point line_origin(int index) const;

  // Fitting: the scale the text is drawn at (1 when it fits or fitting is off), whether it is
  // clipped to the box, the drawing's transform in own coordinates, and the rectangle the
  // laid-out lines cover once fitted (before clipping).
  double fit_scale() const;
  bool fit_clips() const;
  Matrix fit_matrix() const;
  Rect drawn_rect() const;

  Rect local_bounds() const override { return {0, 0, fieldWidth, fieldHeight}; }
  // Changes whenever the laid-out lines change (format and box edits included).
  uint64_t version() const {
    lines();
    return version_;
  }

protected:
  bool hits_content(Point local) const override { return local_bounds().contains(local.x, local.y); }

private:
  // Everything the lines depend on besides the source text; a change re-lays them out.
  struct LayoutKey {
    double size, letterSpacing, leading, fieldWidth;
    uint32_t color;
    bool bold, multiline, wordWrap;
    const FontMetrics* metrics;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey layout_key() const;
  void layout() const;
  // With autoSizeWidth (and no word wrap) the box takes the text's width when the text or
  // format is set; x moves so that the aligned edge (or the centre) stays where it was.
  void apply_autosize();
  std::string text_;
  std::string html_;
  bool is_html_ = false;
  mutable std::vector<TextRun> runs_;  // newlines as separate runs with text "\n"
  mutable std::vector<TextLine> lines_;
  mutable bool dirty_ = true;
  mutable LayoutKey laid_{};
  mutable uint64_t version_ = 0;
};

// Escapes text for use inside htmlText (names shown in HTML).
std::string html_escape(const std::string& text);

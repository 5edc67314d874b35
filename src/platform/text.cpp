/*
 * Keeps a field's text in plain and HTML form, lays it out into styled lines and fits those to the
 * field's box. The setters only mark the layout as stale; lines() redoes it when it is next asked
 * for, and the measuring, drawing and link methods all go through lines(). Sizes come from the
 * installed font metrics or, without any, from an estimate. Fitting is a matrix on top of the
 * finished layout, so it changes neither the lines nor textWidth() and textHeight().
 */
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text_html.h"

namespace {

// Inside a UTF-8 character, the bytes after the first have 10 as their top two bits.
bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

size_t utf8_length(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !continuation_byte(c); }));
}

// Steps back over at most three continuation bytes to the lead byte and checks that its length
// matches. C3 A9 goes as a whole; in 61 A9 the lead 61 stands for one byte, not two, so only the
// stray A9 is dropped.
std::string utf8_without_last(const std::string& text) {
  if (text.empty()) return text;
  size_t start = text.size() - 1;
  while (start > 0 && continuation_byte(text[start]) && text.size() - start < 4) --start;
  const auto lead = static_cast<unsigned char>(text[start]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length != text.size() - start) start = text.size() - 1;
  return text.substr(0, start);
}

namespace {

// Headless estimate: every character 0.58 em wide, lines 1.2 em tall.
class EstimateMetrics : public FontMetrics {
public:
  // Ten characters at size 20 with spacing 1 give 10 * (11.6 + 1) = 126. Bold makes no difference
  // here.
  double line_width(const std::string& utf8, double size, bool, double letter_spacing) const override {
    return static_cast<double>(utf8_length(utf8)) * (0.58 * size + letter_spacing);
  }
  double line_height(double size) const override { return 1.2 * size; }
};

// A static inside a function is created on first use, so it works whatever order other files'
// globals start in.
std::shared_ptr<FontMetrics>& installed_metrics() {
  static std::shared_ptr<FontMetrics> metrics;
  return metrics;
}

}  // namespace

// The reference belongs to whatever is installed now; do not keep it across install_font_metrics,
// which may release that object.
const FontMetrics& font_metrics() {
  static const EstimateMetrics estimate;
  if (const auto& m = installed_metrics()) return *m;
  return estimate;
}

// Passing null brings the estimate back. Fields notice the change by themselves, since the
// metrics' address is part of their layout key.
void install_font_metrics(std::shared_ptr<FontMetrics> metrics) { installed_metrics() = std::move(metrics); }

std::string html_escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte cannot split a character, as these five signs are ASCII and never occur
  // inside a longer UTF-8 sequence.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void TextField::text(const std::string& value) {
  // The same plain text again (a countdown's caption each second) keeps its form and lines.
  if (is_html_ || value != text_) {
    text_ = value;
    // Its HTML form, so that reading htmlText back shows the same text.
    html_.clear();
    // Plain "a<b", a line break and "c" become "a&lt;b<br>c".
    for (const TextRun& r : plain_runs(value, format.color, format.bold))
      html_ += r.text == "\n" ? "<br>" : html_escape(r.text);
    is_html_ = false;
    dirty_ = true;
  }
  // Runs even for unchanged text, because the format or the flags may have been set directly since
  // the last call.
  apply_autosize();
}

void TextField::htmlText(const std::string& value) {
  html_ = value;
  // The plain form is derived from the parsed runs, while html_ keeps the markup as given for
  // layout() to parse again.
  text_ = runs_text(parse_html_runs(value, format.color, format.bold));
  is_html_ = true;
  dirty_ = true;
  apply_autosize();
}

void TextField::setTextFormat(const TextFormat& f) {
  format = f;
  dirty_ = true;
  apply_autosize();
}

void TextField::apply_autosize() {
  // When lines wrap, the width is an input to the layout, so it must not be set from the result.
  if (!autoSizeWidth || (wordWrap && multiline)) return;
  double old = fieldWidth, now = textWidth();
  if (now == old) return;
  double shift = 0;  // in own coordinates, for the anchor to stay put
  // Going from 100 to 60 wide, a centred field moves by 20 and a right-aligned one by 40.
  if (format.align == TextFormat::Align::Center) shift = (old - now) / 2;
  if (format.align == TextFormat::Align::Right) shift = old - now;
  Matrix m = local_matrix();
  // The shift runs along the field's own x axis, so the matrix takes it into the parent's
  // coordinates: at scaleX 2 without rotation, 20 becomes 40.
  x += m.a * shift;
  y += m.b * shift;
  fieldWidth = now;
}

TextField::LayoutKey TextField::layout_key() const {
  bool wrap = wordWrap && multiline;
  // The width counts only when lines wrap; otherwise 0 stands in, so that resizing the field does
  // not cost a new layout. The text is not in the key: its setters mark the layout dirty instead.
  return {format.size,    format.letterSpacing, format.leading, wrap ? fieldWidth : 0,
          format.color,   format.bold,          multiline,      wordWrap,
          &font_metrics()};
}

const std::vector<TextLine>& TextField::lines() const {
  // Format and flags can be changed without a setter, so the key is compared on each call.
  if (dirty_ || !(layout_key() == laid_)) layout();
  return lines_;
}

double TextField::textWidth() const {
  double w = 0;
  for (const TextLine& l : lines()) w = std::max(w, l.width);
  return w;
}

double TextField::textHeight() const {
  size_t n = lines().size();
  if (n == 0) return 0;
  // Leading goes between lines only: three lines of 12 with leading 2 make 36 + 4 = 40.
  return static_cast<double>(n) * font_metrics().line_height(format.size) + static_cast<double>(n - 1) * format.leading;
}

Point TextField::line_origin(int index) const {
  const auto& ls = lines();
  if (index < 0 || index >= static_cast<int>(ls.size())) return {};
  double x0 = 0;
  // Negative when the line is wider than the field, so it sticks out equally on both sides.
  if (format.align == TextFormat::Align::Center) x0 = (fieldWidth - ls[index].width) / 2;
  if (format.align == TextFormat::Align::Right) x0 = fieldWidth - ls[index].width;
  double step = font_metrics().line_height(format.size) + format.leading;
  return {x0, index * step};
}

namespace {

// The lines as laid out, before fitting: from the leftmost line start to the rightmost end.
Rect lines_rect(const TextField& t) {
  const auto& ls = t.lines();
  if (ls.empty()) return {};
  double left = std::numeric_limits<double>::infinity(), right = -left;
  for (int i = 0; i < static_cast<int>(ls.size()); ++i) {
    double x0 = t.line_origin(i).x;
    left = std::min(left, x0);
    right = std::max(right, x0 + ls[i].width);
  }
  // Strongly negative letter spacing can make a line's width negative; the rectangle's width stops
  // at 0.
  if (right < left) right = left;
  return {left, 0, right - left, t.textHeight()};
}

bool usable_box(const TextField& t) {
  return t.fit_to_box && t.fieldWidth > 0 && t.fieldHeight > 0 && std::isfinite(t.fieldWidth) &&
         std::isfinite(t.fieldHeight);
}

}  // namespace

double TextField::fit_scale() const {
  if (!usable_box(*this)) return 1;
  Rect r = lines_rect(*this);
  double k = 1;
  // Alignment keeps the lines inside the box on one side at most: measure from the anchor.
  if (r.width > fieldWidth) k = std::min(k, fieldWidth / r.width);
  if (r.height > fieldHeight) k = std::min(k, fieldHeight / r.height);
  // The floor beats the fit: text of 125 by 40 in a box of 100 by 30 asks for 0.75, but a floor of
  // 0.8 gives 0.8. A floor that is not finite counts as 1, which means no shrinking.
  double floor = std::isfinite(fit_floor) ? std::clamp(fit_floor, 0.05, 1.0) : 1.0;
  return std::max(k, floor);
}

Matrix TextField::fit_matrix() const {
  double k = fit_scale();
  if (k >= 1) return {};
  // Shrinks towards the aligned edge (or the centre) and the middle of the line block; a
  // block taller than the box is centred in it.
  double ax = format.align == TextFormat::Align::Left     ? 0
              : format.align == TextFormat::Align::Center ? fieldWidth / 2
                                                          : fieldWidth;
  double h = textHeight();
  // Takes the block's middle to the middle of the space it may use. A block 40 high in a box of 30
  // at 0.75 fills 0 to 30; one 20 high, halved for its width, ends up from 5 to 15.
  double from_y = h / 2, to_y = std::min(h, fieldHeight) / 2;
  return {k, 0, 0, k, ax - k * ax, to_y - k * from_y};
}

Rect TextField::drawn_rect() const { return fit_matrix().apply(lines_rect(*this)); }

// True when the text still sticks out after fitting, as when the floor stopped the shrinking. The
// slack absorbs rounding.
bool TextField::fit_clips() const {
  if (!usable_box(*this)) return false;
  Rect r = drawn_rect();
  constexpr double slack = 0.01;
  return r.x < -slack || r.y < -slack || r.right() > fieldWidth + slack || r.bottom() > fieldHeight + slack;
}

std::string TextField::link_at(Point drawn) const {
  // The point is given as drawn, so the fit is undone before it is compared with the unscaled
  // lines.
  const Point local = fit_matrix().inverted().apply(drawn);
  const auto& ls = lines();
  double step = font_metrics().line_height(format.size) + format.leading;
  // Written as negated tests so that NaN is turned away too.
  if (!(step > 0) || !(local.y >= 0)) return {};
  double row = std::floor(local.y / step);
  // Compared as a double before the cast, since a huge row would not fit an int.
  if (row >= static_cast<double>(ls.size())) return {};
  int index = static_cast<int>(row);
  double at = line_origin(index).x;
  for (const TextRun& r : ls[index].runs) {
    double w = font_metrics().line_width(r.text, format.size, r.bold, format.letterSpacing);
    if (local.x >= at && local.x < at + w) return r.href;
    at += w;
  }
  return {};
}

namespace {

// A piece of a run: a stretch of spaces or of other characters, in one style.
struct Piece {
  std::string text;
  const TextRun* style;
  bool space;
  double width;
};

struct LineMaker {
  const FontMetrics& fm;
  double size, spacing;
  std::vector<TextLine>& out;
  std::vector<Piece> line;

  double measure(const std::string& t, const TextRun& style) const {
    return fm.line_width(t, size, style.bold, spacing);
  }
  void add(const Piece& p) { line.push_back(p); }
  double width() const {
    double w = 0;
    for (const Piece& p : line) w += p.width;
    return w;
  }
  // Neighbouring pieces of one style are joined and measured as a whole, so a line's width is that
  // of its final runs, not a sum of pieces. With no pieces it still adds a line, of width 0, which
  // is how blank lines come about.
  void emit() {
    TextLine l;
    for (const Piece& p : line) {
      const TextRun& s = *p.style;
      if (!l.runs.empty() && l.runs.back().color == s.color && l.runs.back().bold == s.bold &&
          l.runs.back().href == s.href)
        l.runs.back().text += p.text;
      else
        l.runs.push_back({p.text, s.color, s.bold, s.href});
    }
    for (const TextRun& r : l.runs) l.width += measure(r.text, r);
    out.push_back(std::move(l));
    line.clear();
  }
};

// Splits runs into alternating space and non-space pieces.
std::vector<Piece> pieces_of(const std::vector<const TextRun*>& para, const LineMaker& lm) {
  // A change of run ends a piece as well, so a word that turns bold halfway gives two non-space
  // pieces in a row.
  std::vector<Piece> out;
  for (const TextRun* r : para) {
    size_t i = 0;
    while (i < r->text.size()) {
      bool space = r->text[i] == ' ';
      size_t j = i;
      while (j < r->text.size() && (r->text[j] == ' ') == space) ++j;
      std::string t = r->text.substr(i, j - i);
      out.push_back({t, r, space, lm.measure(t, *r)});
      i = j;
    }
  }
  return out;
}

// Greedy word wrap at `limit`; a word wider than a whole line breaks between characters.
void wrap_paragraph(const std::vector<const TextRun*>& para, double limit, LineMaker& lm) {
  std::vector<Piece> pieces = pieces_of(para, lm);
  std::vector<Piece> gap;
  size_t i = 0;
  while (i < pieces.size()) {
    if (pieces[i].space) {
      gap.push_back(pieces[i++]);
      continue;
    }
    std::vector<Piece> word;
    double word_w = 0, gap_w = 0;
    // Gathers all pieces up to the next space, so a change of style inside a word is no place to
    // break.
    while (i < pieces.size() && !pieces[i].space) {
      word_w += pieces[i].width;
      word.push_back(pieces[i++]);
    }
    for (const Piece& g : gap) gap_w += g.width;
    double line_w = lm.width();
    // With a limit of 100, a line of 60, a gap of 5 and a word of 40 make 105, so the word starts
    // a new line. An empty line is not emitted, so spaces at the start of the paragraph stay.
    if (!lm.line.empty() && line_w + gap_w + word_w > limit) {
      lm.emit();
      gap.clear();  // the break swallows the spaces
      gap_w = 0;
      line_w = 0;
    }
    for (const Piece& g : gap) lm.add(g);
    gap.clear();
    if (line_w + gap_w + word_w <= limit) {
      for (const Piece& p : word) lm.add(p);
      continue;
    }
    // Too wide for any line: character by character.
    for (const Piece& p : word) {
      size_t k = 0;
      while (k < p.text.size()) {
        size_t e = k + 1;
        while (e < p.text.size() && (static_cast<unsigned char>(p.text[e]) & 0xC0) == 0x80) ++e;
        std::string ch = p.text.substr(k, e - k);
        double w = lm.measure(ch, *p.style);
        // An empty line takes its character even when that is wider than the limit, so each line
        // gets at least one and the loop moves on.
        if (!lm.line.empty() && lm.width() + w > limit) lm.emit();
        lm.add({ch, p.style, false, w});
        k = e;
      }
    }
  }
  // Trailing spaces stay on the last line, and an empty paragraph still gives one line.
  for (const Piece& g : gap) lm.add(g);
  lm.emit();
}

}  // namespace

void TextField::layout() const {
  runs_ = is_html_ ? parse_html_runs(html_, format.color, format.bold) : plain_runs(text_, format.color, format.bold);
  lines_.clear();
  // Key and flag are recorded before the early return, so an empty text counts as laid out and is
  // not parsed again on each call.
  laid_ = layout_key();
  dirty_ = false;
  ++version_;
  if (runs_.empty()) return;
  LineMaker lm{font_metrics(), format.size, format.letterSpacing, lines_, {}};
  bool wrap = wordWrap && multiline && fieldWidth > 0;
  std::vector<const TextRun*> para;
  auto finish = [&] {
    if (wrap) {
      wrap_paragraph(para, fieldWidth, lm);
    } else {
      // The width of 0 is harmless here: only wrapping reads piece widths, and emit() measures the
      // joined runs itself.
      for (const TextRun* r : para) lm.add({r->text, r, false, 0});
      lm.emit();
    }
    para.clear();
  };
  for (const TextRun& r : runs_) {
    if (r.text == "\n")
      finish();
    else
      para.push_back(&r);
  }
  // The last paragraph has no line break to end it. Runs of "a" and a line break therefore give
  // two lines, the second blank.
  finish();
}

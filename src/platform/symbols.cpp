#include "platform/symbols.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/text.h"
#include "platform/text_html.h"

namespace {

using nlohmann::json;

// Deepest nesting of symbols inside symbols; deeper means a cycle in the catalogue.
constexpr int max_depth = 16;

double num(const json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

bool flag(const json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string str(const json& j, const char* key, const std::string& fallback = {}) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

uint32_t color(const json& j, const char* key, uint32_t fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (it->is_number_unsigned() || it->is_number_integer()) return static_cast<uint32_t>(it->get<int64_t>() & 0xFFFFFF);
  uint32_t out = fallback;
  if (it->is_string() && parse_html_color(it->get<std::string>(), out)) return out;
  return fallback;
}

// The properties every child accepts.
void apply_common(DisplayObject& o, const json& spec, bool alpha_is_object) {
  o.name = str(spec, "name");
  o.x = num(spec, "x", 0);
  o.y = num(spec, "y", 0);
  double scale = num(spec, "scale", 1);
  o.scaleX = num(spec, "scaleX", scale);
  o.scaleY = num(spec, "scaleY", scale);
  if (alpha_is_object) o.alpha = num(spec, "alpha", 1);
  o.visible = flag(spec, "visible", true);
  o.rotation = num(spec, "rotation", 0);
  o.mouseEnabled = flag(spec, "mouseEnabled", true);
  if (auto* sprite = dynamic_cast<Sprite*>(&o)) {
    sprite->mouseChildren = flag(spec, "mouseChildren", true);
    sprite->buttonMode = flag(spec, "buttonMode", false);
  }
}

std::shared_ptr<Bitmap> picture(const std::string& art, double x, double y, double w, double h) {
  auto b = std::make_shared<Bitmap>();
  b->art = art;
  b->x = x;
  b->y = y;
  b->art_width = w;
  b->art_height = h;
  return b;
}

std::shared_ptr<TextField> text_child(const json& spec) {
  auto t = std::make_shared<TextField>();
  apply_common(*t, spec, true);
  t->fieldWidth = num(spec, "width", 100);
  t->fieldHeight = num(spec, "height", 30);
  TextFormat f;
  f.size = num(spec, "size", f.size);
  f.color = color(spec, "color", f.color);
  f.bold = flag(spec, "bold", f.bold);
  f.letterSpacing = num(spec, "letterSpacing", 0);
  f.leading = num(spec, "leading", 0);
  std::string align = str(spec, "align", "left");
  f.align = align == "center"  ? TextFormat::Align::Center
            : align == "right" ? TextFormat::Align::Right
                               : TextFormat::Align::Left;
  t->format = f;
  t->multiline = flag(spec, "multiline", false);
  t->wordWrap = flag(spec, "wordWrap", t->multiline);
  t->autoSizeWidth = flag(spec, "autoSize", false);
  t->fit_to_box = flag(spec, "fit", t->fit_to_box);
  t->fit_floor = num(spec, "fitFloor", t->fit_floor);
  if (auto glow = spec.find("glow"); glow != spec.end() && glow->is_object()) {
    Filter g;
    g.kind = Filter::Kind::Glow;
    g.color = color(*glow, "color", 0x000000);
    g.alpha = num(*glow, "alpha", 1);
    g.blur = num(*glow, "blur", g.blur);
    g.strength = num(*glow, "strength", g.strength);
    t->filters.push_back(g);
  }
  if (spec.contains("htmlText"))
    t->htmlText(str(spec, "htmlText"));
  else
    t->text(str(spec, "text"));
  return t;
}

// A rectangle or circle; "alpha" is the fill's. Without a fill or a line it is an invisible
// hit area (a fill of alpha 0, which still takes taps).
std::shared_ptr<Shape> shape_child(const json& spec, bool circle) {
  auto s = std::make_shared<Shape>();
  apply_common(*s, spec, false);
  Graphics& g = s->graphics;
  auto line = spec.find("line");
  bool has_line = line != spec.end() && line->is_object();
  if (has_line) g.lineStyle(num(*line, "width", 1), color(*line, "color", 0), num(*line, "alpha", 1));
  if (spec.contains("fill"))
    g.beginFill(color(spec, "fill", 0), num(spec, "alpha", 1));
  else if (!has_line)
    g.beginFill(0, 0);
  double radius = num(spec, "radius", 0);
  if (circle)
    g.drawCircle(0, 0, radius);
  else if (radius > 0)
    g.drawRoundRect(0, 0, num(spec, "width", 0), num(spec, "height", 0), 2 * radius);
  else
    g.drawRect(0, 0, num(spec, "width", 0), num(spec, "height", 0));
  g.endFill();
  return s;
}

void fill_placeholder(MovieClip& clip, const std::string& name) {
  auto box = std::make_shared<Shape>();
  box->graphics.beginFill(0x8B008B, 1);
  box->graphics.drawRoundRect(0, 0, 100, 40, 12);
  box->graphics.endFill();
  clip.addChild(box);
  auto label = std::make_shared<TextField>();
  label->fieldWidth = 100;
  label->fieldHeight = 16;
  label->format.size = 12;
  label->format.color = 0xFFFFFF;
  label->format.align = TextFormat::Align::Center;
  label->text(name);
  label->y = 12;
  label->mouseEnabled = false;
  clip.addChild(label);
}

std::shared_ptr<MovieClip> placeholder(const std::string& name) {
  auto clip = std::make_shared<MovieClip>();
  fill_placeholder(*clip, name);
  return clip;
}

}  // namespace

bool Symbols::load(const std::string& asset_dir) {
  asset_dir_ = asset_dir;
  catalogue_ = json::object();
  std::ifstream in(asset_dir + "/symbols.json", std::ios::binary);
  if (!in) {
    std::cerr << "symbols: no catalogue in " << asset_dir << "\n";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  json doc = json::parse(buffer.str(), nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
    std::cerr << "symbols: damaged catalogue in " << asset_dir << "\n";
    return false;
  }
  catalogue_ = std::move(doc["symbols"]);
  return true;
}

bool Symbols::has(const std::string& name) const {
  auto it = catalogue_.find(name);
  return it != catalogue_.end() && it->is_object();
}

std::shared_ptr<MovieClip> Symbols::create(const std::string& name) {
  auto clip = std::make_shared<MovieClip>();
  build_into(*clip, name);
  return clip;
}

bool Symbols::build_into(MovieClip& clip, const std::string& name) {
  if (!has(name)) {
    if (warned_.insert(name).second) std::cerr << "symbols: unknown symbol \"" << name << "\"\n";
    fill_placeholder(clip, name);
    return false;
  }
  std::vector<std::string> outer = std::move(building_);  // safe if ever called while building
  building_.assign(1, name);
  fill(clip, catalogue_[name], 0);
  building_ = std::move(outer);
  return true;
}

void Symbols::fill(MovieClip& clip, const json& spec, int depth) {
  double w = num(spec, "width", 0), h = num(spec, "height", 0);
  double rx = 0, ry = 0;
  if (auto reg = spec.find("reg");
      reg != spec.end() && reg->is_array() && reg->size() >= 2 && (*reg)[0].is_number() && (*reg)[1].is_number()) {
    rx = (*reg)[0].get<double>();
    ry = (*reg)[1].get<double>();
  }
  if (std::string art = str(spec, "art"); !art.empty()) clip.addChild(picture(art, -rx, -ry, w, h));
  if (auto kids = spec.find("children"); kids != spec.end() && kids->is_array())
    for (const json& k : *kids)
      if (DisplayPtr c = build_child(k, depth)) clip.addChild(c);
  if (auto frames = spec.find("frames"); frames != spec.end() && frames->is_array() && !frames->empty()) {
    std::vector<DisplayPtr> layers;
    for (const json& f : *frames) {
      auto layer = std::make_shared<Sprite>();
      if (f.is_object()) {
        if (std::string art = str(f, "art"); !art.empty()) layer->addChild(picture(art, -rx, -ry, w, h));
        if (auto kids = f.find("children"); kids != f.end() && kids->is_array())
          for (const json& k : *kids)
            if (DisplayPtr c = build_child(k, depth)) layer->addChild(c);
      }
      layers.push_back(layer);
    }
    clip.set_frames(std::move(layers));
  }
  clip.frameRate = num(spec, "fps", 30);
  if (flag(spec, "playing", false)) clip.play();
}

DisplayPtr Symbols::build_child(const json& spec, int depth) {
  if (!spec.is_object()) return nullptr;
  if (std::string symbol = str(spec, "symbol"); !symbol.empty()) {
    std::shared_ptr<MovieClip> clip;
    bool cycle = std::find(building_.begin(), building_.end(), symbol) != building_.end();
    if (cycle || depth + 1 >= max_depth) {
      if (warned_.insert(symbol).second)
        std::cerr << "symbols: \"" << symbol << "\" contains itself or nests too deep\n";
      clip = placeholder(symbol);
    } else if (!has(symbol)) {
      clip = placeholder(symbol);
      if (warned_.insert(symbol).second) std::cerr << "symbols: unknown symbol \"" << symbol << "\"\n";
    } else {
      clip = std::make_shared<MovieClip>();
      building_.push_back(symbol);
      fill(*clip, catalogue_[symbol], depth + 1);
      building_.pop_back();
    }
    apply_common(*clip, spec, true);
    if (spec.contains("frame")) clip->gotoAndStop(static_cast<int>(num(spec, "frame", 1)));
    return clip;
  }
  std::string type = str(spec, "type", "sprite");
  if (type == "text") return text_child(spec);
  if (type == "rect" || type == "circle") return shape_child(spec, type == "circle");
  if (type == "picture") {
    auto b = picture(str(spec, "art"), 0, 0, num(spec, "width", 0), num(spec, "height", 0));
    apply_common(*b, spec, true);
    return b;
  }
  // "sprite", and anything unknown, is a grouping container so that its name still exists.
  auto group = std::make_shared<Sprite>();
  apply_common(*group, spec, true);
  if (depth + 1 < max_depth) {
    if (auto kids = spec.find("children"); kids != spec.end() && kids->is_array())
      for (const json& k : *kids)
        if (DisplayPtr c = build_child(k, depth + 1)) group->addChild(c);
  }
  return group;
}

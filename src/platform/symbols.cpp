/*
 * Turns prepared catalogue entries into fresh display trees. load() fills entries_; build_into()
 * then looks a name up and passes its entry to fill(), which adds art, children and frames,
 * calling build_node() for the children. For a reference to another symbol, build_node() calls
 * fill() again, one level deeper. building_ holds the chain of entries under construction and,
 * together with the depth, ends cycles. What cannot be built becomes a labelled placeholder, so
 * callers get a clip in either case. Before a successful load() every name is unknown.
 */
#include "platform/symbols.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/symbol_depth.h"
#include "platform/text.h"

namespace {

// The properties every child accepts.
void apply_common(DisplayObject& o, const SymbolNode& n) {
  o.name = n.name;
  o.x = n.x;
  o.y = n.y;
  o.scaleX = n.scaleX;
  o.scaleY = n.scaleY;
  o.alpha = n.alpha;
  o.visible = n.visible;
  o.rotation = n.rotation;
  o.mouseEnabled = n.mouseEnabled;
}

void apply_sprite(Sprite& s, const SymbolNode& n) {
  apply_common(s, n);
  s.mouseChildren = n.mouseChildren;
  s.buttonMode = n.buttonMode;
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

std::shared_ptr<TextField> text_child(const SymbolNode& n) {
  auto t = std::make_shared<TextField>();
  apply_common(*t, n);
  t->fieldWidth = n.width;
  t->fieldHeight = n.height;
  t->format = n.format;
  t->multiline = n.multiline;
  t->wordWrap = n.wordWrap;
  t->autoSizeWidth = n.autoSize;
  t->fit_to_box = n.fit;
  t->fit_floor = n.fit_floor;
  if (n.glow) t->filters.push_back(*n.glow);
  // The text goes in last. With autosize on, setting it measures with the format and flags above
  // and may shift x and y to hold the anchor; a later apply_common would overwrite that shift.
  if (n.html)
    t->htmlText(n.text);
  else
    t->text(n.text);
  return t;
}

// A rectangle or circle. Without a fill or a line it is an invisible hit area (a fill of
// alpha 0, which still takes taps).
std::shared_ptr<Shape> shape_child(const SymbolNode& n) {
  auto s = std::make_shared<Shape>();
  apply_common(*s, n);
  Graphics& g = s->graphics;
  if (n.has_line) g.lineStyle(n.line_width, n.line_color, n.line_alpha);
  if (n.has_fill)
    g.beginFill(n.fill_color, n.fill_alpha);
  else if (!n.has_line)
    g.beginFill(0, 0);
  // A circle is centred on the shape's origin, while a rectangle has its top left corner there.
  if (n.kind == SymbolNode::Kind::Circle)
    g.drawCircle(0, 0, n.radius);
  else if (n.radius > 0)
    g.drawRoundRect(0, 0, n.width, n.height, 2 * n.radius);
  else
    g.drawRect(0, 0, n.width, n.height);
  g.endFill();
  return s;
}

// The label's 16 units start at y 12 in a box 40 high, which leaves 12 above and 12 below.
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
  entries_.clear();
  // Cached bounds were measured from the old entries, so they go with them. warned_ stays: a name
  // reported before is not reported again after a reload.
  bounds_.clear();
  std::ifstream in(asset_dir + "/symbols.json", std::ios::binary);
  if (!in) {
    std::cerr << "symbols: no catalogue in " << asset_dir << "\n";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The arguments mean no callback, no exceptions and comments allowed. A syntax error therefore
  // shows up as a discarded value, which the next line tests first.
  nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
    std::cerr << "symbols: damaged catalogue in " << asset_dir << "\n";
    return false;
  }
  entries_ = prepare_symbols(doc["symbols"]);
  return true;
}

bool Symbols::has(const std::string& name) const { return entries_.count(name) != 0; }

std::shared_ptr<MovieClip> Symbols::create(const std::string& name) {
  auto clip = std::make_shared<MovieClip>();
  build_into(*clip, name);
  return clip;
}

int Symbols::frame_count(const std::string& name) {
  auto it = entries_.find(name);
  // A symbol without frames counts as one frame.
  if (it != entries_.end()) return std::max<int>(1, static_cast<int>(it->second.frames.size()));
  warn(name, ("unknown symbol \"" + name + "\"").c_str());
  return 1;
}

// Measured once on an instance that no shared_ptr owns, so that it never starts ticking.
Rect Symbols::bounds_of(const std::string& name) {
  auto it = bounds_.find(name);
  if (it != bounds_.end()) return it->second;
  MovieClip probe;
  build_into(probe, name);
  // The placeholder's bounds are stored for an unknown name as well, and kept until the next
  // load().
  return bounds_[name] = probe.local_bounds();
}

// Names are remembered whatever the reason, so one already reported as unknown is not reported
// later for its nesting.
void Symbols::warn(const std::string& name, const char* what) {
  if (warned_.insert(name).second) std::cerr << "symbols: " << what << "\n";
}

bool Symbols::build_into(MovieClip& clip, const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    warn(name, ("unknown symbol \"" + name + "\"").c_str());
    fill_placeholder(clip, name);
    return false;
  }
  // The outer chain is set aside so that this build starts with a chain of its own, and is put
  // back afterwards.
  std::vector<const SymbolEntry*> outer = std::move(building_);  // safe if ever called while building
  // The symbol itself heads the chain, so a direct reference to itself is already caught as a
  // cycle.
  building_.assign(1, &it->second);
  fill(clip, it->second, 0);
  building_ = std::move(outer);
  return true;
}

void Symbols::fill(MovieClip& clip, const SymbolEntry& e, int depth) {
  // Shifted back by the registration point, which then falls on the clip's origin: a point of (20,
  // 10) puts the picture's corner at (-20, -10).
  if (!e.art.empty()) clip.addChild(picture(e.art, -e.reg_x, -e.reg_y, e.width, e.height));
  for (const SymbolNode& k : e.children) clip.addChild(build_node(k, depth));
  if (!e.frames.empty()) {
    std::vector<DisplayPtr> layers;
    layers.reserve(e.frames.size());
    for (const SymbolEntry::Frame& f : e.frames) {
      // Each frame gets a layer, even one without content, so that frame numbers match the
      // catalogue.
      auto layer = std::make_shared<Sprite>();
      if (!f.art.empty()) layer->addChild(picture(f.art, -e.reg_x, -e.reg_y, e.width, e.height));
      for (const SymbolNode& k : f.children) layer->addChild(build_node(k, depth));
      layers.push_back(std::move(layer));
    }
    clip.set_frames(std::move(layers));
  }
  clip.frameRate = e.fps;
  // Comes after set_frames, so that playing starts with the frames in place.
  if (e.playing) clip.play();
}

DisplayPtr Symbols::build_node(const SymbolNode& n, int depth) {
  switch (n.kind) {
    case SymbolNode::Kind::Symbol: {
      std::shared_ptr<MovieClip> clip;
      // Entries are compared by address. If A holds B and B holds A, the chain is A, B when the
      // inner A turns up, and it is refused. The same symbol twice side by side is no cycle,
      // because the first is popped before the second is reached.
      bool cycle = n.entry && std::find(building_.begin(), building_.end(), n.entry) != building_.end();
      if (cycle || depth + 1 >= max_symbol_depth) {
        warn(n.symbol, ("\"" + n.symbol + "\" contains itself or nests too deep").c_str());
        clip = placeholder(n.symbol);
      } else if (!n.entry) {
        clip = placeholder(n.symbol);
        warn(n.symbol, ("unknown symbol \"" + n.symbol + "\"").c_str());
      } else {
        clip = std::make_shared<MovieClip>();
        building_.push_back(n.entry);
        fill(*clip, *n.entry, depth + 1);
        building_.pop_back();
      }
      // Placeholders get the reference's name and position too, so code that looks the child up by
      // name still finds it.
      apply_sprite(*clip, n);
      // Has to follow fill(), which adds the frames and may have started the clip playing.
      if (n.frame) clip->gotoAndStop(*n.frame);
      return clip;
    }
    case SymbolNode::Kind::Text:
      return text_child(n);
    case SymbolNode::Kind::Rect:
    case SymbolNode::Kind::Circle:
      return shape_child(n);
    case SymbolNode::Kind::Picture: {
      auto b = picture(n.art, 0, 0, n.width, n.height);
      apply_common(*b, n);
      return b;
    }
    case SymbolNode::Kind::Group:
      break;
  }
  // A grouping container, so that its name still exists.
  auto group = std::make_shared<Sprite>();
  apply_sprite(*group, n);
  // Depth here runs on through references, while the reader counts from the top of each symbol, so
  // a group that was read with children can still come out empty.
  if (depth + 1 < max_symbol_depth)
    for (const SymbolNode& k : n.children) group->addChild(build_node(k, depth + 1));
  return group;
}

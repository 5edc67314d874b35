// Reading the catalogue's JSON into prepared entries, once, at load.
#include "platform/symbol_entry.h"

#include <nlohmann/json.hpp>

#include "platform/display.h"
#include "platform/symbol_depth.h"
#include "platform/text_html.h"

namespace {

using nlohmann::json;

// A missing key and a value of the wrong type both give the fallback, so a quoted "12" is not read
// as a number.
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

// Integers are cut to their low 24 bits, so 0xFF112233 becomes 0x112233. Strings go through
// parse_html_color, and a string it rejects gives the fallback, as does a fraction such as 1.5.
uint32_t color(const json& j, const char* key, uint32_t fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (it->is_number_unsigned() || it->is_number_integer()) return static_cast<uint32_t>(it->get<int64_t>() & 0xFFFFFF);
  uint32_t out = fallback;
  if (it->is_string() && parse_html_color(it->get<std::string>(), out)) return out;
  return fallback;
}

// The properties every child accepts; a shape's "alpha" is its fill's, not the object's.
void read_common(SymbolNode& n, const json& spec) {
  n.name = str(spec, "name");
  n.x = num(spec, "x", 0);
  n.y = num(spec, "y", 0);
  // "scale" is only the default for both axes: scale 2 with scaleY 3 gives 2 across and 3 down.
  double scale = num(spec, "scale", 1);
  n.scaleX = num(spec, "scaleX", scale);
  n.scaleY = num(spec, "scaleY", scale);
  // The kind must already be set when this runs. Rect and Circle keep an object alpha of 1 because
  // read_shape stores the same key in fill_alpha; taking it here as well would count it twice.
  if (n.kind != SymbolNode::Kind::Rect && n.kind != SymbolNode::Kind::Circle) n.alpha = num(spec, "alpha", 1);
  n.visible = flag(spec, "visible", true);
  n.rotation = num(spec, "rotation", 0);
  n.mouseEnabled = flag(spec, "mouseEnabled", true);
  n.mouseChildren = flag(spec, "mouseChildren", true);
  n.buttonMode = flag(spec, "buttonMode", false);
}

void read_text(SymbolNode& n, const json& spec) {
  n.width = num(spec, "width", 100);
  n.height = num(spec, "height", 30);
  TextFormat& f = n.format;
  f.size = num(spec, "size", f.size);
  f.color = color(spec, "color", f.color);
  f.bold = flag(spec, "bold", f.bold);
  f.letterSpacing = num(spec, "letterSpacing", 0);
  f.leading = num(spec, "leading", 0);
  // Anything other than "center" and "right", a misspelt word included, aligns left.
  std::string align = str(spec, "align", "left");
  f.align = align == "center"  ? TextFormat::Align::Center
            : align == "right" ? TextFormat::Align::Right
                               : TextFormat::Align::Left;
  n.multiline = flag(spec, "multiline", false);
  // Takes multiline as its default, so it has to be read after it: a multiline text wraps unless
  // the spec says otherwise.
  n.wordWrap = flag(spec, "wordWrap", n.multiline);
  n.autoSize = flag(spec, "autoSize", false);
  const TextField plain;  // the field's own defaults for fitting
  n.fit = flag(spec, "fit", plain.fit_to_box);
  n.fit_floor = num(spec, "fitFloor", plain.fit_floor);
  if (auto glow = spec.find("glow"); glow != spec.end() && glow->is_object()) {
    Filter g;
    g.kind = Filter::Kind::Glow;
    g.color = color(*glow, "color", 0x000000);
    g.alpha = num(*glow, "alpha", 1);
    g.blur = num(*glow, "blur", g.blur);
    g.strength = num(*glow, "strength", g.strength);
    n.glow = g;
  }
  // The presence of the key decides, not its value. An "htmlText" that is not a string gives an
  // empty text, even when "text" is there too.
  n.html = spec.contains("htmlText");
  n.text = str(spec, n.html ? "htmlText" : "text");
}

void read_shape(SymbolNode& n, const json& spec) {
  auto line = spec.find("line");
  n.has_line = line != spec.end() && line->is_object();
  if (n.has_line) {
    n.line_width = num(*line, "width", 1);
    n.line_color = color(*line, "color", 0);
    n.line_alpha = num(*line, "alpha", 1);
  }
  // Here too presence is enough: a fill whose colour cannot be read is drawn black, not dropped.
  n.has_fill = spec.contains("fill");
  if (n.has_fill) {
    n.fill_color = color(spec, "fill", 0);
    n.fill_alpha = num(spec, "alpha", 1);
  }
  n.radius = num(spec, "radius", 0);
  n.width = num(spec, "width", 0);
  n.height = num(spec, "height", 0);
}

std::vector<SymbolNode> read_children(const json& spec, int depth);

// `depth`: how deep in groups this child sits; children past the deepest built are left out.
SymbolNode read_node(const json& spec, int depth) {
  SymbolNode n;
  // A non-empty "symbol" wins over "type". The early return means that "children" written beside a
  // reference are not read; what it shows comes from the entry it names.
  if (std::string symbol = str(spec, "symbol"); !symbol.empty()) {
    n.kind = SymbolNode::Kind::Symbol;
    n.symbol = std::move(symbol);
    // Left unset when the key is absent, because building stops the clip on a frame whenever one
    // is set. A value that is not a number counts as 1, and a fraction is cut, 2.9 to 2.
    if (spec.contains("frame")) n.frame = static_cast<int>(num(spec, "frame", 1));
    read_common(n, spec);
    return n;
  }
  std::string type = str(spec, "type", "sprite");
  // Chosen before read_common, which tests the kind to decide where alpha goes.
  n.kind = type == "text"      ? SymbolNode::Kind::Text
           : type == "rect"    ? SymbolNode::Kind::Rect
           : type == "circle"  ? SymbolNode::Kind::Circle
           : type == "picture" ? SymbolNode::Kind::Picture
                               : SymbolNode::Kind::Group;  // "sprite", and anything unknown
  read_common(n, spec);
  switch (n.kind) {
    case SymbolNode::Kind::Text:
      read_text(n, spec);
      break;
    case SymbolNode::Kind::Rect:
    case SymbolNode::Kind::Circle:
      read_shape(n, spec);
      break;
    case SymbolNode::Kind::Picture:
      n.art = str(spec, "art");
      n.width = num(spec, "width", 0);
      n.height = num(spec, "height", 0);
      break;
    default:
      // A symbol's direct children sit at depth 0. With a limit of 16, groups at depths 0 to 14
      // read their children and a group at depth 15 stays empty, which bounds the recursion.
      if (depth + 1 < max_symbol_depth) n.children = read_children(spec, depth + 1);
      break;
  }
  return n;
}

std::vector<SymbolNode> read_children(const json& spec, int depth) {
  std::vector<SymbolNode> out;
  if (auto kids = spec.find("children"); kids != spec.end() && kids->is_array())
    for (const json& k : *kids)
      if (k.is_object()) out.push_back(read_node(k, depth));
  return out;
}

SymbolEntry read_entry(const json& spec) {
  SymbolEntry e;
  e.width = num(spec, "width", 0);
  e.height = num(spec, "height", 0);
  // The point is taken only when the first two elements are both numbers; otherwise both
  // coordinates stay 0, so it is never half read.
  if (auto reg = spec.find("reg");
      reg != spec.end() && reg->is_array() && reg->size() >= 2 && (*reg)[0].is_number() && (*reg)[1].is_number()) {
    e.reg_x = (*reg)[0].get<double>();
    e.reg_y = (*reg)[1].get<double>();
  }
  e.art = str(spec, "art");
  e.children = read_children(spec, 0);
  if (auto frames = spec.find("frames"); frames != spec.end() && frames->is_array())
    for (const json& f : *frames) {
      // Added before the type check, so that a malformed frame still takes its place as an empty
      // one. In a list of three with a bad second, the last is still frame 3.
      SymbolEntry::Frame& frame = e.frames.emplace_back();
      if (!f.is_object()) continue;
      frame.art = str(f, "art");
      frame.children = read_children(f, 0);
    }
  e.fps = num(spec, "fps", 30);
  e.playing = flag(spec, "playing", false);
  return e;
}

// Points each symbol reference at its entry, going down through groups. An unknown name leaves
// null, which building turns into a placeholder.
void resolve(std::vector<SymbolNode>& nodes, const std::unordered_map<std::string, SymbolEntry>& all) {
  for (SymbolNode& n : nodes) {
    if (n.kind == SymbolNode::Kind::Symbol) {
      auto it = all.find(n.symbol);
      n.entry = it == all.end() ? nullptr : &it->second;
    }
    resolve(n.children, all);
  }
}

}  // namespace

std::unordered_map<std::string, SymbolEntry> prepare_symbols(const json& symbols) {
  std::unordered_map<std::string, SymbolEntry> all;
  // Values that are not objects are skipped, so references to them end up unknown.
  for (auto it = symbols.begin(); it != symbols.end(); ++it)
    if (it->is_object()) all.emplace(it.key(), read_entry(*it));
  // Entries are never moved again once all are in (the map keeps its nodes in place).
  for (auto& [name, entry] : all) {
    // A second pass, since a symbol may refer to one that was read after it.
    resolve(entry.children, all);
    for (SymbolEntry::Frame& f : entry.frames) resolve(f.children, all);
  }
  // The references point into this map's own nodes. Moving the map keeps them valid, but a copy
  // would still point into the map it was copied from.
  return all;
}

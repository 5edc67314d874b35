#pragma once
// The prepared form of one catalogue symbol: what the JSON says, read once at load, so that
// building an instance walks plain values instead of JSON objects.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/text.h"

struct SymbolEntry;

// One child as the catalogue gives it.
struct SymbolNode {
  enum class Kind : uint8_t { Symbol, Text, Rect, Circle, Picture, Group };
  Kind kind = Kind::Group;
  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1, rotation = 0;
  bool visible = true, mouseEnabled = true, mouseChildren = true, buttonMode = false;

  // Symbol: the name it refers to, the entry it names (null when unknown), the frame it stops on.
  std::string symbol;
  const SymbolEntry* entry = nullptr;
  std::optional<int> frame;

  // Picture: its art and size; Rect and Circle use the size too.
  std::string art;
  double width = 0, height = 0;

  // Rect and Circle: the line, the fill (none given and no line: an invisible hit area).
  double radius = 0;
  bool has_line = false, has_fill = false;
  double line_width = 1, line_alpha = 1, fill_alpha = 1;
  uint32_t line_color = 0, fill_color = 0;

  // Text.
  TextFormat format;
  bool multiline = false, wordWrap = false, autoSize = false, html = false;
  bool fit = true;  // shrinks to fit its box, down to fit_floor of its size (read at load)
  double fit_floor = 1;
  std::optional<Filter> glow;
  std::string text;

  // Group: its children (none past the deepest nesting built).
  std::vector<SymbolNode> children;
};

struct SymbolEntry {
  double width = 0, height = 0;
  double reg_x = 0, reg_y = 0;
  std::string art;
  std::vector<SymbolNode> children;
  struct Frame {
    std::string art;
    std::vector<SymbolNode> children;
  };
  std::vector<Frame> frames;
  double fps = 30;
  bool playing = false;
};

// Reads the catalogue's "symbols" object into prepared entries, each symbol reference resolved
// to its entry. Wrongly typed fields take their defaults, as building from the JSON did.
std::unordered_map<std::string, SymbolEntry> prepare_symbols(const nlohmann::json& symbols);

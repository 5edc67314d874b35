#pragma once
// The symbol catalogue (assets/symbols.json): for each symbol name its class, size,
// registration point, frames and named children. The catalogue is read once into a prepared
// form (types, names, transforms, frames and pictures resolved), and create() builds a fresh
// display tree from that without touching the JSON; an unknown name gives a labelled
// placeholder and one warning.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display.h"
#include "platform/symbol_entry.h"

class Symbols {
public:
  // Loads the catalogue; false (and an empty catalogue) when missing or damaged.
  bool load(const std::string& asset_dir);
  bool has(const std::string& name) const;
  // A new instance; always a MovieClip at the top (frames of one when the symbol has none).
  std::shared_ptr<MovieClip> create(const std::string& name);
  // Builds the symbol's art, children and frames into an existing clip (a screen class built
  // from the catalogue); an unknown name fills it with the placeholder and returns false.
  bool build_into(MovieClip& clip, const std::string& name);
  // What a new instance of the symbol would report, without building one to ask: its number
  // of frames (1 for an unknown name, which warns as create() does) and its content bounds.
  int frame_count(const std::string& name);
  Rect bounds_of(const std::string& name);
  const std::string& asset_dir() const { return asset_dir_; }
  const std::set<std::string>& warned() const { return warned_; }

private:
  DisplayPtr build_node(const SymbolNode& node, int depth);
  void fill(MovieClip& clip, const SymbolEntry& entry, int depth);
  void warn(const std::string& name, const char* what);
  std::unordered_map<std::string, SymbolEntry> entries_;
  std::unordered_map<std::string, Rect> bounds_;  // of the names asked for, as first built
  std::string asset_dir_;
  std::set<std::string> warned_;
  std::vector<const SymbolEntry*> building_;  // symbols being built, outermost first (refuses cycles)
};

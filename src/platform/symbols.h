#pragma once
// The symbol catalogue (assets/symbols.json): for each symbol name its class, size,
// registration point, frames and named children. create() builds a fresh display tree;
// an unknown name gives a labelled placeholder and one warning.
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/display.h"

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
  const std::string& asset_dir() const { return asset_dir_; }
  const std::set<std::string>& warned() const { return warned_; }

private:
  DisplayPtr build_child(const nlohmann::json& spec, int depth);
  void fill(MovieClip& clip, const nlohmann::json& spec, int depth);
  nlohmann::json catalogue_ = nlohmann::json::object();
  std::string asset_dir_;
  std::set<std::string> warned_;
  std::vector<std::string> building_;  // symbols being built, outermost first (refuses cycles)
};

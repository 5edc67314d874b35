/*
 * Plays a script against the game: the lines are read in full, split into words and run one at a
 * time until one fails, `quit` comes or the lines end. Player commands act through the same stage,
 * lifecycle and field entry points the game listens on, while queries print what they find as
 * JSON. Everything goes through the process-wide services, which are installed after the script
 * has been read and reset at the end. The game itself exists only from `boot` on, so a script can
 * prepare the clock, stores and files before it. Errors travel as exceptions up to the command
 * loop.
 */
#include "app/script_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/script_hands.h"
#include "app/script_json.h"
#include "core/game_root.h"
#include "core/start.h"
#include "engine/variants.h"
#include "platform/drawn_bounds.h"
#include "platform/notifications_sim.h"
#include "platform/sdl/render.h"
#include "platform/services.h"

namespace {

using json = nlohmann::json;

// A command failed: the message goes out as an error line and the run stops.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits a line into words; "double quotes" keep spaces, \" escapes a quote.
std::vector<std::string> split_words(const std::string& line) {
  // `in_word` is kept apart from the text so that an empty pair of quotes still counts as a word.
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, in_word = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // Only an escaped quote is decoded here. Any other backslash stays in the word, which is how
      // `write-file` gets to see its \n.
      if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
        word += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      // Quotes may open in the middle of a word and join it: a"b c"d is the single word ab cd.
      quoted = in_word = true;
    } else if (c == '#' && !in_word) {
      // A # begins a comment only between words; a#b stays one word.
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // The carriage return counts as a space, so scripts with Windows line ends give the same
      // words.
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) throw ScriptError("unterminated quote");
  if (in_word) words.push_back(word);
  return words;
}

// The whole word must be the number: for 12px, stod stops after two characters and the length test
// refuses it. Overflow throws inside stod, and inf or nan fail the finite test, so all of them end
// in the same error.
double parse_number(const std::string& text) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    if (used == text.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  throw ScriptError("not a number: " + text);
}

// A finite number within [lo, hi]; anything else is an error line, never a cast out of range.
double parse_number(const std::string& text, double lo, double hi) {
  const double v = parse_number(text);
  // Both ends are allowed. NaN, which would slip through these comparisons, has already been
  // refused.
  if (v < lo || v > hi) throw ScriptError("out of range: " + text);
  return v;
}

// One `advance` moves the clock by a week at most, so a run always ends.
constexpr double MAX_ADVANCE_MS = 7.0 * 24 * 3600 * 1000;
// The largest double below 2^64.
constexpr double MAX_SEED = 18446744073709549568.0;
constexpr double MAX_STAGE_SIDE = 16384;

// JSON text of a line; invalid UTF-8 (echoed from the script) is replaced, never fatal.
std::string dump_line(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// A value for `set`: JSON when it parses (numbers, true, false, null, "text"), else plain text.
json parse_value(const std::string& text) {
  // Parsing without exceptions turns a failure into a discarded value. So 12 is a number and hello
  // is text; to set the text 12, its JSON quotes must survive the word splitting, as in "\"12\"".
  json v = json::parse(text, nullptr, false);
  if (v.is_discarded()) return text;
  return v;
}

// True when a line of the script is a `seed` or `random` command.
bool asks_for_fixed_draws(const std::vector<std::string>& lines) {
  // The whole script is searched before its first command runs, so a `seed` on the last line
  // counts too. A line that cannot be split is passed over here and reported when the run reaches
  // it.
  for (const std::string& line : lines) {
    try {
      std::vector<std::string> words = split_words(line);
      if (!words.empty() && (words[0] == "seed" || words[0] == "random")) return true;
    } catch (const std::exception&) {
    }
  }
  return false;
}

// One run of one script. Options and output are held by reference and must outlive the runner.
class Runner {
public:
  Runner(const ScriptOptions& options, std::ostream& out) : options_(options), out_(out) {}

  int run() {
    std::error_code ec;
    // On some systems a folder opens like a file and then yields no lines, which would pass for an
    // empty script that succeeded. A missing path only sets `ec` and is caught by the open below.
    if (std::filesystem::is_directory(options_.script_path, ec)) {
      out_ << dump_line(json{{"error", "the script " + options_.script_path + " is a folder"}}) << "\n";
      return 1;
    }
    if (options_.data_dir.empty()) {
      out_ << dump_line(json{{"error", "the data folder is an empty name"}}) << "\n";
      return 1;
    }
    std::ifstream in(options_.script_path);
    if (!in) {
      out_ << dump_line(json{{"error", "cannot read script " + options_.script_path}}) << "\n";
      return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Each run starts at the same local time, so whatever depends on the date repeats until
    // `clock` changes it.
    install_headless_services(options_.data_dir, Date::local(2026, 0, 15, 12, 0, 0).getTime());
    // A script that neither seeds nor queues values plays like a launch: a fresh deal each run.
    if (!asks_for_fixed_draws(lines)) services().random.seed(entropy_seed());
    if (!options_.runtime.empty()) services().runtime.version = options_.runtime;
    // Text is measured with the window's own font, so headless layouts match the window.
    install_desktop_font_metrics();
    install_desktop_bitmap_drawer();
    int number = 0;
    int status = 0;
    for (const std::string& line : lines) {
      // Blank and comment lines count as well, so the number matches the script file.
      ++number;
      line_number_ = number;
      try {
        std::vector<std::string> words = split_words(line);
        // `execute` reads the first word unchecked and relies on this test.
        if (words.empty()) continue;
        if (!execute(words)) break;
        // Work the command put off is done before the next line looks at the game. Inside the try,
        // a failure there is reported under this same line.
        setup_queue().drain();
      } catch (const std::exception& e) {
        print("error", "line " + std::to_string(number) + ": " + e.what());
        status = 1;
        break;
      }
    }
    out_.flush();
    // A run whose last save failed has lost progress: it does not end as a success.
    if (status == 0 && !sv_stores_ok()) {
      std::cerr << "the last save failed\n";
      status = 1;
    }
    // The game uses the services, so the runner lets go of it before they are reset; left to the
    // destructor, that would come too late.
    root_.reset();
    reset_services();
    return status;
  }

private:
  // Having no stores counts as nothing lost. Ask before `reset_services`.
  static bool sv_stores_ok() { return !services().stores || services().stores->last_write_ok(); }
  // `count` leaves out the command word: a bare `tap` has one word, needs two and fails. Extra
  // words are ignored.
  void need_args(const std::vector<std::string>& w, size_t count) {
    if (w.size() < count + 1) throw ScriptError(w[0] + " needs " + std::to_string(count) + " argument(s)");
  }
  void print(const std::string& key, json value) {
    if (options_.line_numbers) out_ << line_number_ << "\t";
    // A pair that begins with a string becomes an object in this JSON library, so a query prints
    // as {"exists":true}, not as an array.
    out_ << dump_line(json{{key, std::move(value)}}) << "\n";
  }

  // Throws instead of returning null, so `find` and `field` turn a command given before `boot`
  // into an error line.
  GAME_ROOT& root() {
    if (!root_) throw ScriptError("the game has not booted");
    return *root_;
  }

  DisplayObject* find(const std::string& path) {
    DisplayObject* found = root().find_path(path);
    if (!found) throw ScriptError("no object " + path);
    return found;
  }

  // In stage coordinates, as the pointer calls expect: x 10 and width 40 give 30. Only the point
  // is passed on, not the object it came from.
  Point centre_of(DisplayObject* object) {
    Rect r = object->bounds_in(services().stage.get());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  FieldAccess& field(const std::string& name) {
    auto it = root().fields.find(name);
    if (it == root().fields.end()) throw ScriptError("no field " + name);
    return it->second;
  }

  // `deal` five cards, or `draw` the cards of the free places in place order, for the variant
  // and the game on the table now.
  void queue_hand(const std::vector<std::string>& w) {
    const bool deal = w[0] == "deal";
    std::vector<engine::Card> cards;
    for (size_t i = 1; i < w.size(); ++i) {
      std::optional<engine::Card> card = script_hands::parse_card(w[i]);
      if (!card) throw ScriptError("bad card " + w[i]);
      cards.push_back(*card);
    }
    // `deal` needs the exact hand size, `draw` anything from one card up to it.
    if (deal ? cards.size() != engine::HAND_SIZE : cards.empty() || cards.size() > engine::HAND_SIZE)
      throw ScriptError(deal ? "deal takes five cards" : "draw takes one to five cards");
    // The number and order of the values depend on the game on the table, so the script must
    // choose the game before it queues a hand. Before `boot` both flags are false.
    const bool with_jokers = root_ && engine::deals_jokers(root_->current_variant());
    const bool clover = root_ && root_->GLB_LUCKY_CLOVER_GAME;
    services().random.queue(deal ? script_hands::deal_values(cards, with_jokers, clover)
                                 : script_hands::generation_values(cards, with_jokers));
  }

  bool execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    Services& sv = services();
    sv.stage->look_closely();  // every command may look at the tree
    if (cmd == "clock") {
      need_args(w, 1);
      Date d = Date::parse_local(w[1]);
      if (!d.valid()) throw ScriptError("bad date " + w[1]);
      sv.manual_clock->set(d.getTime());
    } else if (cmd == "seed") {
      need_args(w, 1);
      // The bound keeps the cast defined. Fractions are cut, and above 2^53 neighbouring seeds can
      // fall together: 9007199254740993 is read as 9007199254740992.
      sv.random.seed(static_cast<uint64_t>(parse_number(w[1], 0, MAX_SEED)));
    } else if (cmd == "random") {
      std::vector<double> values;
      for (size_t i = 1; i < w.size(); ++i) {
        const double u = parse_number(w[i], 0, 1);
        // The range check lets 1 itself through, hence this test. Values are queued only after the
        // last one has passed.
        if (u >= 1) throw ScriptError("a random value is below 1: " + w[i]);
        values.push_back(u);
      }
      sv.random.queue(values);
    } else if (cmd == "deal" || cmd == "draw") {
      queue_hand(w);
    } else if (cmd == "runtime") {
      need_args(w, 1);
      sv.runtime.version = w[1];
    } else if (cmd == "stage" || cmd == "resize") {
      need_args(w, 2);
      sv.stage->resize(static_cast<int>(parse_number(w[1], 0, MAX_STAGE_SIDE)),
                       static_cast<int>(parse_number(w[2], 0, MAX_STAGE_SIDE)));
    } else if (cmd == "network") {
      need_args(w, 1);
      auto* fake = dynamic_cast<FakeHttp*>(sv.http.get());
      if (!fake || (w[1] != "online" && w[1] != "offline")) throw ScriptError("network online|offline");
      fake->answer_status = w[1] == "online" ? 200 : 0;
    } else if (cmd == "network-change") {
      sv.lifecycle.raise_network_change();
    } else if (cmd == "boot") {
      if (root_) throw ScriptError("already booted");
      root_ = std::make_shared<GAME_ROOT>();
      sv.stage->addChild(root_);
      start_game(*root_);
    } else if (cmd == "advance") {
      need_args(w, 1);
      const double ms = parse_number(w[1], 0, MAX_ADVANCE_MS);
      sv.manual_clock->advance(ms);
    } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
      need_args(w, 1);
      // `tap` takes the point once, so its release lands there even if the press moved the object.
      // A separate `release` works the centre out again.
      Point p = centre_of(find(w[1]));
      if (cmd != "release") sv.stage->pointer_down(p.x, p.y);
      // What the press set off is finished before the release arrives.
      setup_queue().drain();
      if (cmd != "press") sv.stage->pointer_up(p.x, p.y);
    } else if (cmd == "tap-at") {
      need_args(w, 2);
      double x = parse_number(w[1]), y = parse_number(w[2]);
      sv.stage->pointer_down(x, y);
      setup_queue().drain();
      sv.stage->pointer_up(x, y);
    } else if (cmd == "drag") {
      need_args(w, 3);
      Point p = centre_of(find(w[1]));
      double dx = parse_number(w[2]), dy = parse_number(w[3]);
      sv.stage->pointer_down(p.x, p.y);
      const int steps = 10;
      for (int i = 1; i <= steps; ++i) {
        // The distances are relative to the centre: a dx of 50 moves in steps of 5, and the tenth
        // lands exactly where the pointer is released.
        sv.stage->pointer_move(p.x + dx * i / steps, p.y + dy * i / steps);
        setup_queue().drain();
      }
      sv.stage->pointer_up(p.x + dx, p.y + dy);
    } else if (cmd == "key") {
      // key TEXT types each character; key backspace / key enter press those keys.
      need_args(w, 1);
      const std::string& k = w[1];
      if (k == "backspace" || k == "enter" || k == "space")
        sv.stage->key_typed(k == "space" ? " " : k);
      else
        for (char c : k) sv.stage->key_typed(std::string(1, c));
    } else if (cmd == "deactivate") {
      sv.lifecycle.raise_deactivate();
    } else if (cmd == "activate") {
      sv.lifecycle.raise_activate();
    } else if (cmd == "quit") {
      // Leaving runs the game's saves if it has registered for them. A script that merely ends
      // does not raise this event.
      sv.lifecycle.raise_deactivate();
      return false;
    } else if (cmd == "set") {
      need_args(w, 2);
      if (!field(w[1]).set(parse_value(w[2]))) throw ScriptError("cannot set " + w[1] + " to " + w[2]);
    } else if (cmd == "get") {
      need_args(w, 1);
      json values = json::object();
      // Keys come out sorted by name, whatever their order in the command.
      for (size_t i = 1; i < w.size(); ++i) values[w[i]] = field(w[i]).get();
      print("get", values);
    } else if (cmd == "text") {
      need_args(w, 1);
      auto* text = dynamic_cast<TextField*>(find(w[1]));
      if (!text) throw ScriptError(w[1] + " is not a text field");
      print("text", text->text());
    } else if (cmd == "bounds") {
      // The stage rectangle of what the object draws (texts as fitted to their boxes).
      need_args(w, 1);
      Rect r = drawn_bounds(*find(w[1]));
      auto cents = [](double v) { return std::round(v * 100) / 100; };
      print("bounds",
            json{{"x", cents(r.x)}, {"y", cents(r.y)}, {"width", cents(r.width)}, {"height", cents(r.height)}});
    } else if (cmd == "exists") {
      need_args(w, 1);
      DisplayObject* found = root_ ? root_->find_path(w[1]) : nullptr;
      bool shown = found != nullptr;
      // A visible object inside a hidden parent does not count as shown. The walk ends at the
      // first hidden one.
      for (DisplayObject* o = found; o && shown; o = o->parent()) shown = o->visible;
      print("exists", shown);
    } else if (cmd == "tree") {
      DisplayObject* top = w.size() > 1 ? find(w[1]) : static_cast<DisplayObject*>(&root());
      print("tree", script_json::tree(*top));
    } else if (cmd == "store") {
      need_args(w, 1);
      print("store", script_json::store(sv.stores->open(w[1])));
    } else if (cmd == "file") {
      need_args(w, 1);
      auto content = sv.files->read_text(w[1]);
      print("file", content ? json(*content) : json(nullptr));
    } else if (cmd == "http") {
      auto* fake = dynamic_cast<FakeHttp*>(sv.http.get());
      print("http", fake ? script_json::requests(*fake) : json::array());
    } else if (cmd == "notifications") {
      // The local notifications pending in the simulated service.
      auto* sim = dynamic_cast<SimulatedNotifications*>(sv.notifications.get());
      print("notifications", sim ? sim->pending_json() : json::array());
    } else if (cmd == "rating-answer") {
      // The player's answer to the simulated native rating dialog: rated, declined, later or error.
      need_args(w, 1);
      static const std::map<std::string, RatingDialog::Outcome> outcomes = {
          {"rated", RatingDialog::Outcome::Rated},
          {"declined", RatingDialog::Outcome::Declined},
          {"later", RatingDialog::Outcome::RemindLater},
          {"error", RatingDialog::Outcome::Error}};
      auto it = outcomes.find(w[1]);
      if (it == outcomes.end()) throw ScriptError("rating-answer rated|declined|later|error");
      if (!sv.rating || !sv.rating->answer(it->second)) throw ScriptError("no rating dialog is shown");
    } else if (cmd == "put-store") {
      // Seeds a store before boot: put-store NAME KEY VALUE, VALUE in the stores' JSON form.
      need_args(w, 3);
      std::map<std::string, StoreValue> parsed;
      // The key is quoted and escaped here, while VALUE goes in as written: coins and 5 make
      // {"coins":5}.
      if (!store_json::decode("{" + dump_line(json(w[2])) + ":" + w[3] + "}", parsed))
        throw ScriptError("bad store value " + w[3]);
      Store& store = sv.stores->open(w[1]);
      for (auto& [key, item] : parsed) store.set(key, item);
      // Written at once, so a failure belongs to this line.
      if (!store.flush()) throw ScriptError("cannot write store " + w[1]);
    } else if (cmd == "write-file") {
      // Seeds an app-private file: write-file PATH TEXT, with \n for a newline.
      need_args(w, 2);
      std::string text;
      for (size_t i = 0; i < w[2].size(); ++i) {
        if (w[2][i] == '\\' && i + 1 < w[2].size() && w[2][i + 1] == 'n') {
          text += '\n';
          ++i;
        } else {
          text += w[2][i];
        }
      }
      if (!sv.files->write_text(w[1], text)) throw ScriptError("cannot write " + w[1]);
    } else if (cmd == "screenshot") {
      need_args(w, 1);
      if (!render_stage_to_png(*sv.stage, w[1])) throw ScriptError("cannot write " + w[1]);
    } else if (cmd == "ad") {
      // Answers the simulated ad service: ad reward|close|fail|banner-loaded.
      need_args(w, 1);
      auto* ads = dynamic_cast<SimulatedAdService*>(sv.ads.get());
      if (!ads) throw ScriptError("no simulated ad service");
      bool answered = false;
      if (w[1] == "reward")
        answered = ads->answer_reward();
      else if (w[1] == "close")
        answered = ads->answer_close();
      else if (w[1] == "fail")
        answered = ads->answer_fail();
      else if (w[1] == "banner-loaded")
        answered = ads->answer_banner_loaded();
      else
        throw ScriptError("unknown ad answer " + w[1]);
      // An answer with nothing waiting for it is an error, so a script cannot run on past an ad
      // that never came up.
      if (!answered) throw ScriptError("no ad to answer with " + w[1]);
    } else if (cmd == "ads") {
      // The simulated ad service's calls so far and what it shows.
      auto* ads = dynamic_cast<SimulatedAdService*>(sv.ads.get());
      if (!ads) throw ScriptError("no simulated ad service");
      print("ads", json{{"calls", ads->calls},
                        {"on_screen", ads->on_screen()},
                        {"banner_visible", ads->banner_visible},
                        {"paused", ads->paused}});
    } else {
      throw ScriptError("unknown command " + cmd);
    }
    return true;
  }

  const ScriptOptions& options_;
  std::ostream& out_;
  int line_number_ = 0;
  std::shared_ptr<GAME_ROOT> root_;
};

}  // namespace

// The services are shared by the whole process, so two runs must not overlap.
int run_script(const ScriptOptions& options, std::ostream& out) {
  Runner runner(options, out);
  return runner.run();
}

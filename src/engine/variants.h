#pragma once
// The twenty-two game variants as one table: per variant its id text, title, results family,
// wild cards, pay rows, place in the classic-games list, lobby button and analytics key. Every
// list of variants (the classic games, the analytics keys) is a view of this table.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// In the order in which the pay-table loader tests the ids.
enum class VariantId : uint8_t {
  JACK_OR_BETTER,
  DEUCES_WILD,
  SUPER_BONUS_DEUCES,
  SEVENS_WILD,
  LOOSE_DEUCES,
  WHITE_HOT_ACES,
  ULTRA_BONUS,
  LUCKY_CLOVER_GAME,
  TOURNAMENT,
  BONUS_POKER,
  TEN_OR_BETTER,
  DOUBLE_BONUS_POKER,
  BONUS_DELUXE,
  DOUBLE_DOUBLE_BONUS,
  SUPER_DOUBLE_DOUBLE_BONUS,
  SUPER_DOUBLE_BONUS,
  ACES_AND_FACES,
  JOKER_POKER,
  JOKER_WILD_ACES,
  ALL_AMERICAN_POKER,
  ACES_AND_EIGHTS,
  NEVADA_BONUS,
};

// The last id is NEVADA_BONUS.
constexpr int VARIANT_COUNT = static_cast<int>(VariantId::NEVADA_BONUS) + 1;
extern const std::array<VariantId, VARIANT_COUNT> ALL_VARIANTS;

// The results method that pays each variant.
enum class ResultsFamily : uint8_t {
  RESULTS_GAMEPLAY_CLASSIC,
  RESULTS_GAMEPLAY_WHITE_HOT_ACES,
  RESULTS_GAMEPLAY_TEN_OR_BETTER,
  RESULTS_GAMEPLAY_DOUBLE_DOUBLE_BONUS,
  RESULTS_GAMEPLAY_ACES_AND_FACES,
  RESULTS_GAMEPLAY_SUPER_DOUBLE_BONUS,
  RESULTS_GAMEPLAY_NEVADA_BONUS,
  RESULTS_GAMEPLAY_ACES_AND_EIGHTS,
  RESULTS_GAMEPLAY_DEUCES_WILD,
  RESULTS_GAMEPLAY_SUPER_BONUS_DEUCES,
  RESULTS_GAMEPLAY_JOKER_POKER,
  RESULTS_GAMEPLAY_LUCKY_CLOVER,
  RESULTS_GAMEPLAY_TOURNAMENT,
};
constexpr int RESULTS_FAMILY_COUNT = static_cast<int>(ResultsFamily::RESULTS_GAMEPLAY_TOURNAMENT) + 1;

// One row of a built-in pay table.
struct PayRowData {
  const char* ref;  // nullptr: the row has no ref_reward
  const char* name;
  int32_t reward;
};

// The lockable classic games, in unlock order (the index into GLB_CLASSIC_GAME_LIST_UNLOCKED).
constexpr int CLASSIC_GAME_COUNT = 18;
// The four games of the main menu have no place in the classic-games list.
constexpr int MAIN_MENU_GAME = -1;

struct VariantRow {
  VariantId id;
  std::string_view text;   // as stored in GLB_GAMEPLAY_SELECTED, e.g. "JACK_OR_BETTER"
  std::string_view title;  // shown under the pay table, exactly as stored ("ACES & EIGTHS" included)
  ResultsFamily family;
  int32_t wild_rank;  // 2 (deuces), 7 (sevens), 14 (jokers), or 0 when no card is wild
  std::span<const PayRowData> pay;
  int classic_slot;                // place in the classic-games list, or MAIN_MENU_GAME
  std::string_view button;         // the lobby button that opens it
  std::string_view analytics_key;  // its key in the "gamemode_type" event
};

// Indexed by VariantId.
extern const std::array<VariantRow, VARIANT_COUNT> VARIANTS;
const VariantRow& variant_row(VariantId id);
// The classic games by their place in the list, and their ids as text.
extern const std::array<VariantId, CLASSIC_GAME_COUNT> CLASSIC_GAMES;
extern const std::array<std::string_view, CLASSIC_GAME_COUNT> CLASSIC_GAME_LIST;

// The id as stored in GLB_GAMEPLAY_SELECTED, e.g. "JACK_OR_BETTER".
std::string_view variant_text(VariantId id);
// Exact, case-sensitive match of one of the twenty-two ids; anything else gives nothing.
std::optional<VariantId> variant_from_text(std::string_view text);

ResultsFamily results_family(VariantId id);
// Rank of the wild cards: 2 (deuces), 7 (sevens), 14 (jokers), or 0 when no card is wild.
int32_t wild_rank(VariantId id);
// The two joker variants, whose dealt and drawn cards may be jokers.
bool deals_jokers(VariantId id);
// The lucky-clover game and the tournament: never pay the jackpot.
bool is_special_mode(ResultsFamily family);

// The chosen variant: its id text as the game keeps it (GLB_GAMEPLAY_SELECTED), parsed once when
// it is set; the id is nothing when the text is not exactly one of the twenty-two.
class SelectedVariant {
public:
  SelectedVariant() : SelectedVariant("JACK_OR_BETTER") {}
  SelectedVariant(const char* text) { *this = std::string_view(text); }
  SelectedVariant& operator=(std::string_view text);
  SelectedVariant& operator=(const std::string& text) { return *this = std::string_view(text); }
  SelectedVariant& operator=(const char* text) { return *this = std::string_view(text); }
  SelectedVariant& operator=(VariantId id) { return *this = variant_text(id); }

  const std::string& text() const { return text_; }
  operator const std::string&() const { return text_; }
  std::optional<VariantId> id() const { return id_; }
  friend bool operator==(const SelectedVariant& a, std::string_view b) { return a.text_ == b; }

private:
  std::string text_;
  std::optional<VariantId> id_;
};
std::ostream& operator<<(std::ostream& out, const SelectedVariant& selected);

}  // namespace engine

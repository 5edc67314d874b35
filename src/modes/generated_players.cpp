// The 200 generated tournament opponents: the built-in table, their generation, and the store
// "ARRAY_LEADERBOARD_GEN_DICTIONNARY" that keeps them across starts.
#include "modes/generated_players.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "core/game_root.h"
#include "core/stores_read.h"
#include "modes/tournament_rules.h"

namespace {

const char* const STORE = "ARRAY_LEADERBOARD_GEN_DICTIONNARY";
const char* const KEY = "Array_LEADERBOARD_GEN_data";
using generated_players::avatar_name;
const char* const PLACEHOLDER = generated_players::placeholder;
const char* const AVATAR = generated_players::avatar_prefix;
constexpr size_t name_max_bytes = 64;

// Rows 1..122 carry a first name; six names occur twice.
const char* const FIRST_NAMES[] = {
    "Liam",  "Emma",    "Noah",  "Olivia", "Lucas",  "Mia",    "Leo",     "Chloe",  "Hugo",   "Alice",  "Louis",
    "Jade",  "Gabriel", "Lina",  "Arthur", "Rose",   "Jules",  "Anna",    "Adam",   "Zoe",    "Emma",   "Ethan",
    "Lea",   "Nathan",  "Manon", "Tom",    "Ines",   "Paul",   "Clara",   "Victor", "Julia",  "Oscar",  "Sarah",
    "Felix", "Nina",    "Max",   "Eva",    "Lucas",  "Samuel", "Laura",   "Oliver", "Grace",  "Henry",  "Ella",
    "Jack",  "Lily",    "Harry", "Sophie", "George", "Amelia", "Charlie", "Isla",   "Oskar",  "Freya",  "Max",
    "Elias", "Maja",    "Finn",  "Ida",    "Jonas",  "Hanna",  "Luca",    "Giulia", "Marco",  "Sofia",  "Diego",
    "Lucia", "Pablo",   "Elena", "Mateo",  "Carmen", "Sofia",  "Javier",  "Marta",  "Ivan",   "Daria",  "Boris",
    "Vera",  "Milan",   "Petra", "Tomas",  "Klara",  "Emil",   "Alma",    "Axel",   "Astrid", "Viktor", "Ingrid",
    "Kai",   "Ronan",   "Maeve", "Declan", "Niamh",  "Owen",   "Ffion",   "Rhys",   "Carys",  "Kai",    "Aiko",
    "Kenji", "Yuki",    "Ravi",  "Priya",  "Arjun",  "Asha",   "Omar",    "Omar",   "Layla",  "Karim",  "Nadia",
    "Tariq", "Amira",   "Kofi",  "Ama",    "Zane",   "Tessa",  "Bruno",   "Lola",   "Hector", "Silas",  "Wren",
    "Ada",
};
constexpr int named_rows = static_cast<int>(sizeof(FIRST_NAMES) / sizeof(FIRST_NAMES[0]));
// Row 122 is also one of the rows with a start score of its own, and later rows take the
// placeholder, so a name added or dropped stops the build here.
static_assert(named_rows == 122);

// A table score ("0", "1", "120") or a merged one, read as a whole number.
int32_t score_of_text(const std::string& text) {
  const double v = StoreValue(text).as_number();
  // Fractions are cut, so 12.7 gives 12. A value that is not finite, is negative or reaches 2.0e9
  // gives 0, which keeps the cast inside the int32_t range.
  return std::isfinite(v) && v >= 0 && v < 2.0e9 ? static_cast<int32_t>(v) : 0;
}

StoreRecord to_record(const GeneratedPlayer& p) {
  StoreRecord r{{"_ID_Player", p.ID_Player},
                {"_Player_name", p.Player_name},
                {"_Link_avatar", p.Link_avatar},
                {"_Score", p.Score}};
  // A player without a rank is stored without the key, and from_record gives it back without a
  // rank too.
  if (p.Rank) r["_Rank"] = *p.Rank;
  return r;
}

// A stored record as a player, when its id, name and score can be read; the avatar as stored.
std::optional<GeneratedPlayer> from_record(const StoreValue& value) {
  if (!value.is_record()) return std::nullopt;
  const StoreRecord& r = value.as_record();
  // A missing key reads as an empty value instead of failing here. That value is static because
  // the lambda returns a reference, which must outlive the call.
  auto field = [&](const char* key) -> const StoreValue& {
    static const StoreValue none;
    auto it = r.find(key);
    return it == r.end() ? none : it->second;
  };
  auto id = stored::text(field("_ID_Player"), 8);
  auto name = stored::text(field("_Player_name"), name_max_bytes);
  auto score = stored::number(field("_Score"));
  // A score of 0 is valid. The upper bound lies below the int32_t limit of 2147483647, so the cast
  // further down cannot overflow.
  if (!id || !name || !score || *score < 0 || *score > 2.0e9) return std::nullopt;
  GeneratedPlayer p;
  p.ID_Player = *id;
  p.Player_name = *name;
  p.Link_avatar = field("_Link_avatar").as_text();
  p.Score = static_cast<int32_t>(*score);
  if (r.count("_Rank")) p.Rank = field("_Rank").as_text();
  return p;
}

// True for exactly the 200 table ids, once each, with readable fields and known avatars.
bool well_formed(const StoreList& list, std::vector<GeneratedPlayer>& out) {
  // The exact count here, the id range and the refusal of duplicates together prove that no id is
  // missing. The order is not checked: a list in another order passes and keeps it.
  if (list.size() != static_cast<size_t>(tournament::opponent_count)) return false;
  std::set<std::string> ids;
  out.clear();
  for (const StoreValue& value : list) {
    auto p = from_record(value);
    if (!p) return false;
    const int id = std::atoi(p->ID_Player.c_str());
    // std::atoi accepts leading zeros and trailing text, so "07" and "7x" both give 7. Writing the
    // number back and comparing it with the stored text refuses such ids.
    if (id < 1 || id > tournament::opponent_count || std::to_string(id) != p->ID_Player) return false;
    if (!ids.insert(p->ID_Player).second) return false;
    if (!stored::is_numbered_name(StoreValue(p->Link_avatar), AVATAR, tournament::avatar_count)) return false;
    out.push_back(std::move(*p));
  }
  return true;
}

}  // namespace

std::vector<GeneratedPlayerTableRow> GAME_ROOT::INIT_DATAS_LEADERBOARD_GEN_COLLECTION() {
  std::vector<GeneratedPlayerTableRow> rows;
  rows.reserve(tournament::opponent_count);
  for (int i = 1; i <= tournament::opponent_count; ++i) {
    const std::string id = std::to_string(i);
    GeneratedPlayerTableRow row;
    row.ID_Player = id;
    // The name array counts from 0: id 1 takes entry 0, id 122 takes entry 121, and ids from 123
    // on get the placeholder, which is replaced when the player is made.
    row.Player_name = i <= named_rows ? FIRST_NAMES[i - 1] : PLACEHOLDER;
    row.Flag_Item_Label = "________________PLAYER_" + id;
    row.Rank = "0";
    // merge_saved_players uses this score for an id without a readable saved record, while
    // GENERATE_FAKE_LEADERBOARD draws a score of its own.
    row.Score = i == 1 ? "1" : (i == 22 || i == 122) ? "120" : "0";
    rows.push_back(std::move(row));
  }
  return rows;
}

// Skips the first character of the drawn id and takes up to six after it, so "A1234567" would give
// "Player 123456". The id must not be empty, since substr throws when its start lies past the end.
std::string GAME_ROOT::placeholder_player_name() { return "Player " + Generate_Fake_User_ID().substr(1, 6); }

// Each path leaves the list in memory filled. A first start, a new version and a refused list also
// write the store; a list that passes the check is taken over without a save.
void GAME_ROOT::INIT_GLB_ARRAY_LEADERBOARD_GEN_COLLECTION_DICTIONNARY() {
  load_pending_tournament_prize();
  GLB_Array_LEADERBOARD_GEN_data.clear();
  Store& store = open_store(STORE, SO_LEADERBOARD_GEN_DICTIONNARY);
  const StoreList& list = store.get(KEY).as_list();
  if (list.empty()) {
    GENERATE_FAKE_LEADERBOARD();
    SAVE_FAKE_LEADERBOARD();
    return;
  }
  // This comes before the strict check, so after a version change a list with missing or
  // unreadable records is completed by id rather than thrown away. The merge has to finish before
  // the save, which clears the store the list was read from.
  if (GLB_Is_New_Version) {
    merge_saved_players(list);
    SAVE_FAKE_LEADERBOARD();
    return;
  }
  // A list that is not the 200 opponents (edited or damaged) would send the moves past its
  // end: a fresh set replaces it.
  std::vector<GeneratedPlayer> players;
  if (!well_formed(list, players)) {
    GENERATE_FAKE_LEADERBOARD();
    SAVE_FAKE_LEADERBOARD();
    return;
  }
  GLB_Array_LEADERBOARD_GEN_data = std::move(players);
}

// A new version keeps each opponent's name, score and rank by id, draws every avatar anew and
// returns the list to table order; unreadable records count as missing.
void GAME_ROOT::merge_saved_players(const StoreList& saved) {
  std::vector<GeneratedPlayer> old;
  for (const StoreValue& value : saved)
    if (auto p = from_record(value)) old.push_back(std::move(*p));
  GLB_arr_LEADERBOARD_GEN_Json = INIT_DATAS_LEADERBOARD_GEN_COLLECTION();
  std::vector<GeneratedPlayer> merged;
  merged.reserve(GLB_arr_LEADERBOARD_GEN_Json.size());
  // The table drives the loop, so the result has one player for each table row, and saved ids
  // outside the table drop out. If an id was saved twice, the first readable record wins.
  for (GeneratedPlayerTableRow& row : GLB_arr_LEADERBOARD_GEN_Json) {
    bool found = false;
    for (const GeneratedPlayer& p : old)
      if (p.ID_Player == row.ID_Player) {
        row.Rank = p.Rank.value_or("0");
        row.Score = std::to_string(p.Score);
        row.Player_name = p.Player_name;
        found = true;
        break;
      }
    GeneratedPlayer p;
    p.ID_Player = row.ID_Player;
    // A saved name is kept as it is. Without a saved record, id 5 gets its table name "Lucas",
    // while id 130 has only the placeholder and gets a newly drawn name.
    p.Player_name = !found && row.Player_name == PLACEHOLDER ? placeholder_player_name() : row.Player_name;
    p.Rank = row.Rank;
    p.Score = score_of_text(row.Score);
    // The draw covers 1 to avatar_count, the numbering well_formed accepts when the saved list is
    // read at a later start.
    p.Link_avatar = avatar_name(randomRange_inclusive(1, tournament::avatar_count));
    merged.push_back(std::move(p));
  }
  GLB_Array_LEADERBOARD_GEN_data = std::move(merged);
}

void GAME_ROOT::SAVE_FAKE_LEADERBOARD() {
  Store& store = open_store(STORE, SO_LEADERBOARD_GEN_DICTIONNARY);
  StoreList list;
  list.reserve(GLB_Array_LEADERBOARD_GEN_data.size());
  for (const GeneratedPlayer& p : GLB_Array_LEADERBOARD_GEN_data) list.emplace_back(to_record(p));
  // Clearing drops whatever else the store held, so the list under KEY is its only entry when it
  // is flushed.
  store.clear();
  store.set(KEY, std::move(list));
  store.flush();
}

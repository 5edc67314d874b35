// Commits of several stores at once, and the start's roll-forward of a commit that a kill
// interrupted after its journal was in place.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/store.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Rename = std::pair<std::string, std::string>;  // temporary, store file (names in the folder)

constexpr size_t max_journal_bytes = 64 * 1024;

std::function<bool(int)>& commit_stop() {
  static std::function<bool(int)> stop;
  return stop;
}

// Counts the steps of one commit and tells whether a test stops it before the next one.
struct Steps {
  int next = 0;
  bool stop() {
    auto& f = commit_stop();
    return f && f(next++);
  }
};

// A store file's name: a stem of letters, digits, '_', '-' and '%' with ".json".
bool is_store_file_name(const std::string& name) {
  constexpr std::string_view suffix = ".json";
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  for (size_t i = 0; i < name.size() - suffix.size(); ++i) {
    const char c = name[i];
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '%';
    if (!ok) return false;
  }
  return true;
}

// Only renames of a store's own temporary onto that store are taken from a journal, so an
// edited journal can move nothing else.
std::optional<std::vector<Rename>> read_journal(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("renames") || !j["renames"].is_array()) return std::nullopt;
  std::vector<Rename> renames;
  for (const json& pair : j["renames"]) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return std::nullopt;
    Rename r{pair[0].get<std::string>(), pair[1].get<std::string>()};
    if (!is_store_file_name(r.second) || r.first.rfind(r.second + ".tmp.", 0) != 0 || !is_temporary_name(r.first) ||
        r.first.find('/') != std::string::npos)
      return std::nullopt;
    renames.push_back(std::move(r));
  }
  return renames;
}

std::string journal_text(const std::vector<Rename>& renames) {
  json list = json::array();
  for (const auto& [from, to] : renames) list.push_back(json::array({from, to}));
  return json{{"renames", list}}.dump() + "\n";
}

bool is_regular_file_here(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The new content of a store, never larger than a read accepts: indented, or compact when
// that is too large; null when even the compact form is.
std::optional<std::string> encoded(const Store& store) {
  try {
    std::string data = store_json::encode(store.values());
    if (data.size() > MAX_READ_BYTES) data = store_json::encode(store.values(), true);
    if (data.size() > MAX_READ_BYTES) return std::nullopt;
    return data;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

Stores::Stores(std::string folder) : folder_(std::move(folder)) {
  const std::string journal = folder_ + "/" + STORE_JOURNAL;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(journal, ec))) {
    std::optional<std::string> text = read_file(journal, max_journal_bytes);
    std::optional<std::vector<Rename>> renames;
    if (text) {
      try {
        renames = read_journal(*text);
      } catch (const std::bad_alloc&) {
        renames.reset();
      }
    }
    if (renames) {
      // The commit was recorded: every temporary still standing replaces its store.
      for (const auto& [from, to] : *renames) {
        const std::string tmp = folder_ + "/" + from;
        if (is_regular_file_here(tmp)) ::rename(tmp.c_str(), (folder_ + "/" + to).c_str());
      }
      sync_folder(folder_);
      fs::remove(journal, ec);
    } else {
      // Not one of ours: the stores stay as they are, and the name is freed for the next commit.
      fs::rename(journal, free_aside_name(journal + ".bad"), ec);
      if (ec) fs::remove_all(journal, ec);
      std::fprintf(stderr, "stores: unreadable commit journal set aside\n");
    }
  }
  // A journal that was never put in place recorded no commit.
  const std::string journal_tmp = std::string(STORE_JOURNAL) + ".tmp.";
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code remove_ec;
    if (name.rfind(journal_tmp, 0) == 0 && is_temporary_name(name)) fs::remove(it->path(), remove_ec);
  }
}

void set_store_commit_stop(std::function<bool(int step)> stop) { commit_stop() = std::move(stop); }

bool Stores::write(const std::vector<Store*>& set) {
  if (set.empty()) return true;
  make_private_folder(folder_);
  bool ok = true;
  if (set.size() == 1) {
    std::optional<std::string> data = encoded(*set[0]);
    ok = data && write_file_atomically(set[0]->path_, *data);
  } else {
    // 1. Every new store in a synced temporary; a store that cannot be written (or a folder in
    // its place, which no rename replaces) stops the commit before anything is recorded.
    std::vector<Rename> renames;
    Steps steps;
    for (Store* store : set) {
      std::error_code ec;
      std::optional<std::string> data = encoded(*store);
      std::optional<std::string> tmp;
      if (data && !fs::is_directory(fs::symlink_status(store->path_, ec))) tmp = write_temporary(store->path_, *data);
      if (!tmp) {
        ok = false;
        break;
      }
      renames.emplace_back(fs::path(*tmp).filename().string(), fs::path(store->path_).filename().string());
      if (steps.stop()) return false;
    }
    // 2. The commit point: the journal naming the set, put in place by a rename.
    const std::string journal = folder_ + "/" + STORE_JOURNAL;
    ok = ok && write_file_atomically(journal, journal_text(renames));
    if (ok && steps.stop()) return false;
    // 3. The temporaries into place, then the journal dropped.
    size_t done = 0;
    if (ok) {
      for (; done < renames.size(); ++done) {
        const auto& [from, to] = renames[done];
        if (::rename((folder_ + "/" + from).c_str(), (folder_ + "/" + to).c_str()) != 0) {
          ok = false;
          break;
        }
        if (steps.stop()) return false;
      }
      sync_folder(folder_);
      ::unlink(journal.c_str());
    }
    // A failed commit leaves no temporary for a later start to take.
    for (size_t i = done; i < renames.size(); ++i) ::unlink((folder_ + "/" + renames[i].first).c_str());
  }
  last_write_ok_ = ok;
  for (Store* store : set) report_result(*store, ok);
  return ok;
}

StoreCommit::StoreCommit(Stores& stores) : stores_(stores) { ++stores_.commit_depth_; }

StoreCommit::~StoreCommit() {
  if (--stores_.commit_depth_ > 0) return;
  std::vector<Store*> set = std::move(stores_.pending_);
  stores_.pending_.clear();
  stores_.write(set);
}

#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int value) : fd(value) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // Closes now and reports whether the close succeeded (a late write error shows here).
  bool close_checked() {
    int value = fd;
    fd = -1;
    return ::close(value) == 0;
  }
};

bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

int fsync_retrying(int fd) {
  int r;
  do r = ::fsync(fd);
  while (r != 0 && errno == EINTR);
  return r;
}

// A fresh temporary name beside `path`, never one that exists: created with O_EXCL and
// O_NOFOLLOW, so a file or link left in its place is never written through.
int create_temporary(const std::string& path, std::string& tmp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<std::string> write_temporary(const std::string& path, const std::string& data) {
  if (path.empty()) return std::nullopt;
  std::string tmp;
  Fd out(create_temporary(path, tmp));
  if (out.fd < 0) return std::nullopt;
  bool ok = write_all(out.fd, data) && fsync_retrying(out.fd) == 0;
  ok = out.close_checked() && ok;
  if (!ok) {
    ::unlink(tmp.c_str());
    return std::nullopt;
  }
  return tmp;
}

void sync_folder(const std::string& folder) {
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) fsync_retrying(dir.fd);
}

bool write_file_atomically(const std::string& path, const std::string& data) {
  std::optional<std::string> tmp = write_temporary(path, data);
  if (!tmp) return false;
  if (::rename(tmp->c_str(), path.c_str()) != 0) {
    ::unlink(tmp->c_str());
    return false;
  }
  sync_folder(fs::path(path).parent_path().string());
  return true;
}

bool is_temporary_name(std::string_view file_name) {
  // NAME.tmp.PID.N: two runs of digits after the last ".tmp.".
  const size_t at = file_name.rfind(".tmp.");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view tail = file_name.substr(at + 5);
  const size_t dot = tail.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (i != dot && (tail[i] < '0' || tail[i] > '9')) return false;
  return true;
}

bool make_private_folder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  const fs::path parent = fs::path(folder).parent_path();
  if (!parent.empty() && parent != fs::path(folder) && !make_private_folder(parent.string())) return false;
  if (::mkdir(folder.c_str(), 0700) == 0) {
    ::chmod(folder.c_str(), 0700);  // the umask may have taken bits the mode asked for
    return true;
  }
  return errno == EEXIST && fs::is_directory(folder, ec);
}

std::string free_aside_name(const std::string& base) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(base, ec))) return base;
  for (int n = 1; n < 10000; ++n) {
    std::string candidate = base + "." + std::to_string(n);
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  return base + "." + std::to_string(::getpid());
}

// Opened without blocking (a named pipe in the file's place would otherwise hang the start)
// and checked to be a regular file before anything is read; never more than `max_bytes`.
std::optional<std::string> read_file(const std::string& path, size_t max_bytes) {
  Fd in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (static_cast<uintmax_t>(st.st_size) > max_bytes) return std::nullopt;
  std::string data;
  char buffer[16384];
  for (;;) {
    if (data.size() > max_bytes) return std::nullopt;  // grew while being read
    ssize_t n = ::read(in.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  return data;
}

namespace {

void remove_temporaries_in(const std::string& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code status_ec;
    if (is_temporary_name(it->path().filename().string()) && !it->is_directory(status_ec))
      fs::remove(it->path(), status_ec);
  }
}

}  // namespace

AppFiles::AppFiles(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  remove_temporaries_in(folder_);
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code status_ec;
    if (it->is_directory(status_ec) && !it->is_symlink(status_ec) && it->path().filename() != "stores")
      remove_temporaries_in(it->path().string());
  }
}

// A path inside the data folder: relative, no "..", no NUL. "." and empty parts are dropped.
std::optional<std::string> AppFiles::resolve(const std::string& relative_path) const {
  if (relative_path.empty() || relative_path[0] == '/' || folder_.empty()) return std::nullopt;
  if (relative_path.find('\0') != std::string::npos) return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= relative_path.size()) {
    size_t end = relative_path.find('/', start);
    if (end == std::string::npos) end = relative_path.size();
    std::string part = relative_path.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    start = end + 1;
  }
  if (parts.empty()) return std::nullopt;
  std::string out = folder_;
  for (const std::string& part : parts) out += "/" + part;
  return out;
}

std::optional<std::string> AppFiles::read_text(const std::string& relative_path) const {
  std::optional<std::string> path = resolve(relative_path);
  if (!path) return std::nullopt;
  return read_file(*path);
}

bool AppFiles::write_text(const std::string& relative_path, const std::string& utf8) const {
  std::optional<std::string> path = resolve(relative_path);
  if (!path) return false;
  if (!make_private_folder(fs::path(*path).parent_path().string())) return false;
  return write_file_atomically(*path, utf8);
}

bool AppFiles::exists(const std::string& relative_path) const {
  std::optional<std::string> path = resolve(relative_path);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

// The lock is taken on the folder itself, so no file in it (a link or a folder named ".lock")
// can make it miss.
bool lock_data_folder(const std::string& folder) {
  make_private_folder(folder);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;  // a folder that cannot be opened: nothing to guard against
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return errno != EWOULDBLOCK;
  }
  return true;  // the descriptor stays open, holding the lock, until the process ends
}

std::string percent_encode(const std::string& text, std::string_view also_kept) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      also_kept.find(static_cast<char>(c)) != std::string_view::npos;
    if (kept) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

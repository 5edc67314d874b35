#pragma once
// Opens a web address outside the game. Only http and https addresses are opened.
#include <string>
#include <vector>

class Browser {
public:
  virtual ~Browser() = default;
  // False when refused (not http/https) or when opening failed.
  bool open(const std::string& url);
  static bool allowed(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }

protected:
  virtual bool open_allowed(const std::string& url) {
    (void)url;
    return true;
  }  // headless: only recorded

private:
  std::vector<std::string> opened_;
};

#pragma once
// Watches the machine's network interfaces: the set of interfaces that are up and not
// loopback, with their addresses. The frame loop checks it every few seconds.
#include <set>
#include <string>

class NetworkWatcher {
public:
  NetworkWatcher();
  // True when the set differs from the last check (the first check is the baseline).
  bool changed();
  static std::set<std::string> current();

private:
  std::set<std::string> last_;
};

#pragma once
// Activate / deactivate and network-change events. Handlers run in the order they were
// registered; registering a handler under a key that is already registered has no further effect.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Lifecycle {
public:
  using Handlers = std::vector<std::pair<std::string, std::function<void()>>>;
  void on_activate(const std::string& key, std::function<void()> fn) { add(activate_, key, std::move(fn)); }
  void on_deactivate(const std::string& key, std::function<void()> fn) { add(deactivate_, key, std::move(fn)); }
  void on_network_change(const std::string& key, std::function<void()> fn) { add(network_, key, std::move(fn)); }
  void clear() {
    activate_.clear();
    deactivate_.clear();
    network_.clear();
  }
  // Raised by the backend. Activate only follows a deactivate, and each pair once.
  void raise_activate();
  void raise_deactivate();
  void raise_network_change();
  bool active() const { return active_; }

private:
  static void add(Handlers& list, const std::string& key, std::function<void()> fn);
  static void run(const Handlers& list);
  Handlers activate_, deactivate_, network_;
  bool active_ = true;
};

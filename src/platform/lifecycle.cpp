#include "platform/lifecycle.h"

void Lifecycle::add(Handlers& list, const std::string& key, std::function<void()> fn) {
  for (const auto& entry : list)
    if (entry.first == key) return;
  list.emplace_back(key, std::move(fn));
}

// Runs a copy, so handlers may register or clear handlers while they run.
void Lifecycle::run(const Handlers& list) {
  Handlers copy = list;
  for (auto& entry : copy)
    if (entry.second) entry.second();
}

void Lifecycle::raise_deactivate() {
  if (!active_) return;
  active_ = false;
  run(deactivate_);
}

void Lifecycle::raise_activate() {
  if (active_) return;
  active_ = true;
  run(activate_);
}

void Lifecycle::raise_network_change() { run(network_); }

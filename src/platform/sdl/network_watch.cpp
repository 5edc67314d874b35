/*
 * Turns the machine's interfaces into a sorted set of text entries and compares each fresh set
 * with the one kept from the last change, so the order in which the system lists them does not
 * matter.
 */
#include "platform/sdl/network_watch.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

NetworkWatcher::NetworkWatcher() : last_(current()) {}

std::set<std::string> NetworkWatcher::current() {
  std::set<std::string> out;
  ifaddrs* list = nullptr;
  // A failed query gives an empty set, which changed() compares like a machine with no interface
  // up.
  if (getifaddrs(&list) != 0) return out;
  // The list has one node per address, so an interface with two addresses adds two entries.
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_name || !(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
    std::string entry = it->ifa_name;
    char text[INET6_ADDRSTRLEN] = {0};
    if (it->ifa_addr && it->ifa_addr->sa_family == AF_INET) {
      inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(it->ifa_addr)->sin_addr, text, sizeof text);
      entry += std::string(" ") + text;
    } else if (it->ifa_addr && it->ifa_addr->sa_family == AF_INET6) {
      inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(it->ifa_addr)->sin6_addr, text, sizeof text);
      entry += std::string(" ") + text;
    }
    out.insert(entry);
  }
  freeifaddrs(list);
  return out;
}

bool NetworkWatcher::changed() {
  std::set<std::string> now = current();
  if (now == last_) return false;
  last_ = std::move(now);
  return true;
}

#pragma once
// Player ids: the SHA-1 of the time, the runtime's capability text, a random number and a
// call counter, written as 8-4-4-4-12 upper-case hexadecimal digits.
#include <string>

class GUID {
public:
  // A new id; the counter grows by one at each call.
  static std::string create();
  // Calls made since the app started (two ids of one millisecond still differ).
  static double counter;
  // The id form of a digest's 40 hex digits: digits 1-8, 9-12, 13-16, 17-20, 21-32, upper case.
  static std::string id_from_hex(const std::string& hex40);
};

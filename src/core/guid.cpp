/*
 * Joins several changing values into one text, hashes it and cuts the digest into an id, with a
 * static counter that carries over from call to call.
 */
#include "core/guid.h"

#include <cctype>
#include <limits>

#include "core/sha1.h"
#include "platform/numbers.h"
#include "platform/services.h"

double GUID::counter = 0;

std::string GUID::id_from_hex(const std::string& hex40) {
  std::string upper;
  for (char c : hex40) upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  // Short input is filled with zeros on the right so the cuts below stay in range; digits past the
  // 32nd are dropped.
  if (upper.size() < 32) upper.append(32 - upper.size(), '0');
  return upper.substr(0, 8) + "-" + upper.substr(8, 4) + "-" + upper.substr(12, 4) + "-" + upper.substr(16, 4) + "-" +
         upper.substr(20, 12);
}

std::string GUID::create() {
  Services& sv = services();
  std::string text = number_to_text(sv.clock ? sv.clock->now_ms() : 0);
  text += sv.runtime.capabilities;
  text += number_to_text(Math_random() * std::numeric_limits<double>::max());
  text += number_to_text(counter);
  counter += 1;
  // Each byte of the UTF-8 text stands for one character's low 8 bits.
  return id_from_hex(sha1_hex(text));
}

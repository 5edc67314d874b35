#pragma once
// SHA-1 digest (FIPS 180-1) of a byte string.
#include <array>
#include <cstdint>
#include <string>

std::array<uint8_t, 20> sha1_digest(const std::string& bytes);
// The digest as 40 lower-case hexadecimal digits.
std::string sha1_hex(const std::string& bytes);

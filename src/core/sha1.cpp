/*
 * Computes SHA-1 in memory. sha1_digest pads a copy of the input and feeds it to process_block 64
 * bytes at a time, and sha1_hex turns the resulting 20 bytes into text. The five words in h carry
 * the state from block to block, so the blocks must run in order.
 */
#include "core/sha1.h"

#include <vector>

namespace {
// n has to stay between 1 and 31, since a shift by 32 is undefined; the calls here use 1, 5 and
// 30.
uint32_t rotl(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

void process_block(const uint8_t* block, uint32_t h[5]) {
  uint32_t w[80];
  for (int t = 0; t < 16; ++t)
    w[t] = (uint32_t{block[4 * t]} << 24) | (uint32_t{block[4 * t + 1]} << 16) | (uint32_t{block[4 * t + 2]} << 8) |
           uint32_t{block[4 * t + 3]};
  for (int t = 16; t < 80; ++t) w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int t = 0; t < 80; ++t) {
    uint32_t f, k;
    if (t < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (t < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (t < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    uint32_t temp = rotl(a, 5) + f + e + w[t] + k;
    e = d;
    d = c;
    c = rotl(b, 30);
    b = a;
    a = temp;
  }
  // Added to the incoming state, not assigned, so each block's result depends on the blocks before
  // it.
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
}
}  // namespace

std::array<uint8_t, 20> sha1_digest(const std::string& bytes) {
  uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  // Padding: a 1 bit, zeros to 56 mod 64 bytes, then the bit length in 64 bits big-endian.
  std::vector<uint8_t> message(bytes.begin(), bytes.end());
  const uint64_t bit_length = static_cast<uint64_t>(bytes.size()) * 8;
  // A 3-byte input grows to 4, then 56, then 64 bytes: one block. A 56-byte input is already past
  // the mark at 57, so it pads to 120 and takes two.
  message.push_back(0x80);
  while (message.size() % 64 != 56) message.push_back(0);
  for (int i = 7; i >= 0; --i) message.push_back(static_cast<uint8_t>(bit_length >> (8 * i)));
  for (size_t offset = 0; offset < message.size(); offset += 64) process_block(message.data() + offset, h);

  std::array<uint8_t, 20> digest{};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(h[i] >> (24 - 8 * j));
  return digest;
}

std::string sha1_hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t byte : sha1_digest(bytes)) {
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0xF]);
  }
  return out;
}

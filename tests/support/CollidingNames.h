// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The hash the name look-ups once used: eight bytes at a time, "A" to "Z"
// folded to "a" to "z". Anyone who knows it can build names that all fall on
// one value, as these do.
inline std::uint64_t EarlierFoldedHash(std::string_view text) {
  std::uint64_t hash = text.size() * 0x9E3779B97F4A7C15;
  for (std::size_t at = 0; at < text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, std::min<std::size_t>(8, text.size() - at));
    for (int b = 0; b < 8; ++b) {
      const auto byte = static_cast<unsigned char>(word >> (8 * b));
      if (byte >= 'A' && byte <= 'Z') word += std::uint64_t{'a' - 'A'} << (8 * b);
    }
    hash = (hash ^ word) * 0xFF51AFD7ED558CCD;
    hash ^= hash >> 32;
  }
  return hash;
}

// count names of length bytes (a multiple of 8, at least 16) with one value of
// EarlierFoldedHash: a shared start, a word of lower-case letters that tells
// them apart, and a last word that brings the hash back to the shared value.
// Every byte is one a graph file can hold in a name: no line break, no NUL, no "-".
inline std::vector<std::string> CollidingNames(std::size_t count, std::size_t length) {
  constexpr std::uint64_t Multiplier = 0xFF51AFD7ED558CCD;
  std::uint64_t inverse = Multiplier;
  for (int i = 0; i < 6; ++i) inverse *= 2 - Multiplier * inverse;
  const std::string start(length - 16, 'p');
  const std::uint64_t target = EarlierFoldedHash(start + std::string(16, 'q'));
  const std::uint64_t beforeLast = (target ^ (target >> 32)) * inverse;
  const auto fits = [](unsigned char byte) {
    return byte != 0 && byte != '\r' && byte != '\n' && byte != '-' && !std::isupper(byte);
  };
  std::vector<std::string> names;
  for (std::uint64_t tag = 0; names.size() < count; ++tag) {
    std::string name = start + "c";
    for (std::uint64_t rest = tag, i = 0; i < 7; ++i, rest /= 26) {
      name += static_cast<char>('a' + rest % 26);
    }
    // The hash up to the last word, which then follows from it.
    std::uint64_t hash = length * 0x9E3779B97F4A7C15;
    for (std::size_t at = 0; at < name.size(); at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, name.data() + at, 8);
      hash = (hash ^ word) * Multiplier;
      hash ^= hash >> 32;
    }
    const std::uint64_t last = beforeLast ^ hash;
    std::string lastBytes(8, '\0');
    std::memcpy(lastBytes.data(), &last, 8);
    bool allFit = true;
    for (const char c : lastBytes) allFit = allFit && fits(static_cast<unsigned char>(c));
    if (allFit) names.push_back(name + lastBytes);
  }
  return names;
}

}  // namespace testsupport

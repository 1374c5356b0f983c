/*
 * Converts flags and numbers to preference text and back, one value or a whole array at a time.
 * The array functions put "#" after each element and Split cuts at each "#", so both sides must
 * keep that trailing mark.
 */
#include "core/save/preference_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace preference_text {

namespace {

constexpr char kSeparator = '#';

// Texts of different length compare unequal. Only A to Z are folded, so the device's locale plays
// no part.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// "True#False#" gives two elements, "1#2" gives only the 1, and an empty text gives none.
template <class T, class Parse>
std::vector<T> Split(std::string_view text, Parse parse) {
  std::vector<T> elements;
  size_t from = 0;
  for (size_t hash = text.find(kSeparator); hash != std::string_view::npos;
       hash = text.find(kSeparator, from)) {
    elements.push_back(parse(text.substr(from, hash - from)));
    from = hash + 1;
  }
  return elements;
}

}  // namespace

std::string FormatBool(bool value) { return value ? "True" : "False"; }

bool ParseBool(std::string_view text) { return EqualsIgnoringCase(text, "True"); }

// Seven digits can round a float: 123.456789 is stored as 123.4568.
std::string FormatNumber(float value) {
  // Written with a point whatever the device's locale; both separators read back.
  return fmt::format("{:.7g}", value);
}

float ParseNumber(std::string_view text) {
  std::string plain(text);
  std::replace(plain.begin(), plain.end(), ',', '.');
  float value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The whole text must be consumed: "1,5" gives 1.5, but "1.5x", an empty text or a leading space
  // gives 0.
  if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) return 0;
  return value;
}

std::string FormatBoolArray(std::span<const bool> values) {
  std::string text;
  for (const bool v : values) text += FormatBool(v) + kSeparator;
  return text;
}

std::string FormatNumberArray(std::span<const float> values) {
  std::string text;
  for (const float v : values) text += FormatNumber(v) + kSeparator;
  return text;
}

std::vector<bool> ParseBoolArray(std::string_view text) { return Split<bool>(text, ParseBool); }

std::vector<float> ParseNumberArray(std::string_view text) { return Split<float>(text, ParseNumber); }

}  // namespace preference_text

#pragma once
// The text forms in which the global progress is kept in the preferences:
// booleans as "True"/"False", numbers with at most seven significant digits,
// arrays as each element's text followed by "#".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace preference_text {

std::string FormatBool(bool value);
// "True" or "False", letter case ignored; anything else reads as false.
bool ParseBool(std::string_view text);
std::string FormatNumber(float value);
// Either decimal separator; anything that is not a finite number reads as 0.
float ParseNumber(std::string_view text);

std::string FormatBoolArray(std::span<const bool> values);
std::string FormatNumberArray(std::span<const float> values);
// One element per "#"; the text after the last "#" is dropped.
std::vector<bool> ParseBoolArray(std::string_view text);
std::vector<float> ParseNumberArray(std::string_view text);

}  // namespace preference_text

/*
 * Splits a script line into a verb and its arguments, and tests one value of a JSON state against
 * an expected text. The two halves share no state: ParseLine feeds the command loop, while Holds
 * decides a comparison, with Contains behind `contains` and `lacks`.
 */
#include "script.h"

#include <stdexcept>

namespace playtest {

std::optional<Command> ParseLine(std::string_view text, int line_number) {
  Command c;
  c.line = line_number;
  std::string word;
  bool quoted = false, any = false;
  auto flush = [&] {
    // `any`, not the word's length, marks a word as begun, so after a verb `""` gives an empty
    // argument while two spaces in a row give none.
    if (!any) return;
    if (c.verb.empty()) {
      c.verb = word;
    } else {
      c.args.push_back(word);
    }
    word.clear();
    any = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // A `#` begins a comment only in front of the verb; in `tap #1` it belongs to the argument.
    if (!quoted && !any && c.verb.empty() && ch == '#') return std::nullopt;
    if (ch == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n')) {
      flush();
    } else {
      word += ch;
      any = true;
    }
  }
  flush();
  if (c.verb.empty()) return std::nullopt;
  return c;
}

namespace {
bool Contains(const nlohmann::json& haystack, const nlohmann::json& needle) {
  if (haystack.is_string() && needle.is_string())
    return haystack.get<std::string>().find(needle.get<std::string>()) != std::string::npos;
  // Array items are compared whole: ["sit", "bed"] contains `sit` but not `si`, which the plain
  // string "sit" does contain.
  if (haystack.is_array())
    for (const auto& item : haystack)
      if (item == needle) return true;
  if (haystack.is_object() && needle.is_string()) return haystack.contains(needle.get<std::string>());
  return false;
}
}  // namespace

bool Holds(const nlohmann::json& state, const std::string& path, const std::string& op,
           const std::string& text) {
  nlohmann::json value;
  try {
    // JSON comes first, so `5` becomes a number and `null` a JSON null, while `Normal` does not
    // parse and is kept as a string.
    value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error&) {
    value = text;  // a bare word is a string
  }
  const nlohmann::json::json_pointer pointer(path);
  if (!state.contains(pointer)) return false;
  const nlohmann::json& actual = state.at(pointer);
  if (op == "==") return actual == value;
  if (op == "!=") return actual != value;
  if (op == "contains") return Contains(actual, value);
  if (op == "lacks") return !Contains(actual, value);
  if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    if (!actual.is_number() || !value.is_number()) return false;
    const double a = actual.get<double>(), b = value.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
  }
  throw std::invalid_argument("unknown operator " + op);
}

}  // namespace playtest

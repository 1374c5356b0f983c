#pragma once
// Reading a playtest script: one command a line, `#` begins a comment.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace playtest {

struct Command {
  std::string verb;
  std::vector<std::string> args;  // double quotes group words; they are removed
  int line = 0;
};

// None for a blank or comment line.
std::optional<Command> ParseLine(std::string_view text, int line_number);

// `PATH OP TEXT` against a state: the path is a JSON pointer, the text a JSON value.
// A missing path never holds. Throws std::invalid_argument for a bad operator or value.
bool Holds(const nlohmann::json& state, const std::string& path, const std::string& op,
           const std::string& text);

}  // namespace playtest

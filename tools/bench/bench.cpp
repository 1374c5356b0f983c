// build/bench [--playtest PATH] SCRIPT...
// Runs benchmark scripts through the playtest driver and prints one table row
// per measurement, with the goals each row is held to.
//
// A script is an ordinary playtest script. A comment line before a `measure`
// names the row and its goals:
//   # row: Seated in class | mean_ms <= 0.8 | p99_ms < 4
// Rows between `# sum: NAME | GOALS` and `# sum end` also add up into one row
// of their own: frames weighted means, the worst of the counts, and the p99 of
// all their frames from the measures' frame-time buckets.
//
// Besides what a measure prints, each row has `x_real`: how many times faster
// than real time its frames ran (the frame's own time over the mean).
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace {

struct Goal {
  std::string key, op;
  double limit = 0;
  bool Holds(const nlohmann::json& row) const {
    if (!row.contains(key) || !row[key].is_number()) return false;
    const double v = row[key].get<double>();
    if (op == "<") return v < limit;
    if (op == "<=") return v <= limit;
    if (op == ">") return v > limit;
    return v >= limit;
  }
};

struct Row {
  std::string name;
  std::vector<Goal> goals;
  nlohmann::json result;
  int sum = -1;  // the sum row this one adds to
  bool is_sum = false;
};

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  const auto last = s.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// "NAME | key op limit | ..." into a row.
Row ParseRow(const std::string& text) {
  Row row;
  std::stringstream parts(text);
  std::string part;
  std::getline(parts, part, '|');
  row.name = Trim(part);
  while (std::getline(parts, part, '|')) {
    std::stringstream words(part);
    Goal g;
    if (!(words >> g.key >> g.op >> g.limit) || (g.op != "<" && g.op != "<=" && g.op != ">" && g.op != ">="))
      throw std::runtime_error("a goal reads KEY OP NUMBER: " + part);
    row.goals.push_back(g);
  }
  return row;
}

struct Plan {
  std::string options;    // from "# playtest: ARGS"
  std::vector<Row> rows;  // measurements in script order, sums where they start
};

Plan Read(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) throw std::runtime_error("cannot read " + script.string());
  Plan plan;
  std::optional<Row> pending;
  int open_sum = -1;
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (line.rfind("# playtest:", 0) == 0) {
      plan.options = line.substr(11);
    } else if (line.rfind("# row:", 0) == 0) {
      pending = ParseRow(line.substr(6));
    } else if (line == "# sum end") {
      open_sum = -1;
    } else if (line.rfind("# sum:", 0) == 0) {
      Row sum = ParseRow(line.substr(6));
      sum.is_sum = true;
      open_sum = static_cast<int>(plan.rows.size());
      plan.rows.push_back(std::move(sum));
    } else if (line.rfind("measure", 0) == 0) {
      Row row = pending ? std::move(*pending) : Row{line, {}, {}, -1, false};
      pending.reset();
      row.sum = open_sum;
      plan.rows.push_back(std::move(row));
    }
  }
  return plan;
}

// The results of a run, one JSON object per `measure` in order.
std::vector<nlohmann::json> Run(const std::string& playtest, const Plan& plan,
                                const std::filesystem::path& script, bool& failed) {
  const std::string command = fmt::format("'{}' {} '{}'", playtest, plan.options, script.string());
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::vector<nlohmann::json> results;
  std::string line;
  for (int ch; (ch = std::fgetc(pipe)) != EOF;) {
    if (ch != '\n') {
      line += static_cast<char>(ch);
      continue;
    }
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_object() && json.contains("frames")) results.push_back(json);
    line.clear();
  }
  failed = pclose(pipe) != 0;
  return results;
}

void AddUp(std::vector<Row>& rows) {
  for (Row& row : rows) {
    if (row.sum < 0 || row.result.is_null()) continue;
    nlohmann::json& total = rows[static_cast<size_t>(row.sum)].result;
    const double frames = row.result.value("frames", 0.0);
    if (total.is_null()) total = {{"frames", 0.0}, {"mean_ms", 0.0}};
    const double before = total["frames"].get<double>();
    total["mean_ms"] = (total["mean_ms"].get<double>() * before + row.result.value("mean_ms", 0.0) * frames) /
                       std::max(1.0, before + frames);
    total["frames"] = before + frames;
    for (const char* worst : {"max_ms", "draw_calls", "triangles", "rss_mb"})
      total[worst] = std::max(total.value(worst, 0.0), row.result.value(worst, 0.0));
    const auto& buckets = row.result["histogram"];
    if (!total.contains("histogram")) total["histogram"] = std::vector<double>(buckets.size());
    for (size_t i = 0; i < buckets.size() && i < total["histogram"].size(); ++i)
      total["histogram"][i] = total["histogram"][i].get<double>() + buckets[i].get<double>();
    total["histogram_ms"] = row.result.value("histogram_ms", 0.0);
    total["frame_ms"] = row.result.value("frame_ms", 0.0);
  }
  // The p99 of all the frames added up: the upper edge of the bucket that holds it.
  for (Row& row : rows) {
    if (!row.is_sum || !row.result.contains("histogram")) continue;
    const auto& buckets = row.result["histogram"];
    const double wanted = std::floor(row.result["frames"].get<double>() * 99 / 100);
    double below = 0;
    for (size_t i = 0; i < buckets.size(); ++i) {
      below += buckets[i].get<double>();
      if (below > wanted) {
        row.result["p99_ms"] = static_cast<double>(i + 1) * row.result["histogram_ms"].get<double>();
        break;
      }
    }
  }
  for (Row& row : rows) {
    nlohmann::json& r = row.result;
    if (r.is_object() && r.value("mean_ms", 0.0) > 0)
      r["x_real"] = r.value("frame_ms", 0.0) / r["mean_ms"].get<double>();
  }
}

std::string Cell(const nlohmann::json& r, const char* key, int decimals) {
  if (!r.contains(key) || !r[key].is_number()) return "-";
  return fmt::format("{:.{}f}", r[key].get<double>(), decimals);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Runs benchmark scripts through the playtest driver and prints a table."};
  std::string playtest;
  std::vector<std::string> scripts;
  cli.add_option("--playtest", playtest, "The playtest driver (default: beside this program)");
  cli.add_option("SCRIPT", scripts, "Benchmark scripts")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (playtest.empty())
    playtest = (std::filesystem::canonical("/proc/self/exe").parent_path() / "playtest").string();
  // No sound card is needed, and the software renderer gets the eight cores it is judged on.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("LP_NUM_THREADS", "8", 0);

  bool all_met = true;
  const char* const kLine = "{:<50} {:>7} {:>8} {:>6} {:>7} {:>7} {:>6} {:>9} {:>6} {:>9}  {}\n";
  fmt::print(fmt::runtime(kLine), "row", "frames", "mean ms", "x real", "p99 ms", "max ms", "calls",
             "triangles", "rss MB", "beyond ms", "goals");
  for (const std::string& script : scripts) {
    Plan plan;
    try {
      plan = Read(script);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench: %s\n", e.what());
      return 2;
    }
    bool failed = false;
    const auto results = Run(playtest, plan, script, failed);
    size_t next = 0;
    for (Row& row : plan.rows)
      if (!row.is_sum && next < results.size()) row.result = results[next++];
    AddUp(plan.rows);
    fmt::print("{}\n", std::filesystem::path(script).stem().string());
    for (const Row& row : plan.rows) {
      const nlohmann::json& r = row.result;
      std::string verdict;
      for (const Goal& g : row.goals) {
        const bool met = !r.is_null() && g.Holds(r);
        all_met = all_met && met;
        verdict += fmt::format("{}{} {} {:g}{}", verdict.empty() ? "" : ", ", g.key, g.op, g.limit,
                               met ? "" : " MISSED");
      }
      fmt::print(fmt::runtime(kLine), (row.is_sum ? "= " : "  ") + row.name, Cell(r, "frames", 0),
                 Cell(r, "mean_ms", 3), Cell(r, "x_real", 1), Cell(r, "p99_ms", 2), Cell(r, "max_ms", 2),
                 Cell(r, "draw_calls", 0), Cell(r, "triangles", 0), Cell(r, "rss_mb", 0),
                 Cell(r, "beyond_ms", 0), verdict);
    }
    if (failed) {
      fmt::print("  the script failed; its log is above\n");
      all_met = false;
    }
    std::fflush(stdout);
  }
  return all_met ? 0 : 1;
}

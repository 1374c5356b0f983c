/*
 * Turns JSON text into a PublisherSettings through two tables that pair a key with a pointer to
 * the member it fills. LoadPublisherSettings reads the file and hands its text to
 * ParsePublisherSettings, which runs ReadGroup once per table. ReadGroup reports trouble by
 * throwing, and the parser's catch turns that into a log line and empty settings.
 */
#include "engine/platform/publisher_settings.h"

#include <array>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace engine {

namespace {

using Field = std::string PublisherSettings::*;
// Where each entry sits in the file, and where it goes.
constexpr std::array<std::pair<std::string_view, Field>, 3> kLinks{{
    {"store", &PublisherSettings::store_link},
    {"social", &PublisherSettings::social_link},
    {"video_channel", &PublisherSettings::video_channel_link},
}};
constexpr std::array<std::pair<std::string_view, Field>, 6> kAdUnits{{
    {"ios_interstitial", &PublisherSettings::ios_interstitial_id},
    {"android_interstitial", &PublisherSettings::android_interstitial_id},
    {"ios_banner", &PublisherSettings::ios_banner_id},
    {"android_banner", &PublisherSettings::android_banner_id},
    {"ios_rewarded_video", &PublisherSettings::ios_rewarded_video_id},
    {"android_rewarded_video", &PublisherSettings::android_rewarded_video_id},
}};

// Reads one group; a wrong type anywhere spoils the whole file, since half a
// publisher's settings would show the wrong store.
void ReadGroup(const nlohmann::json& root, std::string_view group,
               std::span<const std::pair<std::string_view, Field>> fields, PublisherSettings& out) {
  auto it = root.find(group);
  // A group left out is no error and leaves its members empty; one present as a list or null
  // throws.
  if (it == root.end()) return;
  if (!it->is_object()) throw std::runtime_error(std::string(group) + " is not an object");
  for (const auto& [key, field] : fields) {
    auto entry = it->find(key);
    if (entry == it->end()) continue;
    // With {"links": {"store": 5}} this throws "links.store is not text", the reason that ends up
    // in the log.
    if (!entry->is_string())
      throw std::runtime_error(std::string(group) + "." + std::string(key) + " is not text");
    out.*field = entry->get<std::string>();
  }
}

}  // namespace

PublisherSettings ParsePublisherSettings(std::string_view json) {
  try {
    const auto root = nlohmann::json::parse(json);
    if (!root.is_object()) throw std::runtime_error("not an object");
    // Filled as a local, so when ad_units throws after links was read, the links already stored
    // are dropped too.
    PublisherSettings settings;
    ReadGroup(root, "links", kLinks, settings);
    ReadGroup(root, "ad_units", kAdUnits, settings);
    return settings;
  } catch (const std::exception& e) {
    Log("Publisher settings are damaged and left empty: {}", e.what());
    return {};
  }
}

PublisherSettings LoadPublisherSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log("Publisher settings not found: {}", file.filename().string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string, which fails to parse and is logged as damaged, not as
  // missing.
  return ParsePublisherSettings(text.str());
}

}  // namespace engine

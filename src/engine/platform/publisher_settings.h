#pragma once
// The publisher's settings: store and social links, the advertising network's
// ad-unit identifiers and the video channel's address. One JSON file, empty as
// shipped; a publisher fills it in without touching the code.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct PublisherSettings {
  std::string store_link;
  std::string social_link;
  std::string video_channel_link;
  // One per platform and kind of advertisement.
  std::string ios_interstitial_id;
  std::string android_interstitial_id;
  std::string ios_banner_id;
  std::string android_banner_id;
  std::string ios_rewarded_video_id;
  std::string android_rewarded_video_id;
};

// A missing or damaged file gives empty settings and one log line; absent
// entries stay empty.
PublisherSettings ParsePublisherSettings(std::string_view json);
PublisherSettings LoadPublisherSettings(const std::filesystem::path& file);

}  // namespace engine

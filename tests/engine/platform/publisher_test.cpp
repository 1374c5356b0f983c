/*
 * Covers two gates for text that comes from outside the code: which links may be opened, and how
 * the publisher's JSON settings are read. Both answer bad input with a plain result and a log line
 * instead of an exception. The log is therefore cleared or measured before a call, and its lines
 * are part of what is checked.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/open_url.h"
#include "engine/platform/publisher_settings.h"

namespace engine {
namespace {

TEST(OpenUrl, OnlyHttpsLinksAreOpened) {
  // The scheme may be in either case, but a host must follow it, and a space or line break
  // anywhere refuses the whole link.
  const struct {
    const char* url;
    bool openable;
  } cases[] = {
      {"https://example.org/game", true},
      {"HTTPS://example.org", true},
      {"http://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org\n--flag", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;

  const size_t from = RecentLogLines().size();
  EXPECT_FALSE(OpenUrl("http://example.org"));
  EXPECT_TRUE(LoggedSince("Refused to open a link that is not https: \"http://example.org\"", from));
}

TEST(PublisherSettings, ReadsTheLinksAndAdUnits) {
  const auto s = ParsePublisherSettings(R"({
    "links": {"store": "https://store.example/wendaloo", "video_channel": "https://video.example/c"},
    "ad_units": {"android_rewarded_video": "unit-6", "ios_banner": "unit-3"},
    "unknown": 4
  })");
  EXPECT_EQ(s.store_link, "https://store.example/wendaloo");
  EXPECT_EQ(s.video_channel_link, "https://video.example/c");
  // A link the file leaves out reads as empty, and the unknown key beside the groups does no harm.
  EXPECT_EQ(s.social_link, "");
  EXPECT_EQ(s.android_rewarded_video_id, "unit-6");
  EXPECT_EQ(s.ios_banner_id, "unit-3");
}

TEST(PublisherSettings, TheShippedFileIsWholeAndEmpty) {
  // Built from this source file's own path, so the test does not count on a certain working
  // folder.
  const auto file = std::filesystem::path(__FILE__).parent_path() / "../../../assets/settings/publisher.json";
  ClearRecentLogLines();
  const auto s = LoadPublisherSettings(file);
  // The message after << is only evaluated when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(RecentLogLines().empty()) << RecentLogLines().front();
  EXPECT_EQ(s.store_link + s.social_link + s.video_channel_link + s.android_rewarded_video_id, "");
}

TEST(PublisherSettings, AMissingFileGivesEmptySettings) {
  ClearRecentLogLines();
  EXPECT_EQ(LoadPublisherSettings("no-such-folder/publisher.json").store_link, "");
  EXPECT_EQ(RecentLogLines().size(), 1u);
}

TEST(PublisherSettings, ADamagedFileGivesEmptySettingsAndOneLogLine) {
  // Settings are taken whole or not at all: in the second row the store link is valid, but the
  // wrong type of its neighbour drops it too.
  const char* damaged[] = {
      R"({"links": {"store": "https://store.example")",                 // cut short
      R"({"links": {"store": "https://store.example", "social": 5}})",  // wrong type
      R"({"links": "https://store.example"})",
      R"(["https://store.example"])",
      "",
  };
  for (const char* text : damaged) {
    ClearRecentLogLines();
    const auto s = ParsePublisherSettings(text);
    EXPECT_EQ(s.store_link, "") << text;
    EXPECT_EQ(RecentLogLines().size(), 1u) << text;
  }
}

}  // namespace
}  // namespace engine

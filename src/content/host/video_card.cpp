/*
 * Puts a card over the game while the desktop host reports a running video, with a countdown and a
 * button that cancels it. AddHostCard builds the card once, hidden, and a view component then
 * brings it in line with the host's state after each frame.
 */
#include "content/host/video_card.h"

#include <cmath>

#include <fmt/format.h>

#include "core/language/language_manager.h"
#include "engine/platform/desktop_host.h"
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace content {

namespace {

namespace ui = engine::ui;

// Shows the card while the host says a video runs.
class VideoCardView final : public engine::Component {
 public:
  VideoCardView(engine::DesktopHost& host, engine::Object& card, ui::Text& countdown)
      : host_(host), card_(&card), countdown_(&countdown) {}

 private:
  void OnAfterFrame(float) override {
    const auto& video = host_.video_card();
    if (card_) card_->SetActive(video.showing);
    if (!video.showing || !countdown_) return;
    const bool english = LanguageManager::mLanguage == Language::English;
    // Rounded up, so 2.1 seconds left shows as 3 and 0 appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(video.seconds_left));
    countdown_->text =
        english ? fmt::format("A short video… {}", seconds) : fmt::format("短片播放中… {}", seconds);
  }

  engine::DesktopHost& host_;
  engine::Ref<engine::Object> card_;
  engine::Ref<ui::Text> countdown_;
};

}  // namespace

void AddHostCard(engine::Game& game) {
  // With another kind of host, or none, the cast gives null and no card is made.
  auto* host = dynamic_cast<engine::DesktopHost*>(game.Get<engine::Host>());
  if (!host) return;
  engine::Object& root = game.Create("HostCard");
  game.MarkSurvivesLoads(root);
  // 200 ranks above the loading curtain's 100.
  engine::Object& canvas = ui::MakeCanvas(game, "VideoCard", 200);
  canvas.SetParent(&root, false);
  ui::MakePanel(canvas, "Shade", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.12f, 0.1f, 0.18f, 0.85f});
  ui::MakePanel(canvas, "Card", {{0.5f, 0.5f}, {0, 0}, {560, 300}});
  ui::Text& countdown = ui::MakeLabel(canvas, "Countdown", "", {{0.5f, 0.5f}, {0, 60}, {500, 80}}, 34);
  ui::Button& cancel =
      ui::MakeButton(canvas, "CancelVideo", "✕", {{0.5f, 0.5f}, {0, -70}, {120, 80}}, ui::palette::kBrick);
  cancel.on_click = [host] { host->CancelVideo(); };
  // The view sits on the root, which stays active, and not on the canvas that it switches.
  root.AddComponent<VideoCardView>(*host, canvas, countdown);
  canvas.SetActive(false);
}

}  // namespace content

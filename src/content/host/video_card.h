#pragma once
// The desktop's card for a rewarded video: while the stand-in host "plays" one,
// a plain card covers the screen with its countdown and a cancel button.

namespace engine {
class Game;
}

namespace content {
// Adds the card, which lives for the whole program; nothing when the host plays no videos.
void AddHostCard(engine::Game& game);
}  // namespace content

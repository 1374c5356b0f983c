#pragma once
// The football club's ball on the pitch behind the school, with the pitch's two
// goals; the basketball club's ball and its hoop on the court.

namespace engine {
class Game;
}

namespace content {

void BuildClubBall(engine::Game& game);

}  // namespace content

#pragma once
// The school's population: the girl, boy and teacher templates the spawner
// brings people in from, each a walking agent with its node machine, its day
// and its wardrobe of bodies.

namespace engine {
class Game;
}
class StudentMgr;

namespace content {

void BuildPeople(engine::Game& game, StudentMgr& spawner);

}  // namespace content

#pragma once

namespace app {
// The game's command line: opens the window and plays until the player quits.
int Main(int argc, char** argv);
}  // namespace app

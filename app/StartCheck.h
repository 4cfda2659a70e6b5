#pragma once
// The check made before the game starts: every designer table is read from the asset root and every
// rule of the table registry is run. A table the game cannot use stops the start with one message that
// lists each problem (file, row, field, reason) instead of a crash or a wave that never ends. Headless
// runs print it and exit with kExitUnusableTables; with a window (or a screenshot) the error screen below
// shows it until the player closes it.
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace idlefort::app {

inline constexpr int kExitUnusableTables = 3;
// The build index of the error screen; it is registered only when the check fails.
inline constexpr int kStartErrorSceneIndex = 98;

// Every problem of the tables under the current asset root; empty when the game can start.
std::vector<std::string> CheckDesignerTables();

// The message printed for the problems: a first line saying the game cannot start, then one indented
// line per problem.
std::string UnusableTablesMessage(const std::vector<std::string>& problems);

// A screen with the message: a title, the first problems (and how many more there are), and a Close
// button that quits.
void BuildStartErrorScene(engine::Runtime& rt, const std::vector<std::string>& problems);

}  // namespace idlefort::app

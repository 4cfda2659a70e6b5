#pragma once
// The outside services of a run of the executable, and the service root every scene starts with.
#include <string>

namespace engine {
class Runtime;
}

namespace idlefort::app {

struct Options;

// Installs the local stand-ins: on the scenario of --services, or on the quiet default (every service
// answers at once and succeeds), writing analytics and attribution events to analytics.jsonl in the data
// folder. Keeps --no-ads-test for the service root. False, with a message naming the file and the key,
// when the scenario cannot be used.
bool InstallServices(engine::Runtime& rt, const Options& options, std::string& error);

// Starts the service root in the scene being built; once it exists (it survives scene loads), later
// scenes find it. Every scene's builder calls this first.
void StartServiceRoot(engine::Runtime& rt);

}  // namespace idlefort::app

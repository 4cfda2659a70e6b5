#pragma once
// Screens and dialogs that can be opened by a short lower-case name ("quit", "demoads"), so that
// `--open NAME` and play scripts reach any screen in one step. A screen registers its opener when the
// app starts; the directory belongs to the runtime, so a test's fresh runtime starts empty.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace idlefort {

class ScreenDirectory {
public:
  // Opens the screen in the current scene; false (with `error` set) when it cannot be opened there.
  using Opener = std::function<bool(engine::Runtime& rt, std::string& error)>;

  // Adds or replaces the opener of `name`.
  static void Register(std::string name, Opener opener);
  // Opens `name`; an unknown name is an error that lists the known ones.
  static bool Open(engine::Runtime& rt, std::string_view name, std::string& error);
  static std::vector<std::string> Names(engine::Runtime& rt);

  struct State {
    std::map<std::string, Opener, std::less<>> openers;
  };
};

}  // namespace idlefort

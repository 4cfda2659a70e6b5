/*
 * Turns a script's text into a list of steps and plays them against a Runtime, one game frame per
 * BeforeFrame call that returns Running. Parsing rejects the whole script at its first bad line,
 * before anything is played, while widget and screen names are looked up only when their step
 * starts. StartStep does a step's immediate work and leaves the frames it needs in waitFrames_,
 * which BeforeFrame counts down before it starts the next step. A press also leaves a pending
 * release, sent on the step's last frame.
 */
#include "engine/platform/PlayScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Splits a line into words; a word in double quotes may hold spaces ("Wave 3"). Returns false on an
// unclosed quote.
bool Words(std::string_view line, std::vector<std::string>& out) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      // There are no escapes: the next quote ends the word, and two quotes in a row give an empty
      // word. A quote in the middle of an unquoted word is an ordinary character.
      const size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) return false;
      out.emplace_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
      out.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

// The whole word must be a finite number: "2.5s" stops at the s, so p != end, and "inf" or "nan",
// which from_chars accepts, fail the last test.
bool Number(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// Rounds to the nearest frame: 2.5 s gives 150, and 0.008 s is 0.48 of a frame and gives 0.
int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds / PlayScriptRunner::kFrameSeconds)); }

}  // namespace

std::optional<PlayScript> PlayScript::Parse(std::string_view text, std::string_view file, std::string& error) {
  PlayScript script;
  script.file = std::string(file);
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  // Holds lineNo by reference, so a message names the line being read. Returning nullopt lets each
  // check end Parse with a single return.
  auto bad = [&](const std::string& what) {
    error = script.file + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Load reads in binary mode, so CRLF files keep their '\r'; left in, it would stick to the
    // last word and "wait 1" would fail as a number.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<std::string> w;
    if (!Words(raw, w)) return bad("a quote is not closed");
    // Only a # that opens the first word makes a comment. Later in a line it counts as an
    // argument, so "wait 1 # pause" is refused.
    if (w.empty() || w[0][0] == '#') continue;
    PlayStep step;
    step.line = lineNo;
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    // tap/hold take a name or two coordinates; hold adds its seconds.
    auto target = [&](size_t from, size_t count) -> bool {
      // A single word is taken as a name even when it looks like a number.
      if (count == 1) {
        step.byName = true;
        step.name = w[from];
        return true;
      }
      double x = 0, y = 0;
      if (count != 2 || !Number(w[from], x) || !Number(w[from + 1], y)) return false;
      step.point = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    };
    if (verb == "wait") {
      step.kind = PlayStep::Kind::Wait;
      if (args != 1 || !Number(w[1], step.seconds) || step.seconds < 0)
        return bad("wait needs a number of seconds, 0 or more");
    } else if (verb == "tap") {
      step.kind = PlayStep::Kind::Tap;
      if (!target(1, args)) return bad("tap needs a widget name or two canvas coordinates");
    } else if (verb == "hold") {
      step.kind = PlayStep::Kind::Hold;
      // The last word is the duration and the words before it are the target: "hold BtnAttack 1.5"
      // passes one word to target, "hold 360 1100 1.5" passes two.
      if (args < 2 || !Number(w.back(), step.seconds) || step.seconds < 0 || !target(1, args - 1))
        return bad("hold needs a widget name or two canvas coordinates, then seconds");
    } else if (verb == "key") {
      step.kind = PlayStep::Kind::Key;
      if (args != 1 || w[1] != "back") return bad("key knows only 'back'");
      step.name = w[1];
    } else if (verb == "expect-text") {
      step.kind = PlayStep::Kind::ExpectText;
      if (args != 1 || w[1].empty()) return bad("expect-text needs one text (in double quotes if it has spaces)");
      step.name = w[1];
    } else if (verb == "screenshot") {
      step.kind = PlayStep::Kind::Screenshot;
      if (args != 1) return bad("screenshot needs one file name");
      step.name = w[1];
    } else if (verb == "open") {
      step.kind = PlayStep::Kind::Open;
      if (args != 1) return bad("open needs one screen name");
      step.name = w[1];
    } else if (verb == "quit") {
      step.kind = PlayStep::Kind::Quit;
      if (args != 0) return bad("quit takes nothing after it");
    } else {
      return bad("unknown step '" + verb + "' (wait, tap, hold, key, expect-text, screenshot, open, quit)");
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

std::optional<PlayScript> PlayScript::Load(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // On Linux a folder can open for reading and then yield no text, which would parse as an empty
  // script and end as a success.
  if (std::filesystem::is_directory(file, ec)) {
    error = file.string() + ": is a folder, not a play script";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

PlayScriptRunner::PlayScriptRunner(PlayScript script, std::filesystem::path screenshotDir, ScreenshotHook screenshot)
    : script_(std::move(script)), shotDir_(std::move(screenshotDir)), screenshot_(std::move(screenshot)) {}

// Returns false so that StartStep can record the failure and leave in one statement.
bool PlayScriptRunner::Fail(const PlayStep& step, const std::string& what) {
  status_ = Status::Failed;
  failure_ = script_.file + ":" + std::to_string(step.line) + ": " + what;
  return false;
}

// Names may repeat, so a match that is not interactable is passed over for the next one. The
// second pass skips objects with a Selectable; otherwise a button turned down by the first pass
// would be found again through its rectangle.
std::optional<Vec2> PlayScriptRunner::Resolve(Runtime& rt, const PlayStep& step) {
  if (!step.byName) return step.point;
  for (Selectable* s : rt.FindAll<Selectable>()) {
    if (s->gameObject().name() != step.name || !s->IsInteractable()) continue;
    if (auto* rect = s->gameObject().GetComponent<RectTransform>()) return rect->CanvasRect().center();
  }
  // Widgets of our own that take presses without being a Selectable (a carousel, a card).
  for (RectTransform* rect : rt.FindAll<RectTransform>())
    if (rect->gameObject().name() == step.name && !rect->gameObject().GetComponent<Selectable>())
      return rect->CanvasRect().center();
  return std::nullopt;
}

// Called only while waitFrames_ is 0, so a kind that does not set it takes no frame and the next
// step starts in the same BeforeFrame call.
bool PlayScriptRunner::StartStep(Runtime& rt, const PlayStep& step) {
  switch (step.kind) {
    case PlayStep::Kind::Wait:
      waitFrames_ = FramesFor(step.seconds);
      return true;
    case PlayStep::Kind::Tap:
    case PlayStep::Kind::Hold: {
      const std::optional<Vec2> at = Resolve(rt, step);
      if (!at) return Fail(step, "no shown, interactable widget named '" + step.name + "'");
      Input::InjectPointer(PointerAction::Down, *at);
      releasePending_ = true;
      releaseAt_ = *at;
      // The press is injected now and the release when waitFrames_ is down to 1. Hold 1.5 gives 90
      // + 1 = 91, so the release comes 90 frames after the press. Hold 0 gives 1 and is raised to
      // 2, or press and release would fall in the same frame.
      waitFrames_ = step.kind == PlayStep::Kind::Tap ? 2 : FramesFor(step.seconds) + 1;
      if (waitFrames_ < 2) waitFrames_ = 2;
      return true;
    }
    case PlayStep::Kind::Key:
      Input::InjectBack();
      waitFrames_ = 1;
      return true;
    case PlayStep::Kind::ExpectText:
      // A case-sensitive substring match: "Wave 3" is also found in "Wave 30".
      for (Text* t : rt.FindAll<Text>())
        if (t->enabled && t->text.find(step.name) != std::string::npos) return true;
      return Fail(step, "no shown text contains \"" + step.name + "\"");
    case PlayStep::Kind::Screenshot: {
      // An absolute name replaces shotDir_, as path's / operator does.
      const std::filesystem::path file = shotDir_.empty() ? std::filesystem::path(step.name) : shotDir_ / step.name;
      std::error_code ec;
      // The error code is not examined; the step's result depends on what the hook returns.
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
      if (!screenshot_) return Fail(step, "screenshots need a screen (run with --screenshot or in the window)");
      if (!screenshot_(file)) return Fail(step, "could not write the screenshot " + file.string());
      return true;
    }
    case PlayStep::Kind::Open: {
      // Used as it stands when no hook is set; a hook that fails supplies its own reason.
      std::string error = "nothing opens screens by name here";
      if (!open_ || !open_(rt, step.name, error)) return Fail(step, error);
      waitFrames_ = 1;
      return true;
    }
    case PlayStep::Kind::Quit:
      status_ = Status::Done;
      return true;
  }
  return true;
}

// Loops so that steps without frames run back to back, until one needs a frame, fails or ends the
// script. Once the status is Done or Failed, further calls change nothing.
PlayScriptRunner::Status PlayScriptRunner::BeforeFrame(Runtime& rt) {
  while (status_ == Status::Running) {
    if (waitFrames_ > 0) {
      if (releasePending_ && waitFrames_ == 1) {
        Input::InjectPointer(PointerAction::Up, releaseAt_);
        releasePending_ = false;
      }
      --waitFrames_;
      ++frames_;
      return status_;  // this frame belongs to the running step
    }
    if (next_ >= script_.steps.size()) {
      status_ = Status::Done;
      break;
    }
    // next_ moves on before the step starts, so each step is started once.
    const PlayStep& step = script_.steps[next_++];
    if (!StartStep(rt, step)) break;
  }
  return status_;
}

}  // namespace engine

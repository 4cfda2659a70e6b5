/*
 * Decides whether the game may start and tells the player when it may not. CheckDesignerTables
 * collects the problems as plain lines; the same list then feeds the terminal message and the
 * error scene, which repeats the first ten. An empty list means that the tables are usable.
 */
#include "app/StartCheck.h"

#include <string_view>

#include "data/DataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace idlefort::app {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::TextAnchor;

// Problems shown on the screen; the rest are counted (the terminal and the log have them all).
constexpr std::size_t kShownProblems = 10;

}  // namespace

std::vector<std::string> CheckDesignerTables() {
  // Each problem is logged as its table loads; the message lists them all, so the log stays quiet here.
  engine::LogSink previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  DataSystem tables;
  std::vector<std::string> problems = tables.ValidateAll();
  // The silent sink stays in force until the old one is put back, so a return added above this
  // line would leave the rest of the run without a log.
  engine::SetLogSink(std::move(previous));
  return problems;
}

// One problem gives "(1 problem)", two give "(2 problems)". Each line, the last one too, ends in a
// line break, so the caller prints the text without adding one.
std::string UnusableTablesMessage(const std::vector<std::string>& problems) {
  std::string message = "the designer tables cannot be used (" + std::to_string(problems.size()) +
                        (problems.size() == 1 ? " problem" : " problems") + "); the game does not start:\n";
  for (const std::string& p : problems) message += "  " + p + "\n";
  return message;
}

void BuildStartErrorScene(engine::Runtime& rt, const std::vector<std::string>& problems) {
  rt.CreateObject("Main Camera").AddComponent<engine::Camera>();
  engine::GameObject& canvas = ui::CreateCanvas(rt, "Canvas");

  engine::GameObject& panel = ui::CreateElement(canvas, "Panel");
  ui::RectOf(panel).Stretch(24, 24, 24, 24);
  ui::AddImage(panel, "ui/Panel_Dark", engine::ImageType::Sliced);

  engine::GameObject& title = ui::CreateElement(panel, "Title");
  ui::RectOf(title).Place({0.5f, 1}, {0, -80}, {620, 80});
  engine::Text& heading = ui::AddText(title, "The game cannot start", 44, Color::White());
  heading.bold = true;

  engine::GameObject& lead = ui::CreateElement(panel, "Lead");
  ui::RectOf(lead).Place({0.5f, 1}, {0, -150}, {620, 60});
  ui::AddText(lead, "Its designer tables have problems. Fix them and start again:", 24, Color::Hex(0xffe599));

  // With 13 problems, ten are listed and the last line says "... and 3 more"; with exactly ten
  // there is no such line.
  std::string shown;
  for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i) shown += "- " + problems[i] + "\n\n";
  if (problems.size() > kShownProblems)
    shown += "... and " + std::to_string(problems.size() - kShownProblems) + " more (all are on the terminal).";
  engine::GameObject& list = ui::CreateElement(panel, "Problems");
  // The margins keep the list clear of its neighbours: 150 at the bottom passes the Close button,
  // whose upper edge is at 80 + 45 = 125, and 200 at the top passes the lead text, which ends at
  // 150 + 30 = 180.
  ui::RectOf(list).Stretch(40, 150, 40, 200);
  engine::Text& lines = ui::AddText(list, shown, 20, Color::Hex(0xfff3d6), TextAnchor::UpperLeft);
  lines.richText = false;  // file names and cell texts are shown as they are
  lines.raycastTarget = false;

  engine::GameObject& close = ui::CreateButton(panel, "Close", "Close", "ui/Button_Red");
  ui::RectOf(close).Place({0.5f, 0}, {0, 80}, {260, 90});
  close.GetComponent<engine::Button>()->onClick.AddListener([&rt] { rt.Quit(); });
}

}  // namespace idlefort::app

// Rich-text tags: any text splits into runs whose texts join into the text as shown, never an empty
// run and never two neighbours of the same style.
#include <string>

#include "FuzzSupport.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using idlefort::fuzz::Check;
  const std::string_view text = idlefort::fuzz::Text(data, size);
  const std::vector<engine::TextRun> runs = engine::ParseRichText(text);
  std::string joined;
  for (size_t i = 0; i < runs.size(); ++i) {
    Check(!runs[i].text.empty(), "no empty run");
    if (i > 0) {
      const engine::TextRun& a = runs[i - 1];
      const engine::TextRun& b = runs[i];
      Check(a.bold != b.bold || a.hasColor != b.hasColor || (a.hasColor && !(a.color == b.color)),
            "neighbours differ in style");
    }
    joined += runs[i].text;
  }
  Check(joined == engine::StripRichText(text), "the runs join into the text as shown");
  Check(joined.size() <= text.size(), "markup only ever takes text away");
  engine::Color color;
  engine::ParseColorValue(text, color);
  return 0;
}

// Translation tables with "{0}" formatting: any text of a table's file loads or is refused with a
// message; a loaded table answers each key with its text (the key itself when the text is empty), and
// every text formats with arguments of every kind without a crash, coming back unchanged when it is
// malformed for that many arguments.
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Localization.h"

namespace {

using idlefort::fuzz::Check;

const engine::FormatArg kArgs[] = {std::string("Boss"), int64_t{-12}, uint64_t{99}, 1.0 / 3, 2.5f, true};

void FormatEveryWay(std::string_view text) {
  for (size_t n = 0; n <= std::size(kArgs); ++n) {
    const std::string out = engine::FormatArgs(text, std::span(kArgs, n));
    if (!engine::IsValidFormat(text, n)) Check(out == text, "a malformed text is shown as written");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  idlefort::fuzz::QuietLog();
  const std::string_view json = idlefort::fuzz::Text(data, size);
  engine::Localization localization;
  const bool loaded = localization.LoadTable("en", json, "fuzz");
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  Check(loaded == (!doc.is_discarded() && doc.is_object()), "a table loads exactly when it is an object");
  if (!loaded) {
    FormatEveryWay(json);
    return 0;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string text = localization.Translate(it.key());
    if (it.value().is_string() && !it.value().get_ref<const std::string&>().empty()) {
      // A repeated key in the file: the last one wins in both readers.
      Check(text == it.value().get<std::string>(), "a key answers with its text");
    } else {
      Check(text == it.key(), "a key without a text answers with itself");
    }
    FormatEveryWay(text);
  }
  return 0;
}

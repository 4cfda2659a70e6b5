/*
 * Maps sprite names to art files and reads a file's native size without decoding the image. The
 * public lookups go through TheCache, one table shared by all callers and tied to the current
 * asset root: Lookup finds the file on first use and remembers misses too, and NativeSize adds the
 * size when first asked. Borders are set by callers, not read from files.
 */
#include "engine/render/SpriteLibrary.h"

#include <charconv>
#include <fstream>
#include <map>
#include <string>

#include "engine/assets/Assets.h"

namespace engine::SpriteLibrary {
namespace {

struct Entry {
  std::filesystem::path file;
  std::optional<Vec2> size;
  bool sizeRead = false;
};

struct Cache {
  std::filesystem::path root;
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, Insets, std::less<>> borders;
};

Cache& TheCache() {
  static Cache cache;
  // A changed asset root makes the found paths stale, so the entries go; borders stay, as they do
  // not come from files.
  if (cache.root != Assets::Root()) {
    cache.root = Assets::Root();
    cache.entries.clear();
  }
  return cache;
}

// The returned reference lasts until the entries are cleared, by ClearCache or by a change of
// root.
Entry& Lookup(std::string_view sprite) {
  Cache& c = TheCache();
  auto it = c.entries.find(sprite);
  if (it != c.entries.end()) return it->second;
  Entry e;
  if (!sprite.empty()) {
    const std::string logical = "art/" + std::string(sprite);
    // An SVG wins over a PNG of the same name.
    e.file = Assets::Find(logical, ".svg");
    if (e.file.empty()) e.file = Assets::Find(logical, ".png");
  }
  return c.entries.emplace(std::string(sprite), std::move(e)).first->second;
}

// The value of attribute `name` in the first <svg ...> tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // In stroke-width="2" width="64" the first match for width follows a dash and is passed over;
    // the second follows a space and yields 64.
    const bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                          tag[pos - 1] == '\r';
    size_t p = pos + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (boundary && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && tag[p] == ' ') ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        const char quote = tag[p];
        const size_t end = tag.find(quote, p + 1);
        if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
      }
    }
    pos += name.size();
  }
  return {};
}

// A length such as "128", "128px" or "12.5"; nullopt for other units (%, em ...).
std::optional<float> Length(std::string_view v) {
  float out = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || out <= 0) return std::nullopt;
  // What follows the number decides: "100%" leaves "%" and is refused, so ParseSvgSize turns to
  // the viewBox.
  std::string_view rest(ptr, static_cast<size_t>(v.data() + v.size() - ptr));
  if (!rest.empty() && rest != "px") return std::nullopt;
  return out;
}

// Reads only the start of the file: a PNG keeps its width and height as big-endian 32-bit numbers
// at bytes 16 and 20, so the bytes 0 0 1 0 mean 256. A file shorter than 24 bytes has no size.
std::optional<Vec2> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return std::nullopt;
  auto be = [&](int at) {
    return static_cast<float>((uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
                              (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]));
  };
  return Vec2{be(16), be(20)};
}

}  // namespace

std::optional<Vec2> ParseSvgSize(std::string_view svg) {
  const size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(start + 4, end - start - 4);
  auto w = Length(Attribute(tag, "width"));
  auto h = Length(Attribute(tag, "height"));
  if (w && h) return Vec2{*w, *h};
  // Without a usable width and height pair, the last two viewBox numbers are the size: "0 0 64 32"
  // gives 64 x 32. Fewer than four numbers give none.
  std::string_view box = Attribute(tag, "viewBox");
  float v[4] = {};
  int n = 0;
  const char* p = box.data();
  const char* e = box.data() + box.size();
  while (n < 4 && p < e) {
    while (p < e && (*p == ' ' || *p == ',')) ++p;
    auto [next, ec] = std::from_chars(p, e, v[n]);
    if (ec != std::errc()) break;
    p = next;
    ++n;
  }
  if (n == 4 && v[2] > 0 && v[3] > 0) return Vec2{v[2], v[3]};
  return std::nullopt;
}

std::filesystem::path FileOf(std::string_view sprite) { return Lookup(sprite).file; }

bool Exists(std::string_view sprite) { return !Lookup(sprite).file.empty(); }

std::optional<Vec2> NativeSize(std::string_view sprite) {
  Entry& e = Lookup(sprite);
  if (!e.sizeRead) {
    // Set before reading, so a file that yields no size is not opened again.
    e.sizeRead = true;
    if (!e.file.empty()) {
      if (e.file.extension() == ".png") {
        e.size = PngSize(e.file);
      } else {
        std::ifstream in(e.file, std::ios::binary);
        // The opening svg tag has to end within these bytes for the size to be found.
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        e.size = ParseSvgSize(head);
      }
    }
  }
  return e.size;
}

float Aspect(std::string_view sprite) {
  auto s = NativeSize(sprite);
  // Art of unknown size counts as square.
  return s && s->y > 0 ? s->x / s->y : 1.0f;
}

Insets Border(std::string_view sprite) {
  Cache& c = TheCache();
  auto it = c.borders.find(sprite);
  return it == c.borders.end() ? Insets(kDefaultBorder) : it->second;
}

void SetBorder(std::string_view sprite, Insets border) { TheCache().borders[std::string(sprite)] = border; }

// Files and sizes are looked up anew after this, while borders stay. A SpriteCache keeps its own
// record of each name, which this does not touch.
void ClearCache() {
  Cache& c = TheCache();
  c.entries.clear();
}

}  // namespace engine::SpriteLibrary

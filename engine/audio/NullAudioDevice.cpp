/*
 * Gives each existing file the next handle from zero, without opening it.
 */
#include "engine/audio/NullAudioDevice.h"

#include <system_error>

namespace engine {

int NullAudioDevice::LoadClip(const std::filesystem::path& file, std::string_view) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? next_++ : -1;
}

}  // namespace engine

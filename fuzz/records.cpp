// Stored records: whatever text the save holds, reading never fails loudly, and what is read writes
// back as text that reads again to the same record and the same text (read-write-read is stable). The
// records go through a real preference store in memory, as KSHelper::GetT and SaveT use it.
//
// Input: one byte choosing the record type, then the stored text.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "core/KSHelper.h"
#include "data/PlayerGacha.h"
#include "data/PlayerRecords.h"
#include "data/TowerModel.h"
#include "engine/prefs/PrefStore.h"

namespace {

using namespace idlefort;

engine::PrefStore& Store() {
  static std::unique_ptr<engine::PrefStore> store = [] {
    fuzz::QuietLog();
    auto s = engine::PrefStore::Open(":memory:");
    fuzz::Check(s != nullptr, "an in-memory store opens");
    return s;
  }();
  return *store;
}

template <class T>
void RoundTrip(std::string_view text) {
  T direct{};
  std::string error;
  const bool readable = direct.FromJson(text, error);
  fuzz::Check(readable || !error.empty(), "an unreadable text says why");

  engine::PrefStore& store = Store();
  store.DeleteAll();
  store.SetString("record", text);
  const T first = KSHelper::GetT<T>(store, "record");
  fuzz::Check(!readable || first == direct, "GetT reads what FromJson reads");
  if (!readable && !text.empty()) fuzz::Check(store.GetString(KSHelper::BadKey("record")) == text, "kept aside");

  KSHelper::SaveT(store, "record", first);
  const std::string written = store.GetString("record");
  T second{};
  error.clear();
  fuzz::Check(second.FromJson(written, error), "a written record is readable");
  fuzz::Check(error.empty(), "a written record has no bad member");
  fuzz::Check(second == first, "read-write-read gives the same record");
  fuzz::Check(second.ToJson() == written, "and the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0: RoundTrip<InfoPlayer>(text); break;
    case 1: RoundTrip<LabPlayer>(text); break;
    case 2: RoundTrip<SlotLabElement>(text); break;
    case 3: RoundTrip<ZoneReward>(text); break;
    case 4: RoundTrip<PlayerGacha>(text); break;
    default: RoundTrip<TowerModel>(text); break;
  }
  return 0;
}

// Designer tables: any JSON in any table's file is read into the table with its problems listed, never
// a crash, a hang or an exception.
//
// Input: one byte choosing the table, then the file's text.
#include <string>

#include "FuzzSupport.h"
#include "data/TableParsers.h"

namespace {

using namespace idlefort;

template <class Table>
void Read(std::string_view text, std::string_view asset) {
  jsonio::Json root;
  std::string error;
  if (!jsonio::ParseText(text, root, error)) return;
  Table table;
  jsonio::Problems problems;
  tables::Parse(root, asset, table, problems);
  for (const std::string& p : problems) fuzz::Check(p.starts_with(asset), "a problem names its asset");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 15) {
    case 0: Read<DataBase>(text, "09 Data/Data Base"); break;
    case 1: Read<DataWave>(text, "09 Data/Data Wave"); break;
    case 2: Read<DataEnemy>(text, "09 Data/Data Enemy"); break;
    case 3: Read<DataUnlock>(text, "09 Data/Data Unlock"); break;
    case 4: Read<DataLab>(text, "09 Data/Data Lab"); break;
    case 5: Read<DataEquiment>(text, "09 Data/Data Equiment"); break;
    case 6: Read<DataGacha>(text, "09 Data/Data Gacha"); break;
    case 7: Read<DataSubStatus>(text, "09 Data/Data Sub Status"); break;
    case 8: Read<InteractiveData>(text, "09 Data/Interactive Data"); break;
    case 9: Read<CharacterLevels>(text, "09 Data/Character Levels"); break;
    case 10: Read<DataDaily>(text, "09 Data/Data Daily"); break;
    case 11: Read<DataQuest>(text, "09 Data/Data Quest"); break;
    case 12: Read<DataWaveReward>(text, "09 Data/Data Wave Reward"); break;
    case 13: Read<DataBattlePass>(text, "09 Data/Data Battle Pass"); break;
    default: Read<DataTower>(text, "09 Data/Data Tower"); break;
  }
  return 0;
}

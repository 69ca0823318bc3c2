// Word tables: each read row by row by both readers and as a dictionary, then taken in by the word store. An input is
// up to four tables apart by 0x1E, each led by a byte that picks how the store takes it, since what one table leaves
// changes how the next is taken. Every input starts from the same store.
#include "base/text.h"
#include "engine/content/text_asset.h"
#include "fuzz_player.h"
#include "shell/localization/byte_reader.h"
#include "shell/localization/byte_reader_lite.h"
#include "shell/localization/localization.h"

namespace {

void Read(const std::shared_ptr<const reflect::ByteArray>& bytes) {
  {
    shell::ByteReader reader(bytes);
    while (reader.ReadCSV()) {
    }
  }
  shell::ByteReader(bytes).ReadDictionary();
  shell::ByteReaderLite reader(bytes);
  while (reader.ReadCSV()) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Player();
  using shell::Localization;
  Localization::LoadLanguageTable(engine::TextAsset("KEY,EN\n"), false);
  Localization::SetDictionary(std::nullopt);

  std::vector<std::shared_ptr<engine::TextAsset>> tables;
  for (const std::string_view part : base::Split({reinterpret_cast<const char*>(data), size}, '\x1E')) {
    if (part.empty() || tables.size() == 4) continue;
    const auto table = std::make_shared<engine::TextAsset>(std::string(part.substr(1)));
    Read(table->bytes());
    const bool merge = part[0] & 1;
    if (part[0] & 2) {
      Localization::LoadLanguageTable(*table, merge);
    } else {
      Localization::LoadCSV(*table, merge);
    }
    tables.push_back(table);
  }
  // So that the texts of a long run do not pile up.
  for (const auto& table : tables) Localization::UnloadCSV(table.get());
  fuzz::ForgetLog();
  return 0;
}

/*
 * Keeps the best results of three levels in a file and shows them in three tables. Enabling the
 * screen loads the file and fills the tables. A finished game opens the name dialog with a pending
 * record, and confirming it inserts the record in order, saves and redraws. The pending record and
 * its plan id are shared between those two steps, so the dialog has to be opened before it is
 * confirmed.
 */
#include "games/grid/TopScore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "games/grid/GameController.h"
#include "games/grid/GameLookup.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Resources.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stagetools/utils/NumberFormat.h"

namespace Game::Zivur {
namespace {

using StageTools::Utils::FormatCsGrouped;
using StageTools::Utils::FormatMinutesSeconds;

// A column with fewer text fields than there are records simply shows fewer rows.
void SetRow(const std::vector<Engine::Ref<Engine::Text>>& column, std::size_t row, const std::string& value) {
  if (row < column.size()) SetText(column[row], value);
}

// Moves an unusable file to the first free name beside it, so nothing is ever overwritten.
std::string MoveAside(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code the file calls report failure here instead of throwing.
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    // The names tried are path.bad, then path.bad2, path.bad3 and so on up to path.bad999.
    const std::string target = path + ".bad" + (n > 1 ? std::to_string(n) : "");
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    // An empty result tells the caller that the file was not moved.
    return ec ? std::string() : target;
  }
  return {};
}

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::TopScore, "TopScore")

TopScore::TopScore() {
  // Messages are matched by these strings, so renaming a method must not change them.
  OnMessage("NewRecordOkHandler", [this](const std::any&) { NewRecordOkHandler(); });
  OnMessage("Close", [this](const std::any&) { Close(); });
}

void TopScore::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("newHighScoreDialog", &TopScore::newHighScoreDialog);
  f.Add("newRecordName", &TopScore::newRecordName);
  f.Add("newRecordPrice", &TopScore::newRecordPrice);
  f.Add("newRecordTime", &TopScore::newRecordTime);
  f.Add("names1", &TopScore::names1);
  f.Add("prizes1", &TopScore::prizes1);
  f.Add("times1", &TopScore::times1);
  f.Add("names2", &TopScore::names2);
  f.Add("prizes2", &TopScore::prizes2);
  f.Add("times2", &TopScore::times2);
  f.Add("names3", &TopScore::names3);
  f.Add("prizes3", &TopScore::prizes3);
  f.Add("times3", &TopScore::times3);
  f.Add("tables", &TopScore::tables);
}

void TopScore::Awake() {
  // Limits typing in the field; the confirm handler cuts the name again before storing it.
  if (newRecordName) newRecordName->SetCharacterLimit(static_cast<int>(Zivur::TopScoreData::MaxNameCharacters));
  if (newHighScoreDialog) newHighScoreDialog->SetActive(false);
}

void TopScore::OnDisable() {
  // Drops an unconfirmed entry, so it is not tied to this plan when the screen is shown again.
  gamePlanId.clear();
  if (newHighScoreDialog) newHighScoreDialog->SetActive(false);
}

void TopScore::OnEnable() {
  LoadData();
  UpdateRecordTable();
}

void TopScore::Update() {
  const Engine::RectTransform* area = tables.Get();
  if (!area) return;
  // Checked every frame, so the layout follows a resize without a separate event.
  const bool narrow = area->GetRect().Width() < NarrowTablesWidth;
  const auto& slots = area->Children();
  const float count = static_cast<float>(slots.size());
  constexpr float Gap = 16;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto* slot = dynamic_cast<Engine::RectTransform*>(slots[i]);
    if (!slot) continue;
    // Each child gets an equal share. With three, the second (i = 1) spans 1/3 to 2/3 of the area.
    // With no children the loop does not run, so there is no division by zero.
    const float from = static_cast<float>(i) / count, to = static_cast<float>(i + 1) / count;
    // Stacked tables count down from the top while anchors count up from the bottom, hence the 1 -
    // x: the first of three takes 2/3 to 1.
    slot->SetAnchorMin(narrow ? Engine::Vector2(0, 1 - to) : Engine::Vector2(from, 0));
    slot->SetAnchorMax(narrow ? Engine::Vector2(1, 1 - from) : Engine::Vector2(to, 1));
    slot->SetSizeDelta(narrow ? Engine::Vector2(0, -Gap) : Engine::Vector2(-Gap, 0));
  }
}

std::string TopScore::FilePath() { return (std::filesystem::path(Engine::Application::PersistentDataPath()) / FILE_NAME).string(); }

void TopScore::LoadData() {
  const std::string path = FilePath();
  // Cleared first, so a missing or unusable file leaves empty tables and not the previous
  // contents.
  TopScoreData = Zivur::TopScoreData();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  const auto text = Engine::ReadTextFile(path);
  // Stays the reported reason when the text could not be read at all; otherwise the parser is
  // given the variable to fill.
  std::string error = "cannot be read";
  std::optional<Zivur::TopScoreData> data = text ? Zivur::TopScoreData::FromJson(*text, error) : std::nullopt;
  if (data) {
    TopScoreData = std::move(*data);
    return;
  }
  // Moved away so that the next save does not write over it.
  const std::string kept = MoveAside(path);
  Engine::Log::Error("Best results file " + path + " unusable (" + error + "); " +
                     (kept.empty() ? std::string("left in place") : "kept as " + kept) + ", starting with empty tables");
}

void TopScore::SaveData() {
  std::error_code ec;
  // The folder may not exist yet on a first save; a failure here shows up as a failed write below.
  std::filesystem::create_directories(Engine::Application::PersistentDataPath(), ec);
  std::string error;
  if (!Engine::WriteFileAtomically(FilePath(), TopScoreData.ToJson(), &error))
    Engine::Log::Error("Best results not saved to " + FilePath() + " (" + error + ")");
}

void TopScore::RecordNewTopScore(const std::string& id, float price, std::int64_t time) {
  // A result without a plan or with zero time opens no dialog.
  if (id.empty() || time == 0) return;
  OpenNewRecordDialog(id, price, time);
}

void TopScore::OpenNewRecordDialog(const std::string& id, float priceScore, std::int64_t timeScore) {
  gamePlanId = id;
  SetText(newRecordPrice, FormatCsGrouped(priceScore));
  SetText(newRecordTime, FormatMinutesSeconds(timeScore));
  // The name stays blank until the player confirms.
  newRecord = TopScoreDataRecord("", priceScore, timeScore);
  if (newRecordName) newRecordName->SetText("");
  if (newHighScoreDialog) newHighScoreDialog->SetActive(true);
}

void TopScore::NewRecordOkHandler() {
  // Copied because the member is cleared below, while the id is still needed to find the table and
  // write the log.
  const std::string id = gamePlanId;
  // Keeps this value when the plan has no list, so no record was entered.
  std::size_t place = RECORDS;
  if (std::vector<TopScoreDataRecord>* found = TopScoreData.GetTopScore(id)) {
    std::vector<TopScoreDataRecord> list = *found;
    // Cut here too: a name the file could not hold would make the whole file unreadable.
    newRecord.Name = Zivur::TopScoreData::LimitName(newRecordName ? newRecordName->GetText() : std::string());
    // The sort is stable: the new record goes after the ones equal to it.
    place = static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [&](const auto& r) { return Comparison(r, newRecord) <= 0; }));
    list.push_back(newRecord);
    // Compares with the same function as the count above, so place matches the row the record
    // lands in. With equal times, prices 100, 200, 200 and a new 200 give place 3, logged as place
    // 4.
    std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return Comparison(x, y) < 0; });
    // The worst result falls off a full table, which can be the new one itself.
    if (list.size() > static_cast<std::size_t>(RECORDS)) list.resize(RECORDS);
    TopScoreData.SetTopScore(id, std::move(list));
    SaveData();
  }
  gamePlanId.clear();
  UpdateRecordTable();
  if (newHighScoreDialog) newHighScoreDialog->SetActive(false);
  // What the table now shows in the new record's row.
  const Columns table = TableOf(id);
  // The place is tested against the column because the record may have been cut off or have no
  // row.
  if (table.names && place < table.names->size() && (*table.names)[place])
    Engine::Log::Info("Best result entered: " + id + "; place " + std::to_string(place + 1) + "; " +
                      (*table.names)[place]->GetText());
}

// Lower price ranks first, and time decides only between exactly equal prices: 500 in 80 ticks
// comes before 500 in 90.
int TopScore::Comparison(const TopScoreDataRecord& x, const TopScoreDataRecord& y) {
  if (x.ScorePrize != y.ScorePrize) return x.ScorePrize < y.ScorePrize ? -1 : 1;
  if (x.ScoreTimeTicks != y.ScoreTimeTicks) return x.ScoreTimeTicks < y.ScoreTimeTicks ? -1 : 1;
  return 0;
}

// Blanks the rows before a redraw, since a shorter list would leave old text below its last
// record.
void TopScore::ResetRecordTable() {
  for (auto* column : {&names1, &prizes1, &times1, &names2, &prizes2, &times2, &names3, &prizes3, &times3})
    for (std::size_t row = 0; row < static_cast<std::size_t>(RECORDS); ++row) SetRow(*column, row, "");
}

TopScore::Columns TopScore::TableOf(const std::string& id) {
  if (id == "level1") return {&names1, &prizes1, &times1};
  if (id == "level2") return {&names2, &prizes2, &times2};
  if (id == "level3") return {&names3, &prizes3, &times3};
  // An id without a table gives null columns, which a caller must test before use.
  return {};
}

void TopScore::UpdateRecordTable() {
  ResetRecordTable();
  for (const char* id : {"level1", "level2", "level3"}) {
    const Columns table = TableOf(id);
    const auto* list = TopScoreData.GetTopScore(id);
    for (std::size_t row = 0; list && row < list->size() && row < static_cast<std::size_t>(RECORDS); ++row) {
      const TopScoreDataRecord& record = (*list)[row];
      // The columns can be dereferenced without a test because the loop uses just the three ids
      // TableOf knows.
      SetRow(*table.names, row, record.Name);
      SetRow(*table.prizes, row, FormatCsGrouped(record.ScorePrize));
      SetRow(*table.times, row, FormatMinutesSeconds(record.ScoreTimeTicks));
    }
  }
}

void TopScore::Close() { GameController::Instance().OpenMenu(); }

bool TopScore::Back() {
  GameController::Instance().OpenMenu();
  return false;
}

}  // namespace Game::Zivur

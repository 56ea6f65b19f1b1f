#pragma once
// The best-results screen: the tables of the three levels, read from "TopScoreData.json" in
// the persistent data folder whenever the screen becomes active, and the dialog in which a
// player who finished a level types a name. Results are sorted by price, then time; each
// level keeps the five best. The tables stand one below another on a narrow screen.
#include <string>
#include <vector>

#include "games/grid/IBackable.h"
#include "games/grid/TopScoreData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game::Zivur {

class TopScore : public Engine::Component, public IBackable {
 public:
  static constexpr const char* FILE_NAME = "TopScoreData.json";
  static constexpr int RECORDS = 5;

  TopScore();

  Zivur::TopScoreData TopScoreData;
  Engine::Ref<Engine::GameObject> newHighScoreDialog;
  Engine::Ref<Engine::InputField> newRecordName;
  Engine::Ref<Engine::Text> newRecordPrice, newRecordTime;
  std::vector<Engine::Ref<Engine::Text>> names1, prizes1, times1, names2, prizes2, times2, names3, prizes3, times3;
  // The area of the three tables: its children stand side by side, or one below another
  // where it is narrower than NarrowTablesWidth (a phone held upright).
  Engine::Ref<Engine::RectTransform> tables;
  static constexpr float NarrowTablesWidth = 720;
  std::string gamePlanId;  // level of the pending record
  TopScoreDataRecord newRecord;

  // Opens the name dialog unless there is no level or the time is zero.
  void RecordNewTopScore(const std::string& gamePlanId, float price, std::int64_t newBestScore);
  void OpenNewRecordDialog(const std::string& gamePlanId, float priceScore, std::int64_t timeScore);
  // Enters the record under the typed name, keeps the five best, saves and shows them.
  void NewRecordOkHandler();
  void UpdateRecordTable();
  void ResetRecordTable();
  // Price ascending, then time ascending.
  static int Comparison(const TopScoreDataRecord& x, const TopScoreDataRecord& y);
  // A file that cannot be read or parsed is moved aside (never overwritten) with an error
  // line, and the tables start empty.
  void LoadData();
  // Writes the whole data atomically.
  void SaveData();
  static std::string FilePath();
  void Close();
  bool Back() override;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // A dialog left open goes with the screen: nothing is stored.
  void OnDisable() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  struct Columns {
    std::vector<Engine::Ref<Engine::Text>>*names = nullptr, *prizes = nullptr, *times = nullptr;
  };
  // The name, price and time columns of a level's table; none for another id.
  Columns TableOf(const std::string& gamePlanId);
};

}  // namespace Game::Zivur

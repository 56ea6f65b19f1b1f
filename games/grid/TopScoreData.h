#pragma once
// The five best results of each level, as kept in "TopScoreData.json": one compact JSON
// object {"level1": [...], "level2": [...], "level3": [...]}, each record
// {"Name": text, "ScorePrize": credits, "ScoreTimeTicks": 100-ns ticks}, best first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Zivur {

struct TopScoreDataRecord {
  TopScoreDataRecord() = default;
  TopScoreDataRecord(std::string name, float scorePrize, std::int64_t scoreTime)
      : Name(std::move(name)), ScorePrize(scorePrize), ScoreTimeTicks(scoreTime) {}

  std::string Name;
  float ScorePrize = 0.0f;          // network price in credits
  std::int64_t ScoreTimeTicks = 0;  // playing time
};

class TopScoreData {
 public:
  static constexpr std::size_t MaxRecords = 5;  // per level, in a file the game wrote
  // Characters (not bytes) of a name: what the name dialog takes and the table column shows.
  static constexpr std::size_t MaxNameCharacters = 24;

  TopScoreData();

  std::vector<TopScoreDataRecord> level1, level2, level3;

  // The list of "level1", "level2" or "level3"; none for any other id.
  std::vector<TopScoreDataRecord>* GetTopScore(const std::string& gamePlanId);
  void SetTopScore(const std::string& gamePlanId, std::vector<TopScoreDataRecord> records);

  // The name cut to MaxNameCharacters whole characters.
  static std::string LimitName(const std::string& name);

  std::string ToJson() const;
  // None with the reason when the text is not such an object: bad JSON, a member of the
  // wrong type, more records than a level keeps, a name longer than MaxNameCharacters, a price
  // that is not finite or a negative time. A missing level member gives an empty list.
  static std::optional<TopScoreData> FromJson(const std::string& text, std::string& error);
};

}  // namespace Game::Zivur

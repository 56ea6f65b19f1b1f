/*
 * Turns the tables of the three levels into JSON text and back. Reading is strict: the first bad
 * value ends FromJson with a reason in error and no data, so a caller gets a complete set of
 * tables or none. ReadRecord checks a single record, and GetTopScore maps a level id to its list
 * for the reader and for SetTopScore. Records stay in the order in which they are given; nothing
 * here sorts them or cuts a list to five.
 */
#include "games/grid/TopScoreData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ui/TextLayout.h"

namespace Game::Zivur {
namespace {

using Json = nlohmann::json;
// ToJson pairs these ids with its lists by index, and FromJson dereferences GetTopScore(id)
// unchecked, so an id added here needs an entry in both.
constexpr const char* LevelIds[] = {"level1", "level2", "level3"};

bool ReadRecord(const Json& value, TopScoreDataRecord& record, std::string& error) {
  if (!value.is_object()) return (error = "a record is not an object"), false;
  const auto name = value.find("Name");
  const auto prize = value.find("ScorePrize");
  const auto ticks = value.find("ScoreTimeTicks");
  if (name == value.end() || !name->is_string()) return (error = "Name is not a text"), false;
  if (prize == value.end() || !prize->is_number()) return (error = "ScorePrize is not a number"), false;
  if (ticks == value.end() || !ticks->is_number_integer()) return (error = "ScoreTimeTicks is not an integer"), false;
  record.Name = name->get<std::string>();
  // Counts decoded characters: 24 letters of two bytes each take 48 bytes and still pass.
  if (Engine::DecodeUtf8(record.Name).size() > TopScoreData::MaxNameCharacters)
    return (error = "a name is too long"), false;
  record.ScorePrize = prize->get<float>();
  // A JSON number may exceed the range of a float: 1e39 parses as a double but becomes infinite
  // here.
  if (!std::isfinite(record.ScorePrize)) return (error = "ScorePrize is out of range"), false;
  // Must come before the signed read: 9223372036854775808, one above INT64_MAX, would otherwise
  // wrap to a negative time.
  if (ticks->is_number_unsigned() && ticks->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return (error = "ScoreTimeTicks is out of range"), false;
  record.ScoreTimeTicks = ticks->get<std::int64_t>();
  if (record.ScoreTimeTicks < 0) return (error = "ScoreTimeTicks is negative"), false;
  return true;
}

}  // namespace

// One slot more than a level keeps, so a sixth record can be added before the list is cut without
// reallocating.
TopScoreData::TopScoreData() {
  level1.reserve(MaxRecords + 1);
  level2.reserve(MaxRecords + 1);
  level3.reserve(MaxRecords + 1);
}

std::vector<TopScoreDataRecord>* TopScoreData::GetTopScore(const std::string& gamePlanId) {
  if (gamePlanId == "level1") return &level1;
  if (gamePlanId == "level2") return &level2;
  if (gamePlanId == "level3") return &level3;
  return nullptr;
}

// Records for an unknown id are dropped silently.
void TopScoreData::SetTopScore(const std::string& gamePlanId, std::vector<TopScoreDataRecord> records) {
  if (auto* list = GetTopScore(gamePlanId)) *list = std::move(records);
}

// Cutting the decoded text rather than the bytes keeps a multi-byte character from being split.
std::string TopScoreData::LimitName(const std::string& name) {
  std::u32string characters = Engine::DecodeUtf8(name);
  if (characters.size() <= MaxNameCharacters) return name;
  characters.resize(MaxNameCharacters);
  return Engine::EncodeUtf8(characters);
}

// A name with invalid UTF-8 is written with replacement characters; the default error handler of
// dump would throw.
std::string TopScoreData::ToJson() const {
  Json root = Json::object();
  const std::vector<TopScoreDataRecord>* lists[] = {&level1, &level2, &level3};
  for (int i = 0; i < 3; ++i) {
    Json array = Json::array();
    for (const auto& record : *lists[i])
      array.push_back(Json{{"Name", record.Name}, {"ScorePrize", record.ScorePrize}, {"ScoreTimeTicks", record.ScoreTimeTicks}});
    root[LevelIds[i]] = std::move(array);
  }
  // nlohmann keeps object members sorted by name, which is the order level1, level2, level3
  // and Name, ScorePrize, ScoreTimeTicks.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<TopScoreData> TopScoreData::FromJson(const std::string& text, std::string& error) {
  // With exceptions turned off, bad text yields a discarded value, which the next line tests.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return (error = "not valid JSON"), std::nullopt;
  if (!root.is_object()) return (error = "not a JSON object"), std::nullopt;
  TopScoreData data;
  for (const char* id : LevelIds) {
    const auto member = root.find(id);
    if (member == root.end()) continue;
    if (!member->is_array()) return (error = std::string(id) + " is not an array"), std::nullopt;
    if (member->size() > MaxRecords) return (error = std::string(id) + " has too many records"), std::nullopt;
    auto& list = *data.GetTopScore(id);
    for (const Json& value : *member) {
      TopScoreDataRecord record;
      if (!ReadRecord(value, record, error)) return std::nullopt;
      list.push_back(std::move(record));
    }
  }
  return data;
}

}  // namespace Game::Zivur

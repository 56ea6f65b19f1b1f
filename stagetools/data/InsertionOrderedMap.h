/*
 * Pairs a vector, which holds the entries in insertion order, with a sorted index from key to
 * position in that vector. Lookups go through the index, enumeration through the vector. Single
 * entries cannot be removed, so a stored position stays right until Clear empties both containers
 * together.
 */
#pragma once
// A map from strings whose enumeration order is the order in which keys were first added;
// setting an existing key replaces its value in place.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StageTools::Data {

template <typename Value>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  void Set(std::string_view key, Value value) {
    auto found = index.find(key);
    if (found != index.end()) {
      entries[found->second].second = std::move(value);
      return;
    }
    // The position is the size before the append, so this must precede emplace_back: the third new
    // key gets 2.
    index.emplace(std::string(key), entries.size());
    entries.emplace_back(std::string(key), std::move(value));
  }

  // The pointer goes into the vector: adding a new key may reallocate the storage and Clear
  // destroys the entries, so use it before either happens.
  const Value* Find(std::string_view key) const {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second].second;
  }

  bool Contains(std::string_view key) const { return index.find(key) != index.end(); }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const Entry& entry : entries) keys.push_back(entry.first);
    return keys;
  }

  std::size_t Size() const { return entries.size(); }

  void Clear() {
    entries.clear();
    index.clear();
  }

  typename std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
  // std::less<> lets find compare a string_view with the stored keys without building a
  // std::string.
  std::map<std::string, std::size_t, std::less<>> index;
};

}  // namespace StageTools::Data

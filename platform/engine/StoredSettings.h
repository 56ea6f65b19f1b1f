#pragma once
// The persistent key-value store: string, integer and float values by key. Writes are seen
// at once; Save() writes the file atomically (temporary file + rename), so a crash never
// loses the previous state. A corrupt file is logged and moved aside, and the store starts
// empty. A file that exists but cannot be read (or cannot be moved aside) is logged and left
// alone: Save() never overwrites it. A value of another kind in the file (a boolean, an
// array or object, an integer beyond int, a number beyond float) is not readable, is logged
// once and is written back unchanged until it is set or deleted. A float that is not finite,
// and a key or text that is not valid UTF-8, are refused by the setters with a warning.
#include <map>
#include <string>
#include <variant>

namespace Engine {

class StoredSettingsStore {
 public:
  explicit StoredSettingsStore(std::string dataDir);

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  bool Save();
  // A value was set or deleted since the last successful Save().
  bool Unsaved() const { return unsaved; }
  const std::string& FilePath() const { return file; }

 private:
  void LoadFile();
  void ReadValues(const std::string& text);
  void MoveAside();
  using Value = std::variant<std::string, int, float>;
  std::string file;
  std::map<std::string, Value> values;
  std::map<std::string, std::string> unreadable;  // key -> the value's JSON text, kept as found
  bool saveBlocked = false;                        // the file is there but this store can't use it
  bool unsaved = false;
};

// The current world's store.
class StoredSettings {
 public:
  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace Engine

/*
 * Keeps settings of type string, int or float in memory, backed by a JSON file in the data
 * directory. The constructor loads the file; setters and deletes change only the memory and mark
 * it unsaved, and nothing reaches the disk until Save writes the whole set. Entries that can't be
 * taken over are carried along as raw JSON and written back. A file that can neither be read nor
 * moved aside blocks saving for the run, so it isn't overwritten. The StoredSettings functions
 * forward to the store of the current world.
 */
#include "platform/engine/StoredSettings.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/FileHandle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

// The file is JSON, which holds text only as UTF-8.
bool IsUtf8(const std::string& text) {
  // Building the value checks nothing; it is dump that throws a type_error on invalid UTF-8.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// Whether key and text can be stored; logs the reason when not.
bool Storable(const std::string& key, const std::string& text = {}) {
  // Checked when a value is set, so that one bad text can't make the dump in Save throw and keep
  // all the other settings from being written.
  if (IsUtf8(key) && IsUtf8(text)) return true;
  Log::Warning("Stored setting \"" + key + "\" is not set: its key or text is not valid UTF-8");
  return false;
}

}  // namespace

// An empty directory leaves the file name empty: the store then works in memory only, and Save
// returns false.
StoredSettingsStore::StoredSettingsStore(std::string dataDir)
    : file(dataDir.empty() ? std::string() : (fs::path(dataDir) / "settings.json").string()) {
  LoadFile();
}

void StoredSettingsStore::LoadFile() {
  if (file.empty()) return;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // A missing file is the normal first run and leaves saving allowed. It is tested ahead of ec,
  // because the status call can set ec for a missing file too.
  if (status.type() == fs::file_type::not_found) return;
  std::optional<std::string> text;
  std::string reason;
  // The read is tried only when both earlier tests pass, and the errno text is taken directly
  // after it, before another call can change it.
  if (ec) reason = ec.message();
  else if (status.type() != fs::file_type::regular) reason = "it is not a regular file";
  else if (!(text = ReadTextFile(file))) reason = ErrnoText();
  if (!text) {
    saveBlocked = true;
    Log::Error("Stored settings " + file + " couldn't be read (" + reason +
               "); the file is left as it is and this run's settings won't be saved");
    return;
  }
  ReadValues(*text);
}

void StoredSettingsStore::ReadValues(const std::string& text) {
  // With exceptions off, broken text gives a discarded value, which isn't an object. An intact
  // file whose top level is an array, for example, is moved aside as well.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return MoveAside();
  for (auto it = json.begin(); it != json.end(); ++it) {
    const auto& v = it.value();
    const char* problem = nullptr;
    if (v.is_string()) {
      values[it.key()] = v.get<std::string>();
    } else if (v.is_number_unsigned()) {
      // Non-negative integers arrive as unsigned, and the signed test would accept them too, so
      // this branch comes first. 3000000000 exceeds 2147483647 and is reported here, while -5 goes
      // on to the signed branch.
      const auto n = v.get<std::uint64_t>();
      if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) values[it.key()] = static_cast<int>(n);
      else problem = "an integer beyond the integer range";
    } else if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
        values[it.key()] = static_cast<int>(n);
      } else {
        problem = "an integer beyond the integer range";
      }
    } else if (v.is_number_float()) {
      // Narrowing turns 1e39 into infinity, as a float ends near 3.4e38, and the finite test then
      // reports it.
      const auto f = static_cast<float>(v.get<double>());
      if (std::isfinite(f)) values[it.key()] = f;
      else problem = "a number beyond the float range";
    } else {
      problem = "neither a string nor a number";
    }
    if (!problem) continue;
    // The raw JSON is kept until the key is set or deleted. Until then HasKey answers false for it
    // and the getters return their fallback.
    unreadable[it.key()] = v.dump();
    Log::Warning("Stored setting \"" + it.key() + "\" in " + file + " is " + problem +
                 "; it is skipped and kept in the file as it is");
  }
}

void StoredSettingsStore::MoveAside() {
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  std::string aside = file + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  // Looks for a free name, since a rename can replace an existing file: first the bare stamp, then
  // "-1", "-2" and so on.
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
  // After a successful move the old name is free and saving stays allowed, so the next Save starts
  // a new file.
  fs::rename(file, aside, ec);
  if (ec) {
    saveBlocked = true;
    Log::Error("Stored settings " + file + " are corrupt and couldn't be moved aside (" + ec.message() +
               "); the file is left as it is and this run's settings won't be saved");
    return;
  }
  Log::Error("Stored settings are corrupt; moved to " + aside + " and starting empty");
}

bool StoredSettingsStore::HasKey(const std::string& key) const { return values.count(key) > 0; }

std::string StoredSettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

int StoredSettingsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

// Types aren't converted into each other. A hand-written 2 in the file loads as an int, so
// GetFloat returns the fallback for it, while 2.0 is found. The other getters behave alike.
float StoredSettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

void StoredSettingsStore::SetString(const std::string& key, const std::string& value) {
  if (!Storable(key, value)) return;
  // Save writes the unreadable entries after the values, so one left under this key would
  // overwrite the new value in the file.
  unreadable.erase(key);
  values[key] = value;
  unsaved = true;
}

void StoredSettingsStore::SetInt(const std::string& key, int value) {
  if (!Storable(key)) return;
  unreadable.erase(key);
  values[key] = value;
  unsaved = true;
}

void StoredSettingsStore::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity; the library would write null, which the next load would skip as
  // no number.
  if (!std::isfinite(value)) {
    Log::Warning("Stored setting \"" + key + "\" is not set: a float that is not finite can't be stored");
    return;
  }
  if (!Storable(key)) return;
  unreadable.erase(key);
  values[key] = value;
  unsaved = true;
}

void StoredSettingsStore::DeleteKey(const std::string& key) {
  // The counts are added, not joined with ||, so that both maps are always cleared of the key.
  if (values.erase(key) + unreadable.erase(key) > 0) unsaved = true;
}

void StoredSettingsStore::DeleteAll() {
  // Worked out before the maps are emptied; clearing an empty store doesn't mark it as changed.
  unsaved = unsaved || !values.empty() || !unreadable.empty();
  values.clear();
  unreadable.clear();
}

bool StoredSettingsStore::Save() {
  if (file.empty()) return false;
  if (saveBlocked) {
    Log::Error("Stored settings aren't saved: " + file + " couldn't be used at start and is left as it is");
    return false;
  }
  // Starts as an object so that an empty store writes {}. A null would be taken for a corrupt file
  // at the next load.
  nlohmann::json json = nlohmann::json::object();
  // Each value is stored with its own type. A float is widened to double, so 0.1 appears with more
  // digits in the file but reads back as the same float.
  for (const auto& entry : values) std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
  for (const auto& [key, text] : unreadable) json[key] = nlohmann::json::parse(text);
  std::string error;
  if (!WriteFileAtomically(file, json.dump(1), &error)) {
    Log::Error("Stored settings couldn't be saved: " + error);
    return false;
  }
  // Reached only after a successful write, so after a failure the changes still count as unsaved.
  unsaved = false;
  return true;
}

namespace {
// Looked up on each call, so the functions below follow a change of the current world and need one
// to exist.
StoredSettingsStore& Store() { return World::Current().settings(); }
}  // namespace

bool StoredSettings::HasKey(const std::string& key) { return Store().HasKey(key); }
std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
  return Store().GetString(key, fallback);
}
int StoredSettings::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float StoredSettings::GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
void StoredSettings::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void StoredSettings::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void StoredSettings::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void StoredSettings::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void StoredSettings::DeleteAll() { Store().DeleteAll(); }
bool StoredSettings::Save() { return Store().Save(); }

}  // namespace Engine

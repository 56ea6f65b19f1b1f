#include "platform/engine/StoredSettings.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Engine {
namespace fs = std::filesystem;

StoredSettingsStore::StoredSettingsStore(std::string dataDir)
    : file(dataDir.empty() ? std::string() : (fs::path(dataDir) / "settings.json").string()) {
  LoadFile();
}

void StoredSettingsStore::LoadFile() {
  if (file.empty()) return;
  auto text = ReadTextFile(file);
  if (!text) return;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  bool valid = json.is_object();
  if (valid) {
    for (auto it = json.begin(); it != json.end(); ++it) {
      const auto& v = it.value();
      if (v.is_string()) values[it.key()] = v.get<std::string>();
      else if (v.is_number_integer()) values[it.key()] = v.get<int>();
      else if (v.is_number_float()) values[it.key()] = v.get<float>();
      else valid = false;
    }
  }
  if (valid) return;
  values.clear();
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  std::string aside = file + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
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

float StoredSettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

void StoredSettingsStore::SetString(const std::string& key, const std::string& value) { values[key] = value; }
void StoredSettingsStore::SetInt(const std::string& key, int value) { values[key] = value; }
void StoredSettingsStore::SetFloat(const std::string& key, float value) { values[key] = value; }
void StoredSettingsStore::DeleteKey(const std::string& key) { values.erase(key); }
void StoredSettingsStore::DeleteAll() { values.clear(); }

bool StoredSettingsStore::Save() {
  if (file.empty()) return false;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
  std::string error;
  if (!WriteFileAtomically(file, json.dump(1), &error)) {
    Log::Error("Stored settings couldn't be saved: " + error);
    return false;
  }
  return true;
}

namespace {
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

/*
 * Serves the texts of one language at a time from state that belongs to the current engine world.
 * Short texts come from a dictionary loaded on the first lookup, long ones from separate files
 * that are normalised and cached per key. Changing the language drops both stores, reloads the
 * dictionary and only then notifies listeners.
 */
#include "stagetools/core/Locale.h"

#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Resources.h"
#include "stagetools/core/GlobalEvents.h"
#include "stagetools/core/KeyValueXml.h"
#include "stagetools/core/PerWorld.h"
#include "stagetools/core/Settings.h"
#include "stagetools/core/ValueParsing.h"
#include "stagetools/utils/StringUtils.h"

namespace StageTools::Core {
namespace {

struct LocaleState {
  std::string currentLocale;
  bool loaded = false;
  std::map<std::string, std::string> dictionary;
  std::map<std::string, std::string> html;
};

LocaleState& State() {
  static PerWorld<LocaleState> state;
  // A new world also forgets the language, which is then read from the settings again.
  if (state.Stale()) state.Reset();
  return state.Get();
}

void InitDictionary() {
  LocaleState& s = State();
  s.dictionary.clear();
  s.html.clear();
  // Set before loading, so a missing resource is reported once instead of on every lookup; until
  // the next reload GetString answers with bracketed keys.
  s.loaded = true;
  const std::string language = Locale::CurrentLocale();
  const auto text = Engine::Resources::LoadText("Locale/" + language);
  if (!text) {
    Engine::Log::Error("Nelze nacist lokalizaci pro: " + language);
    return;
  }
  std::string failure;
  if (!ReadKeyValueXml(*text, "Locale", s.dictionary, failure))
    Engine::Log::Error("Chyba nacitani lokalizace: " + language + " (" + failure + ")");
}

const std::map<std::string, std::string>& Dictionary() {
  if (!State().loaded) InitDictionary();
  return State().dictionary;
}

// Builds a new text rather than replacing in place: linear in the text's length.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind each match, so inserted text is not scanned again. The searched text
  // must not be empty, or the position would never advance.
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

}  // namespace

std::string Locale::CurrentLocale() {
  LocaleState& s = State();
  if (s.currentLocale.empty()) s.currentLocale = Settings::Locale();
  return s.currentLocale;
}

void Locale::SetCurrentLocale(const std::string& value) {
  if (value == CurrentLocale()) return;
  State().currentLocale = value;
  // The reload comes before the event so that listeners fetching texts already get the new
  // language.
  InitDictionary();
  GlobalEvents::OnLocaleChanged();
}

std::string Locale::GetString(const std::string& key) {
  const auto& d = Dictionary();
  auto it = d.find(key);
  return it == d.end() ? "[" + key + "]" : it->second;
}

float Locale::GetFloat(const std::string& key) { return ParsedFloat(Dictionary(), key, "Locale.GetFloat"); }
int Locale::GetInt(const std::string& key) { return ParsedInt(Dictionary(), key, "Locale.GetInt"); }
bool Locale::GetBool(const std::string& key) { return ParsedBool(Dictionary(), key, "Locale.GetBool"); }

std::string Locale::NormaliseHtml(const std::string& text) {
  std::string out;
  bool inSpace = false;
  // White space is collapsed before the tags become line feeds; the other way round, those line
  // feeds would be folded into spaces. For example "a <br>\n  b" becomes "a <br> b", then "a \n
  // b", and finally "a \nb".
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    if (space) {
      if (!inSpace) out += ' ';
      inSpace = true;
    } else {
      out += c;
      inSpace = false;
    }
  }
  for (const char* tag : {"<br>", "<br/>", "<BR>", "<BR/>"}) out = ReplaceAll(out, tag, "\n");
  std::string lines;
  std::size_t start = 0;
  while (start <= out.size()) {
    const std::size_t end = out.find('\n', start);
    std::string line = out.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // After the collapse a line can start with at most one space, so removing one character is
    // enough.
    if (!line.empty() && line[0] == ' ') line.erase(0, 1);
    lines += line;
    if (end == std::string::npos) break;
    lines += '\n';
    start = end + 1;
  }
  return std::string(Utils::Trim(lines));
}

std::string Locale::GetHtml(const std::string& key) {
  // Called for its side effect: loading the dictionary clears the HTML cache, so it has to happen
  // before the cache is used, or a later first lookup would discard the entry.
  Dictionary();
  auto& cache = State().html;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  const auto text = Engine::Resources::LoadText("Locale/" + CurrentLocale() + "/" + key);
  const std::string result = text ? NormaliseHtml(*text) : std::string();
  // A missing file is cached as an empty text too, so it is not looked for again until the
  // language or the world changes.
  cache[key] = result;
  Engine::Application::UnloadUnusedAssets();
  return result;
}

}  // namespace StageTools::Core

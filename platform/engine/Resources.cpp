/*
 * Reads and writes whole files and finds application resources below the content folder. A
 * resource path gains its extension in FindResourceFile, which both the text and the template
 * loading go through. Templates are built by a registered reader or by SceneFile, and the result
 * is kept by path, with a stack of the paths being built to stop cycles. Writing goes through a
 * temporary file, and a finished write is announced to one process-wide handler.
 */
#include "platform/engine/Resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/engine/FileHandle.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {
constexpr int kTemporaryNameAttempts = 100;

// Built on first use, because readers register from static initialisers, whose order across source
// files is not fixed.
std::map<std::string, ResourceStore::TemplateReader>& TemplateFormats() {
  static std::map<std::string, ResourceStore::TemplateReader> formats;
  return formats;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  // rfind with start position 0 can only match at the very beginning, so this is a prefix test;
  // the same bytes further on are kept.
  if (bytes && bytes->rfind("\xEF\xBB\xBF", 0) == 0) bytes->erase(0, 3);
  return bytes;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
  const auto fail = [error](const std::string& text) {
    if (error) *error = text;
    return false;
  };
  std::error_code ec;
  const fs::path target(path);
  // An error here is not checked, because a missing folder makes the open below fail, and that
  // failure is reported.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Created exclusively: whatever already has a temporary name (a link planted there, the
  // leftover of a crash) is never written through; the next free name is taken instead.
  std::string temp;
  FileHandle out;
  // Tries path.tmp, then path.tmp-1 up to path.tmp-99. Only a name already taken (EEXIST) leads to
  // another attempt; any other error, such as a missing permission, ends the loop at once.
  for (int attempt = 0; !out.IsOpen(); ++attempt) {
    temp = path + ".tmp" + (attempt == 0 ? std::string() : "-" + std::to_string(attempt));
    out = FileHandle(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!out.IsOpen() && (errno != EEXIST || attempt == kTemporaryNameAttempts - 1)) {
      return fail("cannot create " + temp + ": " + ErrnoText());
    }
  }
  // The bytes must be on disk before the rename. Otherwise a crash soon after could leave the
  // target's name on an incomplete file.
  if (!out.WriteAll(bytes.data(), bytes.size()) || ::fsync(out.Descriptor()) != 0 || !out.Close()) {
    // The reason is taken before unlink, which may change errno.
    const std::string reason = ErrnoText();
    ::unlink(temp.c_str());
    return fail("cannot write " + temp + ": " + reason);
  }
  // The temporary file lies in the target's folder and so normally on the same file system, where
  // rename replaces the target in one step: a reader sees the old file or the new one, never a
  // mixture.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = ErrnoText();
    ::unlink(temp.c_str());
    return fail("cannot replace " + path + ": " + reason);
  }
  DataWritten();
  return true;
}

namespace {
std::function<void()>& DataWrittenHandler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void SetDataWrittenHandler(std::function<void()> handler) { DataWrittenHandler() = std::move(handler); }

void DataWritten() {
  if (auto& handler = DataWrittenHandler()) handler();
}

ResourceStore::ResourceStore(std::string contentDir) : content(std::move(contentDir)) {}

std::string ResourceStore::DataDir() const { return (fs::path(content) / "data").string(); }

std::string ResourceStore::ScenePath(const std::string& name) const {
  return (fs::path(content) / "scenes" / (name + ".json")).string();
}

std::vector<std::string> ResourceStore::BuildScenes() const {
  std::vector<std::string> out;
  auto text = ReadTextFile((fs::path(content) / "scenes" / "build.json").string());
  if (!text) return out;
  // Parsing with exceptions off gives a discarded value on bad syntax, which is tested next.
  // Entries that aren't strings are skipped: ["a", 3, "b"] gives a and b.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.contains("scenes") || !json["scenes"].is_array()) return out;
  for (const auto& s : json["scenes"])
    if (s.is_string()) out.push_back(s.get<std::string>());
  return out;
}

std::string ResourceStore::FindResourceFile(const std::string& path,
                                            const std::vector<std::string>& extensions) const {
  const fs::path base = fs::path(content) / "resources" / path;
  // The order of the extensions decides when several files share a name: LoadText prefers .xml to
  // .txt.
  for (const auto& ext : extensions) {
    fs::path candidate = base;
    // Appends the text as it is. Replacing the extension would cut a path with a dot in it: "v1.2"
    // must become "v1.2.xml", not "v1.xml".
    candidate += ext;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

std::optional<std::string> ResourceStore::LoadText(const std::string& path) const {
  const std::string file = FindResourceFile(path, {".xml", ".txt", ".json", ".html", ".htm", ".csv", ".md"});
  if (file.empty()) return std::nullopt;
  return ReadTextFile(file);
}

// The result is always true, so that a static variable can be initialised with the call.
// Registering an extension again replaces its reader.
bool ResourceStore::RegisterTemplateFormat(const std::string& extension, TemplateReader reader) {
  TemplateFormats()[extension] = reader;
  return true;
}

GameObject* ResourceStore::LoadTemplate(const std::string& path) {
  auto it = templates.find(path);
  if (it != templates.end()) return it->second;
  // Building a template can ask for others and so enter this method again. If A needs B and B
  // needs A, the stack holds A, B when A is requested the second time, and the log shows "A -> B
  // -> A".
  if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
    std::string cycle;
    for (auto at = std::find(loading.begin(), loading.end(), path); at != loading.end(); ++at) cycle += *at + " -> ";
    Log::Error("Template refers to itself: " + cycle + path);
    return nullptr;
  }
  loading.push_back(path);
  GameObject* root = nullptr;
  std::vector<std::string> extensions = {".json"};
  for (const auto& format : TemplateFormats()) extensions.push_back(format.first);
  const std::string file = FindResourceFile(path, extensions);
  // A registered reader is looked up before SceneFile is considered, so one registered for ".json"
  // would take over the JSON templates too.
  const auto format = TemplateFormats().find(fs::path(file).extension().string());
  SceneFile sceneFile;
  std::string error;
  if (file.empty()) {
    Log::Error("Template not found: " + path);
  } else if (format != TemplateFormats().end()) {
    root = format->second(World::Current(), file, error);
    if (!root) Log::Error("Template couldn't be loaded: " + error);
  } else if (!sceneFile.Read(file) || !(root = sceneFile.InstantiateAsset(World::Current()))) {
    Log::Error("Template couldn't be loaded: " + sceneFile.Error());
  }
  loading.pop_back();
  // A failure is stored as null too, so later requests return at once without another log line,
  // and a file added afterwards isn't noticed. The inner request of a cycle returns earlier and
  // stores nothing; the outer one still sets the entry.
  templates[path] = root;
  return root;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  return World::Current().resources().LoadText(path);
}

GameObject* Resources::LoadTemplate(const std::string& path) {
  return World::Current().resources().LoadTemplate(path);
}

}  // namespace Engine

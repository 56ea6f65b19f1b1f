#pragma once
// Application resources by path without extension, from the content folder:
//   resources/<path>.<ext>   texts and templates ("Config/Config", "Templates/MainScreen")
//   scenes/<name>.json       scenes; scenes/build.json lists them, the first one starts
//   data/                    the read-only data folder (pages, pictures)
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

class ResourceStore {
 public:
  explicit ResourceStore(std::string contentDir);

  const std::string& ContentDir() const { return content; }
  std::string DataDir() const;
  std::string ScenePath(const std::string& name) const;
  // The scenes of the build in their order; empty when build.json is missing or bad.
  std::vector<std::string> BuildScenes() const;
  // The file a resource path names, trying the known extensions; empty when none exists.
  std::string FindResourceFile(const std::string& path, const std::vector<std::string>& extensions) const;

  std::optional<std::string> LoadText(const std::string& path) const;
  // Loaded once and kept; none (with the reason logged once) when missing or malformed. A
  // template is a JSON file or a file of a registered template format. A template that refers
  // to itself, directly or through others, gets none at the inner reference (the cycle is
  // logged) and loads with that field empty.
  GameObject* LoadTemplate(const std::string& path);

  // Builds a template asset root from a file, or returns none with the reason (naming the file).
  using TemplateReader = GameObject* (*)(World& world, const std::string& file, std::string& error);
  // Registers the reader of template files with the extension (".glb"), from a static initialiser.
  static bool RegisterTemplateFormat(const std::string& extension, TemplateReader reader);

 private:
  std::string content;
  std::map<std::string, GameObject*> templates;
  std::vector<std::string> loading;  // the templates being built, outermost first
};

class Resources {
 public:
  static std::optional<std::string> LoadText(const std::string& path);
  static GameObject* LoadTemplate(const std::string& path);
};

// Whole-file helpers; text reads drop a UTF-8 byte-order mark.
std::optional<std::string> ReadFileBytes(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);
// Writes to a temporary file beside the target, created exclusively and flushed to disk, then
// renames it over the target; on any failure the target is unchanged and the temporary file
// is gone.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Lets the platform keep what was written: `handler` runs after every file WriteFileAtomically
// replaced and whenever DataWritten() is called, which writers of other kinds do once their
// files are complete. Main thread only; an empty handler does nothing.
void SetDataWrittenHandler(std::function<void()> handler);
void DataWritten();

}  // namespace Engine

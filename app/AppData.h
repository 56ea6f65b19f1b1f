#pragma once
// The content mapping, loaded from the application resource "Content/ContentMapping".
#include <memory>
#include <string>
#include <vector>

#include "app/ContentMapping.h"

namespace Game {

class AppData {
 public:
  static inline const std::string ContentMappingConfigFile = "Content/ContentMapping";

  AppData();
  void LoadData();
  void LoadContentMappings();
  // Every entry of the menu, in file order (a new list each call).
  std::vector<std::shared_ptr<const ContentMapping>> GetContentMappingsForId(const std::string& contentId) const;
  const std::vector<std::shared_ptr<const ContentMapping>>& ContentMappings() const { return contentMappings; }

 private:
  std::vector<std::shared_ptr<const ContentMapping>> contentMappings;
};

}  // namespace Game

#pragma once
// Shows one level of detail of a model by how tall it appears on the main camera's screen.
// Level 0 is every renderer below the object that is not inside a child tree named "LOD1",
// "LOD2"... (a suffix after a dot, as in "LOD1.001", is allowed); level n is the renderers
// inside the tree named "LODn". screenHeights[i] is the fraction of the screen's height
// below which level i + 1 takes over from level i; a level the model does not have is
// replaced by the nearest one it has below it. Without a main camera level 0 is shown.
// {"type": "LodGroup", "screenHeights": [0.25, 0.08]}
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"

namespace Engine {

class LodGroup : public Component {
 public:
  const std::vector<float>& ScreenHeights() const { return screenHeights; }
  void SetScreenHeights(std::vector<float> values) { screenHeights = std::move(values); }
  // The level shown since the last update; -1 before the first.
  int CurrentLevel() const { return current; }
  // Finds the levels' renderers again (after the model's children changed).
  void Refresh();
  // Enables the renderers of level, disables the others' (until the next update picks one).
  void Show(int level);
  // n for a tree named "LODn" or "LODn.suffix" (n >= 1); 0 for any other name.
  static int LevelOfName(const std::string& name);

  void Start() override;
  void LateUpdate() override;
  static void DeclareFields(FieldList& fields);

 private:
  struct Member {
    Ref<Renderer> renderer;  // none once destroyed
    int level;
  };
  // The fraction of the screen's height the model covers; 1 without a camera.
  float ScreenHeight() const;

  std::vector<float> screenHeights{0.25f, 0.08f};
  std::vector<Member> members;
  int levels = 1;
  int current = -1;
};

}  // namespace Engine

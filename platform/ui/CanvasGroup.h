#pragma once
// Alpha, interactivity and ray-cast blocking for a subtree. Groups multiply down the tree
// (alpha) and combine with "and" (interactable, blocksRaycasts) until a group that ignores
// its parent groups. A group with blocksRaycasts off hides its subtree from UI ray casts.
#include "platform/engine/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
  bool IgnoreParentGroups() const { return ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value);

  // The combined effect of the live groups on the object and its ancestors.
  static float GroupAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

  void OnEnable() override { NotifySelectables(); }
  void OnDisable() override { NotifySelectables(); }
  static void DeclareFields(FieldList& fields);

 private:
  // Selectables below re-evaluate their interactable state.
  void NotifySelectables() const;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace Engine

#pragma once
// Base of the library's popups: a UI panel that a PopupManager instantiates from a template,
// sizes to its own area and destroys again.
#include <any>

#include "platform/engine/Component.h"

namespace Engine {
class RectTransform;
}

namespace StageTools::UI::Popups {

class PopupManager;

class Popup : public Engine::Component {
 public:
  // Stores the size.
  virtual void Resize(float width, float height);
  // Stores initObject, then Resize.
  virtual void Open(PopupManager* popupManager, std::any initObject, float width, float height);
  // Destroy.
  virtual void Close();
  // Forgets initObject and destroys the popup's scene object.
  virtual void Destroy();

  Engine::RectTransform* RectTransform();
  const std::any& InitObject() const { return initObject; }
  float Width() const { return width; }
  float Height() const { return height; }
  void ResetInitObject() { initObject.reset(); }

 protected:
  Engine::Ref<Engine::RectTransform> rectTransform;
  std::any initObject;
  float width = 0;
  float height = 0;
};

}  // namespace StageTools::UI::Popups

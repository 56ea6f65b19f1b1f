#pragma once
// The vertical, scrollable menu of the puzzle's parts. Each item shows a live image of its part
// rendered by a projector: a small camera that turns with the main camera round a copy of the
// part standing far below the model, into a square render texture. Only the projectors of
// items inside the menu's visible area render; none while the menu is hidden.
// Content: {"type": "ComponentMenu", "scrollRect": "Canvas/Menu", "menuItemsContainer": "Canvas/Menu/Viewport/Content"}
//          {"type": "ComponentMenuItem", "ComonentImage": "./Image"} (item template)
//          {"type": "ComponentMenuProjector", "camera": "./Camera", "componentMenuItemTemplate": {"template": ...},
//           "initialCameraPosition": "./Target/CameraPosition"} (projector template)
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace Game::Puzzle {

class ComponentMenuItem;
class ComponentMenuProjector;
class ModelComponent;
class RotationalCameraControl;

class ComponentMenu : public Engine::Component {
 public:
  Engine::ScrollRect* ScrollRect() const;
  Engine::Transform* MenuItemsContainer() const { return _menuItemsContainer.Get(); }
  std::vector<ComponentMenuItem*> ComponentMenuItems() const;
  bool ScrollingEnabled() const;
  void SetScrollingEnabled(bool value);
  // The item whose projector shows the part with the same id.
  ComponentMenuItem* GetMenuItemOfComponent(const ModelComponent& modelComponent) const;
  void RemoveMenuItem(const ModelComponent& component);
  void RemoveMenuItem(ComponentMenuItem* menuItem);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::ScrollRect> _scrollRect;
  Engine::Ref<Engine::Transform> _menuItemsContainer;
};

class ComponentMenuItem : public Engine::Component {
 public:
  // A projector below the ComponentManager and an item under `parent` for the part; the item
  // starts greyed out and not ready.
  static ComponentMenuItem* CreateNew(ModelComponent& modelComponent, int index, Engine::Transform& parent);

  ComponentMenuProjector* Projector() const { return _componentProjector.Get(); }
  void SetProjector(ComponentMenuProjector* value);
  bool ReadyToSolve() const { return _readyToSolve; }
  // Also greys the image out while not ready.
  void SetReadyToSolve(bool value);
  bool DisabledInMenu() const;
  void SetDisabledInMenu(bool value);

  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::RawImage> ComonentImage;

 private:
  Engine::Ref<ComponentMenuProjector> _componentProjector;
  bool _readyToSolve = false;
};

class ComponentMenuProjector : public Engine::Component {
 public:
  static constexpr float ItemSpacing = 100;

  // Shows a copy of the part to the projector camera, which renders into a new texture.
  void Init(ModelComponent& component);
  ComponentMenuItem* GenerateComponentMenuItem(Engine::Transform& parent);
  // The largest power of two not above a third of the screen diagonal in pixels.
  static int OptimalTextureSize();
  static int HighestPowerof2(int n);

  RotationalCameraControl* CameraControl() const;
  ModelComponent* ModelComponentInModel() const { return _modelComponent.Get(); }
  ModelComponent* ImageModelComponent() const { return _imageModelComponent.Get(); }
  const std::shared_ptr<Engine::RenderTexture>& Texture() const { return _renderTexture; }
  Engine::Camera* ProjectorCamera() const { return _camera.Get(); }

  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::GameObject> _componentMenuItemTemplate;
  Engine::Ref<Engine::Transform> _initialCameraPosition;

 private:
  std::shared_ptr<Engine::RenderTexture> _renderTexture;
  Engine::Ref<ModelComponent> _modelComponent;
  Engine::Ref<ModelComponent> _imageModelComponent;
};

}  // namespace Game::Puzzle

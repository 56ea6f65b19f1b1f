/*
 * Shows puzzle parts as live images in a scrolling menu. For each part CreateNew makes a
 * projector, which holds a copy of the part and a camera drawing it into a texture, and a menu
 * item that displays this texture. The item points to its projector, and through it the menu finds
 * the part and the camera. The menu's LateUpdate switches the cameras by visibility, so only items
 * in view are drawn. Removing an item destroys the item but not its projector.
 */
#include "games/puzzle/ui/ComponentMenu.h"

#include "games/puzzle/ComponentManager.h"
#include "games/puzzle/ModelComponent.h"
#include "games/puzzle/camera/MainCameraController.h"
#include "games/puzzle/camera/RotationalCameraControl.h"
#include "games/puzzle/camera/RotationalCameraMimic.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "stagetools/screens/ScreenUtils.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::ComponentMenu, "ComponentMenu")
PROUD_REGISTER_COMPONENT(Game::Puzzle::ComponentMenuItem, "ComponentMenuItem")
PROUD_REGISTER_COMPONENT(Game::Puzzle::ComponentMenuProjector, "ComponentMenuProjector")

// ---- menu ----

void ComponentMenu::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("scrollRect", &ComponentMenu::_scrollRect);
  f.Add("menuItemsContainer", &ComponentMenu::_menuItemsContainer);
}

void ComponentMenu::Awake() {
  if (!_scrollRect) _scrollRect = Engine::FindObjectOfType<Engine::ScrollRect>();
}

Engine::ScrollRect* ComponentMenu::ScrollRect() const { return _scrollRect.Get(); }

namespace {
// The screen rectangle of a rectangle transform: (min x, min y, max x, max y).
Engine::Vector4 ScreenBox(const Engine::Transform& transform) {
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform);
  if (!rect) return {0, 0, 0, 0};
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
bool Overlap(const Engine::Vector4& a, const Engine::Vector4& b) {
  // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x =
  // 100 and one starting there count as apart.
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}
}  // namespace

// Without a viewport the menu's own rectangle decides which items are visible.
void ComponentMenu::LateUpdate() {
  const Engine::Transform* view = _scrollRect && _scrollRect->Viewport() ? _scrollRect->Viewport() : nullptr;
  const Engine::Vector4 visible = view ? ScreenBox(*view) : ScreenBox(transform());
  for (ComponentMenuItem* item : ComponentMenuItems()) {
    Engine::Camera* camera = item->Projector() ? item->Projector()->ProjectorCamera() : nullptr;
    // Items waiting for destruction are passed over, since RemoveMenuItem has switched their
    // camera off and this would switch it on again.
    if (camera && !item->gameObject().DestroyRequested())
      camera->SetEnabled(item->gameObject().ActiveInHierarchy() && Overlap(ScreenBox(item->transform()), visible));
  }
}

// LateUpdate no longer runs for a disabled menu, so cameras left on here would go on drawing
// images that nobody sees.
void ComponentMenu::OnDisable() {
  for (ComponentMenuItem* item : ComponentMenuItems())
    if (Engine::Camera* camera = item->Projector() ? item->Projector()->ProjectorCamera() : nullptr)
      camera->SetEnabled(false);
}

// Gathered afresh from the container on each call, so there is no separate list to update when
// items are added or removed.
std::vector<ComponentMenuItem*> ComponentMenu::ComponentMenuItems() const {
  if (!_menuItemsContainer) return {};
  return _menuItemsContainer->gameObject().GetComponentsInChildren<ComponentMenuItem>(true);
}

bool ComponentMenu::ScrollingEnabled() const { return _scrollRect && _scrollRect->Vertical(); }

void ComponentMenu::SetScrollingEnabled(bool value) {
  if (_scrollRect) _scrollRect->SetVertical(value);
}

// Compares ids, not pointers, so another component object with the same id also finds the item.
// Items already marked for destruction do not count, and the result is null when nothing matches.
ComponentMenuItem* ComponentMenu::GetMenuItemOfComponent(const ModelComponent& modelComponent) const {
  const std::string id = modelComponent.Id();
  for (ComponentMenuItem* item : ComponentMenuItems()) {
    if (item->gameObject().DestroyRequested()) continue;
    const ComponentMenuProjector* projector = item->Projector();
    if (projector && projector->ModelComponentInModel() && projector->ModelComponentInModel()->Id() == id) return item;
  }
  return nullptr;
}

void ComponentMenu::RemoveMenuItem(const ModelComponent& component) { RemoveMenuItem(GetMenuItemOfComponent(component)); }

void ComponentMenu::RemoveMenuItem(ComponentMenuItem* menuItem) {
  if (!menuItem) return;
  // The projector stays, with nothing left to show.
  if (Engine::Camera* camera = menuItem->Projector() ? menuItem->Projector()->ProjectorCamera() : nullptr)
    camera->SetEnabled(false);
  Engine::Destroy(&menuItem->gameObject());
}

// ---- item ----

void ComponentMenuItem::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("ComonentImage", &ComponentMenuItem::ComonentImage);
}

// Returns null when the manager, the projector template or a needed component is absent, so
// callers must check the result. A new item starts as not ready to solve, which also shows it as
// disabled.
ComponentMenuItem* ComponentMenuItem::CreateNew(ModelComponent& modelComponent, int index, Engine::Transform& parent) {
  ComponentManager* manager = ComponentManager::Instance();
  if (!manager || !manager->ComponentMenuProjectorTemplate) return nullptr;
  Engine::GameObject* projectorObject =
      Engine::Instantiate(manager->ComponentMenuProjectorTemplate.Get(), Engine::Vector3(0, 0, 0),
                          Engine::IdentityRotation(), &manager->transform());
  // Projectors are stacked downwards to keep the copies apart: index 3 sits three spacings below
  // the manager's origin.
  projectorObject->transform().SetLocalPosition(
      Engine::Vector3(0, -ComponentMenuProjector::ItemSpacing * static_cast<float>(index), 0));
  auto* projector = projectorObject->GetComponent<ComponentMenuProjector>();
  if (!projector) return nullptr;
  // Links the image camera to the main orbit control so that the picture turns with the player's
  // view of the model.
  if (auto* mimic = projectorObject->GetComponentInChildren<RotationalCameraMimic>(true))
    if (MainCameraController* main = MainCameraController::Instance())
      mimic->SetOriginalCameraControl(main->MainRotationalCameraControl());
  // Init has to run before the item is generated, because the item takes the render texture that
  // Init creates.
  projector->Init(modelComponent);
  ComponentMenuItem* item = projector->GenerateComponentMenuItem(parent);
  if (item) item->SetReadyToSolve(false);
  return item;
}

void ComponentMenuItem::SetProjector(ComponentMenuProjector* value) { _componentProjector = value; }

void ComponentMenuItem::SetReadyToSolve(bool value) {
  _readyToSolve = value;
  SetDisabledInMenu(!value);
}

// The disabled state lives in the projector's copy of the part, not in the item. Without a copy
// this reads false and SetDisabledInMenu has no effect.
bool ComponentMenuItem::DisabledInMenu() const {
  const ComponentMenuProjector* projector = Projector();
  return projector && projector->ImageModelComponent() && projector->ImageModelComponent()->DisabledInMenu();
}

void ComponentMenuItem::SetDisabledInMenu(bool value) {
  const ComponentMenuProjector* projector = Projector();
  if (projector && projector->ImageModelComponent()) projector->ImageModelComponent()->SetDisabledInMenu(value);
}

// ---- projector ----

void ComponentMenuProjector::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("camera", &ComponentMenuProjector::_camera);
  f.Add("componentMenuItemTemplate", &ComponentMenuProjector::_componentMenuItemTemplate);
  f.Add("initialCameraPosition", &ComponentMenuProjector::_initialCameraPosition);
}

RotationalCameraControl* ComponentMenuProjector::CameraControl() const {
  return _camera ? _camera->GetComponent<RotationalCameraControl>() : nullptr;
}

// The part itself is left in place; a copy under the projector is changed for the picture.
void ComponentMenuProjector::Init(ModelComponent& component) {
  _modelComponent = &component;
  // The image camera takes its angles from elsewhere, so a drag must not turn it directly as well.
  if (RotationalCameraControl* control = CameraControl()) control->SetUserInputEnabled(false);
  Engine::GameObject* copy = Engine::Instantiate(&component.gameObject(), &transform());
  auto* image = copy->GetComponent<ModelComponent>();
  // The copy is centred on the projector, whose camera expects it there, but keeps the part's own
  // rotation.
  image->SetLocalManipulationPosition(Engine::Vector3(0, 0, 0));
  image->transform().SetLocalRotation(component.transform().LocalRotation());
  image->SetSolved(true);
  // Shadows would cost a shadow pass per image.
  for (Engine::Renderer* renderer : copy->GetComponentsInChildren<Engine::Renderer>(true)) {
    renderer->SetCastShadows(false);
    renderer->SetReceiveShadows(false);
  }
  _imageModelComponent = image;
  if (_initialCameraPosition)
    _initialCameraPosition->SetLocalPosition(Engine::Vector3(component.projectorCameraDistance, 0, 0));
  const int size = OptimalTextureSize();
  // Without a usable size no texture is made, and the item later receives an empty one.
  if (size <= 0) return;
  _renderTexture = std::make_shared<Engine::RenderTexture>(size, size, 16, Engine::RenderTextureFormat::ARGB32);
  if (_camera) _camera->SetTargetTexture(_renderTexture);
}

ComponentMenuItem* ComponentMenuProjector::GenerateComponentMenuItem(Engine::Transform& parent) {
  if (!_componentMenuItemTemplate) return nullptr;
  auto* item = Engine::Instantiate(_componentMenuItemTemplate.Get(), &parent)->GetComponent<ComponentMenuItem>();
  if (!item) return nullptr;
  item->SetProjector(this);
  // Camera and image share one texture, so what the camera draws appears in the menu without
  // copying.
  if (item->ComonentImage) item->ComonentImage->SetRenderTexture(_renderTexture);
  return item;
}

// Gives the largest power of two not above n, or 0 when n is not positive. For 800 the value
// doubles while it is at most 400, so 256 becomes 512 and the loop ends. Comparing with n / 2
// keeps the doubling from overflowing.
int ComponentMenuProjector::HighestPowerof2(int n) {
  if (n <= 0) return 0;
  int power = 1;
  while (power <= n / 2) power *= 2;
  return power;
}

int ComponentMenuProjector::OptimalTextureSize() {
  // A diagonal of 2400 pixels gives 800 and so a texture 512 pixels wide.
  return HighestPowerof2(StageTools::Screens::ScreenUtils::DiagonalPixels() / 3);
}

}  // namespace Game::Puzzle

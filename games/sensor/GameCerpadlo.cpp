/*
 * A single draggable object plays every part in turn: Start() fills the list of ids,
 * SetupNextPart() draws one and SetPart() gives the object that part's picture and drop target.
 * DropHandler() then either sends the object home or reveals the fixed part and calls
 * SetupNextPart() again. Once the list is empty, the piece looks up the GameCerpadlo object, calls
 * its Finished() and switches itself off.
 */
#include "games/sensor/GameCerpadlo.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Picture.h"

namespace Game {

PROUD_REGISTER_COMPONENT(Game::GameCerpadlo, "GameCerpadlo")
PROUD_REGISTER_COMPONENT(Game::DraggablePart, "DraggablePart")

void GameCerpadlo::DeclareFields(Engine::FieldList& f) {
  SensorGame::DeclareFields(f);
  f.Add("topPanel", &GameCerpadlo::topPanel);
  f.Add("cerpadlo", &GameCerpadlo::cerpadlo);
  f.Add("finishPanel", &GameCerpadlo::finishPanel);
}

void GameCerpadlo::Init() {
  SensorGame::Init();
  Show(cerpadlo, false);
  Show(topPanel, false);
  Show(finishPanel, false);
}

void GameCerpadlo::StartButtonHandler() {
  SensorGame::StartButtonHandler();
  Show(cerpadlo, true);
  Show(topPanel, true);
}

void GameCerpadlo::Finished() {
  Invoke("SetFinished", 0.5f, [this] { SetFinished(); });
}

// Sets every element of the end state explicitly, so the result does not depend on what was
// visible before.
void GameCerpadlo::SetFinished() {
  Show(startButton, false);
  Show(instructionsPanel, false);
  Show(okButton, true);
  Show(cerpadlo, true);
  Show(topPanel, true);
  Show(finishPanel, true);
}

// Each id is a key matched exactly against three names: the drop target's object, the object to
// reveal and the last path part of the picture. A rename has to be made in all of them; the order
// here does not matter, as parts are drawn at random.
const std::vector<std::string>& DraggablePart::PartIds() {
  static const std::vector<std::string> ids = {"00_Rotor", "01_AxialniLozisko", "02_Ucpavky",
                                               "03_UlozeniCerpadla", "04_StatorElektromotor", "05_TelesoCerpadla"};
  return ids;
}

void DraggablePart::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("partSprites", &DraggablePart::partSprites);
  f.Add("partImage", &DraggablePart::partImage);
  f.Add("targets", &DraggablePart::targets);
  f.Add("objects", &DraggablePart::objects);
}

StageTools::UI::DragAndDropObject* DraggablePart::DragObject() const {
  return gameObject().GetComponent<StageTools::UI::DragAndDropObject>();
}

void DraggablePart::Start() {
  remainingParts = PartIds();
  // Has to be read before the first drag, since both ways home lead to this position.
  if (RectTransform()) idlePosition = RectTransform()->AnchoredPosition();
  if (auto* drag = DragObject())
    drag->Drop.Add([this](StageTools::UI::DragAndDropTarget* t, StageTools::UI::DragAndDropObject* o) { DropHandler(t, o); },
                   this);
  SetupNextPart();
}

void DraggablePart::SetupNextPart() {
  if (remainingParts.empty()) {
    if (auto* game = Engine::FindObjectOfType<GameCerpadlo>()) game->Finished();
    gameObject().SetActive(false);
    return;
  }
  const int index = Engine::Random::Range(0, static_cast<int>(remainingParts.size()));
  // A copy, not a reference: the erase below shifts or destroys the element.
  const std::string next = remainingParts[static_cast<std::size_t>(index)];
  remainingParts.erase(remainingParts.begin() + index);
  SetPart(next);
}

namespace {
// "a/b/00_Rotor" gives "00_Rotor"; a path without a slash is returned whole.
std::string LastPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void DraggablePart::SetPart(const std::string& id) {
  partId = id;
  Engine::Ref<StageTools::UI::DragAndDropTarget> allowed;
  for (const auto& t : targets)
    if (t && t->gameObject().Name() == id) allowed = t;
  if (auto* drag = DragObject(); drag && allowed)
    drag->SetDragAndDropTargets(std::vector<Engine::Ref<StageTools::UI::DragAndDropTarget>>{allowed});
  std::string picture;
  for (const auto& path : partSprites)
    if (LastPart(path) == id) picture = path;
  if (!partImage || picture.empty()) return;
  partImage->SetSpritePath(picture);
  const auto& sprite = partImage->GetSprite();
  Engine::RectTransform* view = RectTransform();
  if (!sprite || !view || sprite->Width() <= 0 || sprite->Height() <= 0) return;
  // The smaller ratio keeps the whole picture inside the view without distortion: a 600x200 sprite
  // in a 300x200 view gives min(0.5, 1) = 0.5, so 300x100.
  const float s = std::min(view->Width() / sprite->Width(), view->Height() / sprite->Height());
  if (auto* image = static_cast<Engine::RectTransform*>(&partImage->transform()))
    image->SetSizeDelta({s * sprite->Width(), s * sprite->Height()});
}

void DraggablePart::DropHandler(StageTools::UI::DragAndDropTarget* dragAndDropTarget,
                                StageTools::UI::DragAndDropObject*) {
  if (!dragAndDropTarget) {
    AnimateToIdlePosition();
    return;
  }
  for (const auto& o : objects)
    if (o && o->Name() == partId) o->SetActive(true);
  // Comes before the next part is set up, so that the new picture starts from the idle place and
  // not from the target just used.
  ResetToIdlePosition();
  SetupNextPart();
}

void DraggablePart::ResetToIdlePosition() {
  // A glide still under way would overwrite the position in the next Update().
  positionEasing.reset();
  if (RectTransform()) RectTransform()->SetAnchoredPosition(idlePosition);
}

void DraggablePart::AnimateToIdlePosition() {
  if (!RectTransform()) return;
  positionEasing.emplace(RectTransform()->AnchoredPosition(), idlePosition, 0.3f, StageTools::Easing::EasingType::OutCubic);
}

void DraggablePart::Update() {
  if (!positionEasing) return;
  if (positionEasing->Update()) {
    if (RectTransform()) RectTransform()->SetAnchoredPosition(positionEasing->Value());
  } else {
    // Ends the glide: Returning() turns false and later updates do nothing.
    positionEasing.reset();
  }
}

}  // namespace Game

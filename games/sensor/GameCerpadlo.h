#pragma once
// Assembling a pump: its six parts are offered one at a time in random order and dragged onto
// their places; a wrong drop glides the piece back and offers the same part again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/sensor/SensorGame.h"
#include "platform/ui/Image.h"
#include "stagetools/easing/Tweens.h"
#include "stagetools/ui/dragdrop/DragAndDropObject.h"
#include "stagetools/ui/dragdrop/DragAndDropTarget.h"
#include "stagetools/ui/layout/RectTransformView.h"

namespace Game {

class GameCerpadlo : public SensorGame {
 public:
  void Init() override;
  void Release() override {}
  void StartButtonHandler() override;
  // The last part is in place: the finished state follows after half a second.
  void Finished();
  void SetFinished();
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::GameObject> topPanel, cerpadlo, finishPanel;
};

class DraggablePart : public StageTools::UI::RectTransformView {
 public:
  static const std::vector<std::string>& PartIds();

  void SetPart(const std::string& partId);
  void SetupNextPart();
  void DropHandler(StageTools::UI::DragAndDropTarget* dragAndDropTarget, StageTools::UI::DragAndDropObject* dragAndDropObject);
  void ResetToIdlePosition();
  void AnimateToIdlePosition();
  const std::string& PartId() const { return partId; }
  const std::vector<std::string>& RemainingParts() const { return remainingParts; }
  bool Returning() const { return positionEasing.has_value(); }

  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Picture resource paths, one per part, each named (its last path part) by the part id.
  std::vector<std::string> partSprites;
  Engine::Ref<Engine::Image> partImage;
  std::vector<Engine::Ref<StageTools::UI::DragAndDropTarget>> targets;
  std::vector<Engine::Ref<Engine::GameObject>> objects;

 private:
  StageTools::UI::DragAndDropObject* DragObject() const;

  Engine::Vector2 idlePosition{0, 0};
  std::optional<StageTools::Easing::Vector2Easing> positionEasing;
  std::string partId;
  std::vector<std::string> remainingParts;
};

}  // namespace Game

#pragma once
// The controller of the assembly puzzle's scene "PuzzleGame": it scales the puzzle canvas to
// the screen, instantiates the model named by the scene parameter with its preview, builds the
// parts menu, plays the intro (apart, round, closer, together), runs the solving and the
// outro, and leaves through the shell's back action.
// Content: {"type": "PuzzleApplication", "modelTemplates": [{"template": "Templates/Puzzle/Parni turbina"}],
//           "modelPreviewTemplates": [...], "canvas": "PuzzleCanvas", "DebugModelTemplateName": "Parni turbina"}
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine {
class CanvasScaler;
class GameObject;
}  // namespace Engine

namespace Game::Puzzle {

class PuzzleModel;

class PuzzleApplication : public Engine::Component {
 public:
  static constexpr const char* ModelLayerName = "PuzzleModel";
  static constexpr const char* PreviewSuffix = "Preview";
  static constexpr float IntroOrbitSeconds = 5;
  static constexpr float IntroZoomSeconds = 4;
  static constexpr float OutroSeconds = 5;
  static constexpr float FullTurn = -360;

  static PuzzleApplication* Instance();

  void Init();
  void ShowIntroText();
  void StartSolving();
  void FinishSolving();
  void Exit();
  bool InitModel();
  void InitUI();
  std::string GetModelTemplateName() const;
  Engine::GameObject* GetModelTemplate(const std::string& name) const;
  Engine::GameObject* GetModelPreviewTemplate(const std::string& name) const;
  static void SetLayerRecursively(Engine::GameObject& object, int layerNumber);
  void SetCanvasScaleFromDpi();
  static float UpdateCanvasScaleFromTabletDiagonal(float canvasScale);
  PuzzleModel* Model() const { return model.Get(); }
  float CanvasScale() const { return canvasScale; }

  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::vector<Engine::Ref<Engine::GameObject>> modelTemplates;
  std::vector<Engine::Ref<Engine::GameObject>> modelPreviewTemplates;
  Engine::Ref<Engine::CanvasScaler> canvas;
  std::string DebugModelTemplateName;
  bool DebugSkipIntro = false;
  bool DebugSkipSolving = false;

 private:
  static Engine::GameObject* FindTemplate(const std::vector<Engine::Ref<Engine::GameObject>>& templates,
                                          const std::string& name);
  void RunIntro();

  Engine::Ref<PuzzleModel> model;
  Engine::Ref<Engine::GameObject> preview;
  float canvasScale = 1;
};

}  // namespace Game::Puzzle

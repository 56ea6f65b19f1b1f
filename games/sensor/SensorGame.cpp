/*
 * Drives the flow the sensor tasks share. Init shows the start state, the start message switches
 * to the progress display and sets the playing flag, and Update calls ProcessProgress only while
 * that flag is set. Ending play and showing the confirm button on success are left to the derived
 * task.
 */
#include "games/sensor/SensorGame.h"

#include "app/App.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/services/Microphone.h"
#include "stagetools/utils/NumberFormat.h"

namespace Game {

void SensorGame::DeclareFields(Engine::FieldList& f) {
  GameView::DeclareFields(f);
  f.Add("startButton", &SensorGame::startButton);
  f.Add("okButton", &SensorGame::okButton);
  f.Add("instructionsPanel", &SensorGame::instructionsPanel);
  f.Add("progressPanelObject", &SensorGame::progressPanelObject);
  f.Add("desktopHint", &SensorGame::desktopHint);
  f.Add("noMicrophoneHint", &SensorGame::noMicrophoneHint);
}

SensorGame::SensorGame() {
  OnMessage("StartButtonHandler", [this](const std::any&) { StartButtonHandler(); });
  OnMessage("OkButtonHandler", [this](const std::any&) { OkButtonHandler(); });
}

void SensorGame::Show(const Engine::Ref<Engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void SensorGame::Init() {
  Show(startButton, true);
  Show(instructionsPanel, true);
  Show(okButton, false);
  Show(progressPanelObject, false);
  Show(desktopHint, App::Desktop());
  // The device list is read at each Init, so the hint reflects the microphones present when the
  // task opens.
  Show(noMicrophoneHint, Engine::Microphone::Devices().empty());
}

void SensorGame::StartButtonHandler() {
  Show(startButton, false);
  Show(instructionsPanel, false);
  Show(okButton, false);
  Show(progressPanelObject, true);
  maxForce = 0;
  playing = true;
}

void SensorGame::OkButtonHandler() {
  if (App* app = App::Instance()) app->Back();
}

void SensorGame::Update() {
  if (playing) ProcessProgress();
}

bool SensorGame::Accumulate(float& force, float sensor, float threshold) {
  // A level at or below the threshold keeps what was gained. From 0, reaching 1 takes about 50 to
  // 200 frames above the threshold.
  if (sensor > threshold) force += Engine::Random::Range(0.005f, 0.02f);
  if (force < 1) return false;
  force = 1;
  return true;
}

std::string SensorGame::WithUnit(float value, const char* unit) { return StageTools::Utils::FormatGeneral(value) + unit; }

}  // namespace Game

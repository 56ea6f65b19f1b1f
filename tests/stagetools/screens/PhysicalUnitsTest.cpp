/*
 * Checks the parts of the UI that depend on physical size: lifting the interface above the
 * on-screen keyboard, converting between pixels and inches, and scaling a canvas by screen
 * density. The keyboard test simulates input and runs frames, since the container reacts over
 * time. The conversion and scaler tests read their results straight after each setter, so those
 * changes must apply without a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/EventSystem.h"
#include "stagetools/screens/ApplicationContainer.h"
#include "stagetools/screens/DpiCanvasScaler.h"
#include "support/UIFixture.h"

using namespace StageTools::Screens;
using Engine::GameObject;

namespace {

class PhysicalUnitsTest : public UITests::UITest {};

TEST_F(PhysicalUnitsTest, ContainerLiftsTheUiAboveTheKeyboardAndReturns) {
  auto* dispatcher = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  Engine::RectTransform* canvas = MakeCanvas();
  Engine::RectTransform* root = MakeStretched("Root", canvas);
  auto* container = root->gameObject().AddComponent<ApplicationContainer>();
  // An input whose bottom edge is 100 px above the bottom of the 800 px screen.
  Engine::RectTransform* input = MakeRect("Input", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 40});
  input->gameObject().AddComponent<TouchScreenKeyboardInput>();
  // The container looks for a selected input, so selection and keyboard visibility must both hold
  // before it moves. Here the keyboard is still hidden and the target stays 0.
  dispatcher->SetSelectedGameObject(&input->gameObject());
  Frames(1);
  EXPECT_FLOAT_EQ(container->TargetY(), 0);

  Input().SetKeyboardVisible(true);
  Input().TouchBegin(0, {10, 10});  // while a finger is down the target does not change
  Frames(1);
  EXPECT_FLOAT_EQ(container->TargetY(), 0);
  Input().TouchEnd(0, {10, 10});
  Frames(2);
  dispatcher->SetSelectedGameObject(&input->gameObject());  // the touch beside it deselected the input
  Frames(1);
  // The keyboard is taken to cover 0.6 of the screen height, 480 px. The input's bottom edge is at
  // 100, so 380 px are missing.
  EXPECT_FLOAT_EQ(container->TargetY(), 0.6f * 800 - 100);  // 380 px covered by the keyboard
  // The target changes at once but the root moves towards it over several frames; 120 give it time
  // to arrive exactly.
  Frames(120);
  EXPECT_FLOAT_EQ(root->AnchoredPosition().y, 380);

  Input().SetKeyboardVisible(false);
  Frames(120);
  EXPECT_FLOAT_EQ(container->TargetY(), 0);
  EXPECT_FLOAT_EQ(root->AnchoredPosition().y, 0);
}

TEST_F(PhysicalUnitsTest, UnitConversionsGoThroughTheDensity) {
  auto* container = GameObject::Create("C")->AddComponent<ApplicationContainer>();
  EXPECT_FLOAT_EQ(container->ConvertPixelsToUsedUnits(48), 48);  // pixels by default
  container->SetUnitType(ApplicationContainer::UnitType::Inches);  // at 96 dpi
  EXPECT_FLOAT_EQ(container->ConvertPixelsToUsedUnits(48), 0.5f);
  EXPECT_FLOAT_EQ(container->ConvertUsedUnitsToPixels(0.5f), 48);
}

TEST_F(PhysicalUnitsTest, DpiScalerUsesTheSystemDensityForcedDensityAndFallback) {
  Engine::RectTransform* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject().AddComponent<DpiCanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPhysicalSize);
  scaler->SetPhysicalUnit(Engine::CanvasScaler::Unit::Points);
  auto* target = canvas->gameObject().GetComponent<Engine::Canvas>();
  // A point is 1/72 inch, so 96 dpi gives 96 / 72 = 1.33 pixels per point, and the forced 144 dpi
  // below gives 2.
  EXPECT_FLOAT_EQ(target->ScaleFactor(), 96 / 72.0f);
  scaler->SetForcedDpi(144);
  EXPECT_FLOAT_EQ(target->ScaleFactor(), 2);

  Engine::PlatformConfig unknown;
  unknown.screenWidth = 1000;
  unknown.screenHeight = 800;
  // A density of 0 stands for unknown and brings in the fallback: 120 pixels per inch with inches
  // as the unit.
  unknown.dpi = 0;
  MakeWorld(unknown);
  // The canvas and scaler are made again because the earlier ones belong to the previous world.
  canvas = MakeCanvas();
  scaler = canvas->gameObject().AddComponent<DpiCanvasScaler>();
  scaler->SetFallbackScreenDPI(120);
  scaler->SetPhysicalUnit(Engine::CanvasScaler::Unit::Inches);
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPhysicalSize);
  EXPECT_FLOAT_EQ(canvas->gameObject().GetComponent<Engine::Canvas>()->ScaleFactor(), 120);
}

}  // namespace

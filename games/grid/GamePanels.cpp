/*
 * Fills the three panels and carries out their buttons. The screen hands a panel its object
 * through SetNode, SetLine or SetInfoPanelData, which store a reference and write the texts; a
 * later button message acts on that stored reference and then closes the panels. InfoPanelData
 * sits at the other end, on the board: it records the press, and on release asks the screen to
 * open the information panel with itself.
 */
#include "games/grid/GamePanels.h"

#include "games/grid/GUI.h"
#include "games/grid/GameLookup.h"
#include "games/grid/GameController.h"
#include "games/grid/Line.h"
#include "games/grid/MouseController.h"
#include "games/grid/Node.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "stagetools/utils/NumberFormat.h"

namespace Game::Zivur {
namespace {

using StageTools::Utils::FormatCsGrouped;

}  // namespace

PROUD_REGISTER_COMPONENT(Game::Zivur::ContextMenuNode, "ContextMenuNode")
PROUD_REGISTER_COMPONENT(Game::Zivur::ContextMenuLine, "ContextMenuLine")
PROUD_REGISTER_COMPONENT(Game::Zivur::InfoPanel, "InfoPanel")
PROUD_REGISTER_COMPONENT(Game::Zivur::InfoPanelData, "InfoPanelData")

GamePanel::GamePanel() {
  // Registered in the base constructor, so every derived panel answers this message.
  OnMessage("Close", [this](const std::any&) { Close(); });
}

void GamePanel::Close() {
  // Goes through the screen rather than hiding only this panel; without a screen nothing happens.
  if (GUI* gui = GameScreen()) gui->CloseMenus();
}

ContextMenuNode::ContextMenuNode() {
  OnMessage("RemoveNodeBtnHandler", [this](const std::any&) { RemoveNodeBtnHandler(); });
  OnMessage("SwitchToTransformatorBtnHandler", [this](const std::any&) { SwitchToTransformatorBtnHandler(); });
}

void ContextMenuNode::DeclareFields(Engine::FieldList& f) {
  // GamePanel declares no fields of its own, so the call goes straight to Component.
  Component::DeclareFields(f);
  f.Add("descriptionText", &ContextMenuNode::descriptionText);
  f.Add("priceText", &ContextMenuNode::priceText);
  f.Add("removeNodeBtn", &ContextMenuNode::removeNodeBtn);
  f.Add("switchToTransformatorBtn", &ContextMenuNode::switchToTransformatorBtn);
}

void ContextMenuNode::SetNode(Zivur::Node* value) {
  // Stored before the null check: passing null clears the old target, and the buttons then have
  // nothing to act on.
  node = value;
  if (!value) return;
  SetText(priceText, "Cena: " + FormatCsGrouped(value->Price) + " kreditů");
  SetText(descriptionText, value->Description);
  // Both buttons are set on or off for each node, so nothing carries over from the one shown
  // before.
  if (switchToTransformatorBtn) switchToTransformatorBtn->SetActive(value->SwitchableToTransformator);
  if (removeNodeBtn) removeNodeBtn->SetActive(value->Removeable);
}

void ContextMenuNode::RemoveNodeBtnHandler() {
  // The panel closes even when no node is stored.
  if (Zivur::Node* target = node.Get()) target->Remove();
  Close();
}

void ContextMenuNode::SwitchToTransformatorBtnHandler() {
  // The target is not used after this call, since the replacement may have taken it off the board.
  if (Zivur::Node* target = node.Get()) target->ReplaceWithTransformator();
  Close();
}

ContextMenuLine::ContextMenuLine() {
  OnMessage("RemoveLineBtnHandler", [this](const std::any&) { RemoveLineBtnHandler(); });
}

void ContextMenuLine::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("descriptionText", &ContextMenuLine::descriptionText);
  f.Add("pricePerKmText", &ContextMenuLine::pricePerKmText);
  f.Add("priceText", &ContextMenuLine::priceText);
}

void ContextMenuLine::SetLine(Zivur::Line* value) {
  // As in SetNode, null clears the target but leaves the old texts in place.
  line = value;
  if (!value) return;
  SetText(pricePerKmText, "Jednotková cena: " + FormatCsGrouped(value->PricePerKm) + " kred./km");
  // A unit price of 200 over 1.5 km gives 300. The product is formed in float, so part kilometres
  // count and only the formatted text is rounded.
  SetText(priceText, "Cena úseku: " + FormatCsGrouped(static_cast<float>(value->PricePerKm) * value->LengthKm()) +
                         " kreditů");
  SetText(descriptionText, value->Description);
}

void ContextMenuLine::RemoveLineBtnHandler() {
  if (Zivur::Line* target = line.Get()) target->Remove();
  Close();
}

void InfoPanelData::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("Label", &InfoPanelData::Label);
  f.Add("Text", &InfoPanelData::Text);
  f.Add("Voltage", &InfoPanelData::Voltage);
}

void InfoPanelData::OnPointerDown() {
  // Records where the press began, which OnPointerUpAsButton checks on release.
  if (auto* mouse = GameController::Instance().MouseController.get()) mouse->RecordMouseDown();
}

void InfoPanelData::OnPointerUpAsButton() {
  const auto* mouse = GameController::Instance().MouseController.get();
  // A press that began on the interface must not open a panel for an object lying beneath it.
  if (!mouse || mouse->MouseDownOnGui) return;
  if (GUI* gui = GameScreen()) gui->OpenInfoPanel(this);
}

InfoPanel::InfoPanel() = default;

void InfoPanel::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("Label", &InfoPanel::Label);
  f.Add("Text", &InfoPanel::Text);
  f.Add("Voltage", &InfoPanel::Voltage);
}

void InfoPanel::SetInfoPanelData(InfoPanelData* data) {
  // The reference changes even for null, so InfoPanelDataValue() then returns none while the texts
  // stay.
  infoPanelData = data;
  if (!data) return;
  SetText(Label, data->Label);
  SetText(Text, data->Text);
  SetText(Voltage, VoltageStringValue(data->Voltage));
}

std::string InfoPanel::VoltageStringValue(Zivur::Voltage voltage) { return DisplayText(voltage); }

}  // namespace Game::Zivur

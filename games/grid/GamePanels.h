#pragma once
// The in-game screen's panels about a node, a line and an information object on the board,
// and the information that such an object carries. A click anywhere on a panel closes it.
#include <string>

#include "games/grid/Voltage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/ui/EventInterfaces.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Game::Zivur {

class Line;
class Node;

// Closes all three panels on a click.
class GamePanel : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  GamePanel();
  void Close();
  void OnPointerClick(Engine::PointerEventData&) override { Close(); }
};

class ContextMenuNode : public GamePanel {
 public:
  Engine::Ref<Engine::Text> descriptionText, priceText;
  Engine::Ref<Engine::GameObject> removeNodeBtn, switchToTransformatorBtn;

  Zivur::Node* Node() const { return node.Get(); }
  // Fills the panel: "Cena: " + price + " kreditů", the description, the buttons the node allows.
  void SetNode(Zivur::Node* value);
  void RemoveNodeBtnHandler();
  void SwitchToTransformatorBtnHandler();

  ContextMenuNode();
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Ref<Zivur::Node> node;
};

class ContextMenuLine : public GamePanel {
 public:
  Engine::Ref<Engine::Text> descriptionText, pricePerKmText, priceText;

  Zivur::Line* Line() const { return line.Get(); }
  // Fills the panel with the unit price, the section's price and the description.
  void SetLine(Zivur::Line* value);
  void RemoveLineBtnHandler();

  ContextMenuLine();
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Ref<Zivur::Line> line;
};

// An explanation carried by a board object; a tap on the object shows it.
class InfoPanelData : public Engine::Component, public Engine::ColliderPointerListener {
 public:
  std::string Label;
  std::string Text;
  Zivur::Voltage Voltage = Zivur::Voltage::kV22;

  void OnPointerDown() override;
  void OnPointerUpAsButton() override;
  static void DeclareFields(Engine::FieldList& fields);
};

class InfoPanel : public GamePanel {
 public:
  Engine::Ref<Engine::Text> Label, Text, Voltage;

  InfoPanelData* InfoPanelDataValue() const { return infoPanelData.Get(); }
  void SetInfoPanelData(InfoPanelData* data);
  static std::string VoltageStringValue(Zivur::Voltage voltage);

  InfoPanel();
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Ref<InfoPanelData> infoPanelData;
};

}  // namespace Game::Zivur

/*
 * Switches two optional pictures in opposition, so with both assigned exactly one is active.
 */
#include "games/grid/SupplyIndicator.h"

#include "platform/engine/ComponentRegistry.h"

namespace Game::Zivur {

PROUD_REGISTER_COMPONENT(Game::Zivur::SupplyIndicator, "SupplyIndicator")

void SupplyIndicator::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("supplied", &SupplyIndicator::supplied);
  f.Add("unsupplied", &SupplyIndicator::unsupplied);
}

void SupplyIndicator::Show(bool isSupplied) {
  // Either picture may be left unassigned; the other still follows the supply.
  if (supplied) supplied->SetActive(isSupplied);
  if (unsupplied) unsupplied->SetActive(!isSupplied);
}

}  // namespace Game::Zivur

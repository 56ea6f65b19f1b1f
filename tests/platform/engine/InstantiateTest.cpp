/*
 * Checks what Instantiate copies and what it rewires. References to objects inside the template
 * must point to their counterparts in the clone, and references to anything else stay as they
 * were. The other tests cover inactive templates, a given pose and cloning by way of a component.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "support/EngineFixture.h"

using namespace Engine;
using EngineTests::Wired;

namespace {

using InstantiateTest = TestSupport::EngineTest;

TEST_F(InstantiateTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  GameObject* outsider = GameObject::Create("Outsider");
  GameObject* tmpl = GameObject::Create("Button");
  GameObject* icon = GameObject::Create("Icon", &tmpl->transform());
  auto* w = tmpl->AddComponent<Wired>();
  auto* iconWired = icon->AddComponent<Wired>();
  w->inside = icon;
  w->outside = outsider;
  w->partner = iconWired;
  // Mixes an inner and an outer target in one list, so each element has to be remapped on its own.
  w->items = {&icon->transform(), &outsider->transform()};
  w->setups = {{"hlavní", &icon->transform()}};
  w->count = 7;
  w->label = "Příliš žluťoučký kůň";
  w->SetEnabled(false);
  tmpl->SetLayer(5);
  tmpl->SetTag("Menu");

  GameObject* parent = GameObject::Create("Column");
  GameObject* clone = Instantiate(tmpl, &parent->transform());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->Name(), "Button");
  EXPECT_EQ(clone->transform().Parent(), &parent->transform());
  EXPECT_EQ(clone->Layer(), 5);
  EXPECT_EQ(clone->Tag(), "Menu");
  auto* cw = clone->GetComponent<Wired>();
  // The icon is the template's only child, so its copy is child 0 of the clone.
  GameObject* cloneIcon = &clone->transform().GetChild(0)->gameObject();
  EXPECT_EQ(cw->inside.Get(), cloneIcon);
  EXPECT_EQ(cw->outside.Get(), outsider);
  EXPECT_EQ(cw->partner.Get(), cloneIcon->GetComponent<Wired>());
  EXPECT_EQ(cw->items[0].Get(), &cloneIcon->transform());
  EXPECT_EQ(cw->items[1].Get(), &outsider->transform());
  EXPECT_EQ(cw->setups[0].title, "hlavní");
  EXPECT_EQ(cw->setups[0].target.Get(), &cloneIcon->transform());
  EXPECT_EQ(cw->count, 7);
  EXPECT_EQ(cw->label, "Příliš žluťoučký kůň");
  EXPECT_FALSE(cw->Enabled());
  // The component is disabled, yet awake still runs, exactly once.
  EXPECT_EQ(cw->awakeCalls, 1);  // creation callbacks ran on the clone
}

TEST_F(InstantiateTest, InactiveTemplateGivesDormantClones) {
  GameObject* tmpl = GameObject::Create("Tile");
  tmpl->AddComponent<Wired>();
  tmpl->SetActive(false);
  GameObject* clone = Instantiate(tmpl);
  auto* cw = clone->GetComponent<Wired>();
  EXPECT_FALSE(clone->ActiveSelf());
  // Awake is held back until the clone is first activated.
  EXPECT_EQ(cw->awakeCalls, 0);
  clone->SetActive(true);
  EXPECT_EQ(cw->awakeCalls, 1);
}

TEST_F(InstantiateTest, CloneAtAPoseAndCloneOfAComponent) {
  GameObject* board = GameObject::Create("Board");
  board->transform().SetPosition({10, 0, 0});
  GameObject* tmpl = GameObject::Create("Node");
  auto* w = tmpl->AddComponent<Wired>();
  GameObject* clone = Instantiate(tmpl, Vector3(12, 3, 0), IdentityRotation(), &board->transform());
  EXPECT_FLOAT_EQ(clone->transform().Position().x, 12);
  // The pose is given in world space: 12 under a parent at 10 leaves a local x of 2.
  EXPECT_FLOAT_EQ(clone->transform().LocalPosition().x, 2);
  // Cloning a component copies its whole object and returns the matching component of the copy.
  Wired* copy = Instantiate(w);
  EXPECT_NE(copy, w);
  EXPECT_EQ(copy->gameObject().Name(), "Node");
}

}  // namespace

/*
 * Checks the grid game's node and line templates, first as assets and then as copies spawned on a
 * board. The fixture replaces the engine world with one that reads the source tree's content
 * folder, instantiates the template factory in it and then builds the board. The template tests
 * compare fields with a table; the later tests set the board's working voltage first, because the
 * spawn calls take only a point and get their voltage from the game screen. The replacement test
 * runs the set-up again for each of its cases, so world, factory and board change together.
 */
#include <gtest/gtest.h>

#include <optional>

#include "games/grid/TemplateFactory.h"
#include "games/grid/Tutorial.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"
#include "tests/games/grid/GridBoard.h"

using namespace GridTesting;
using Engine::Vector3;
using Engine::Testing::VectorNear;
using Game::Zivur::GameController;
using Game::Zivur::TemplateFactory;

namespace {

// Takes the tutorial's place and keeps the reported step numbers in order of arrival, so a test
// can read the last one and notice whether a later call reported another.
class StepLog : public Game::Zivur::Tutorial {
 public:
  std::vector<int> steps;
  void Init() override {}
  void TriggerStep(int step) override { steps.push_back(step); }
};

// The game's own templates from the content folder, with a board to spawn on.
class GridTemplatesTest : public TestSupport::EngineTest {
 protected:
  // Also called by hand inside a test, so it must work when a world and a board from an earlier
  // call still exist.
  void SetUp() override {
    Engine::PlatformConfig config;
    // The two neighbouring literals are joined at compile time, so PROUD_SOURCE_DIR has to be a
    // string literal. Content is read from the source tree, while data goes to the test's own
    // directory.
    config.contentDir = PROUD_SOURCE_DIR "/content";
    config.dataDir = dir.File("data");
    // The old world goes first. The assignment alone would build the new world before destroying
    // the old one, and two worlds would exist at once.
    world.reset();
    world = std::make_unique<Engine::World>(config);
    // Captured from before the load, so that a template that fails to load prints its log messages
    // with the assertion.
    Engine::LogCapture log;
    Engine::GameObject* tmpl = Engine::Resources::LoadTemplate("Templates/Grid/TemplateFactory");
    ASSERT_NE(tmpl, nullptr) << ::testing::PrintToString(log.Texts());
    factory = Engine::Instantiate(tmpl)->GetComponent<TemplateFactory>();
    // emplace destroys a board left by an earlier call and builds the new one, which needs the
    // world made above.
    board.emplace(0.1f);
  }

  TemplateFactory* factory = nullptr;
  // Optional because a board can be built only once SetUp has made its world, later than the
  // fixture's constructor.
  std::optional<GridBoard> board;
};

// Something to draw in the object's hierarchy.
bool HasPicture(const Engine::GameObject& object) {
  // The argument has to take in inactive objects too: the line test calls this on
  // invalidLineGraphics, which is inactive by itself. One renderer with both a mesh and a material
  // is enough.
  for (const auto* renderer : object.GetComponentsInChildren<Engine::MeshRenderer>(true))
    if (renderer->DrawnMesh() && !renderer->SharedMaterials().empty()) return true;
  return false;
}

TEST_F(GridTemplatesTest, NodeTemplatesCarryTheirVoltagesAndRoles) {
  // The role alone decides the expected flags. A source is only a power source and branchable, a
  // consumer is only an access point. A joint is branchable, moveable, removeable, switchable and
  // has a price; a transformer is the same except that it cannot be switched again.
  enum Role { Source, Consumer, Joint, Transformer };
  const struct {
    const Node* node;
    Voltage voltage;
    Role role;
    const char* title;
  } cases[] = {
      {factory->NodeSource110kV, Voltage::kV110, Source, "Zdroj 110 kV"},
      {factory->NodeAccess04kV, Voltage::kV04, Consumer, "Odběratel 0,4 kV"},
      {factory->NodeAccess22kV, Voltage::kV22, Consumer, "Odběratel 22 kV"},
      {factory->NodeAccess110kV, Voltage::kV110, Consumer, "Odběratel 110 kV"},
      {factory->Node04kV, Voltage::kV04, Joint, "Spojovací bod 0,4 kV"},
      {factory->Node22kV, Voltage::kV22, Joint, "Spojovací bod 22 kV"},
      {factory->Node110kV, Voltage::kV110, Joint, "Spojovací bod 110 kV"},
      {factory->NodeTransformator22to04kV, Voltage::kV04to22, Transformer, "Transformátor 22/0,4 kV"},
      {factory->NodeTransformator110to22kV, Voltage::kV22to110, Transformer, "Transformátor 110/22 kV"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.node, nullptr) << c.title;
    EXPECT_TRUE(c.node->gameObject().IsAsset()) << c.title;
    EXPECT_EQ(c.node->Voltage, c.voltage) << c.title;
    // rfind with position 0 can match only at the very start, so this is a prefix test: the
    // description may go on after the title.
    EXPECT_EQ(c.node->Description.rfind(c.title, 0), 0u) << c.node->Description;
    EXPECT_EQ(c.node->PowerSource, c.role == Source) << c.title;
    EXPECT_EQ(c.node->AccessPoint, c.role == Consumer) << c.title;
    EXPECT_EQ(c.node->Branchable, c.role != Consumer) << c.title;
    EXPECT_EQ(c.node->Moveable, c.role == Joint || c.role == Transformer) << c.title;
    EXPECT_EQ(c.node->Removeable, c.role == Joint || c.role == Transformer) << c.title;
    EXPECT_EQ(c.node->SwitchableToTransformator, c.role == Joint) << c.title;
    EXPECT_FALSE(c.node->IndependentBranchSplitter || c.node->RequiresIndependentBranch) << c.title;
    // Compares two truth values, so sources and consumers must have no positive price, just as
    // joints and transformers must have one.
    EXPECT_EQ(c.node->Price > 0, c.role == Joint || c.role == Transformer) << c.title;
    const auto* box = c.node->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr) << c.title;
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_TRUE(HasPicture(c.node->gameObject())) << c.title;
  }
  EXPECT_EQ(factory->GetNodeTemplate(Voltage::kV04), factory->Node04kV.Get());
  EXPECT_EQ(factory->GetNodeTemplate(Voltage::kV110), factory->Node110kV.Get());
  // A combined voltage still yields a plain joint, here the one of the upper level, 22 kV.
  EXPECT_EQ(factory->GetNodeTemplate(Voltage::kV04to22), factory->Node22kV.Get());
  EXPECT_EQ(factory->GetTransformatorTemplate(Voltage::kV110), factory->NodeTransformator110to22kV.Get());
  // The argument is not the voltage of the template it returns: kV22to110 gives the 22/0.4 kV
  // transformer, while the 110/22 kV template that carries kV22to110 is returned for kV110.
  EXPECT_EQ(factory->GetTransformatorTemplate(Voltage::kV22to110), factory->NodeTransformator22to04kV.Get());
}

// The table runs from the lowest voltage to the highest, and the loop compares each line with the
// one before it, so the order of the rows matters.
TEST_F(GridTemplatesTest, LineTemplatesAreTriggersAlongTheirLength) {
  const struct {
    const Line* line;
    Voltage voltage;
    const char* title;
  } cases[] = {{factory->Line04kV, Voltage::kV04, "Vedení 0,4 kV"},
               {factory->Line22kV, Voltage::kV22, "Vedení 22 kV"},
               {factory->Line110kV, Voltage::kV110, "Vedení 110 kV"}};
  // Starting from 0 makes the first line prove a positive price and a positive limit as well.
  float previousPrice = 0, previousLimit = 0;
  for (const auto& c : cases) {
    ASSERT_NE(c.line, nullptr) << c.title;
    EXPECT_EQ(c.line->Voltage, c.voltage) << c.title;
    EXPECT_EQ(c.line->Description.rfind(c.title, 0), 0u) << c.line->Description;
    // Higher levels cost more per km and may run further.
    EXPECT_GT(c.line->PricePerKm, previousPrice) << c.title;
    EXPECT_GT(c.line->MaxLengthKm, previousLimit) << c.title;
    previousPrice = static_cast<float>(c.line->PricePerKm);
    previousLimit = c.line->MaxLengthKm;
    const auto* box = c.line->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr) << c.title;
    EXPECT_TRUE(box->IsTrigger());
    // Centred at 0.5 with a length of 1, the box covers z from 0 to 1, so it starts at the line's
    // own origin and reaches forwards only.
    EXPECT_TRUE(VectorNear(box->Center(), Vector3(0, 0, 0.5f), 0));
    EXPECT_EQ(box->Size().z, 1.0f);
    ASSERT_TRUE(c.line->lineGraphics && c.line->invalidLineGraphics) << c.title;
    EXPECT_TRUE(c.line->lineGraphics->transform().IsChildOf(&c.line->transform()));
    // A fresh line shows its valid picture and hides the other; the obstacle test below sees them
    // change over.
    EXPECT_TRUE(c.line->lineGraphics->ActiveSelf());
    EXPECT_FALSE(c.line->invalidLineGraphics->ActiveSelf());
    EXPECT_TRUE(HasPicture(*c.line->lineGraphics) && HasPicture(*c.line->invalidLineGraphics)) << c.title;
  }
  // Here the combined voltage resolves to its lower level, 22 kV, where the joint lookup for
  // kV04to22 took the upper one.
  EXPECT_EQ(factory->GetLineTemplate(Voltage::kV22to110), factory->Line22kV.Get());
}

TEST_F(GridTemplatesTest, SpawnsFollowTheWorkingVoltageUnderTheActiveBoard) {
  // With the board moved away from the origin, world and local coordinates differ, so a spawn
  // point mistaken for a local one would fail the position check.
  board->plan->transform().SetPosition({100, 0, 0});
  const Voltage levels[] = {Voltage::kV04, Voltage::kV22, Voltage::kV110};
  for (Voltage level : levels) {
    board->gui->SwitchVoltage(level);
    const Vector3 point(103, 4, 0);
    Node* joint = factory->SpawnNodeAt(point);
    Node* transformator = factory->SpawnTransformatorAt(point);
    Line* line = factory->SpawnLineAt(point);
    // The casts give the three pointers one type; a braced list of different pointer types could
    // not be deduced.
    for (Engine::Component* spawned : {static_cast<Engine::Component*>(joint), static_cast<Engine::Component*>(transformator),
                                       static_cast<Engine::Component*>(line)}) {
      ASSERT_NE(spawned, nullptr);
      EXPECT_FALSE(spawned->gameObject().IsAsset());
      EXPECT_EQ(spawned->transform().Parent(), &board->plan->transform());
      EXPECT_TRUE(VectorNear(spawned->transform().Position(), point, 1e-5f));
      EXPECT_TRUE(Engine::Testing::AnglesNear(spawned->transform().EulerAngles(), Vector3(0), 1e-4f));
    }
    EXPECT_EQ(joint->Voltage, level);
    EXPECT_EQ(line->Voltage, level);
    // Transformers exist for two pairs of levels only, so 0.4 kV and 22 kV both give the 22/0.4 kV
    // one.
    EXPECT_EQ(transformator->Voltage, level == Voltage::kV110 ? Voltage::kV22to110 : Voltage::kV04to22);
    EXPECT_TRUE(joint->Connections().empty());
  }
  // Takes effect at once, without waiting for a frame, so the next line already runs without the
  // screen.
  Engine::DestroyImmediate(&board->gui->gameObject());
  EXPECT_EQ(factory->SpawnNodeAt({0, 0, 0}), nullptr);  // no game screen, no working voltage
}

TEST_F(GridTemplatesTest, ReplacingAJointMovesItsLinesToATransformerInOrder) {
  // In each row the working voltage before differs from the joint's and the one after equals it,
  // so the replacement itself has to switch it.
  const struct {
    Voltage joint, workingBefore, transformator, workingAfter;
    int step;
  } cases[] = {{Voltage::kV22, Voltage::kV110, Voltage::kV04to22, Voltage::kV22, 6},
               {Voltage::kV04, Voltage::kV22, Voltage::kV04to22, Voltage::kV04, 6},
               {Voltage::kV110, Voltage::kV04, Voltage::kV22to110, Voltage::kV110, 2}};
  for (const auto& c : cases) {
    SetUp();  // a fresh world for each case
    auto& b = *board;
    b.plan->tutorial = true;
    auto* steps = Engine::GameObject::Create("Tutorial")->AddComponent<StepLog>();
    // Set before the replacement, so that the steps it triggers land in the log.
    GameController::Instance().tutorial = steps;
    // J ends two of the lines and starts the third, so the replacement has to move both kinds of
    // line end.
    b.Build({{"A", Kind::Joint, c.joint, {0, 0}},
             {"J", Kind::Joint, c.joint, {10, 0}},
             {"B", Kind::Joint, c.joint, {10, 10}},
             {"C", Kind::Joint, c.joint, {20, 0}}},
            {{"A-J", c.joint}, {"J-B", c.joint}, {"C-J", c.joint}});
    auto& network = b.Load();
    b.gui->SwitchVoltage(c.workingBefore);

    b["J"]->ReplaceWithTransformator();
    EXPECT_EQ(b.gui->Voltage(), c.workingAfter);
    // The new node is reached through a line that used to end in J.
    Node* transformator = b.LineOf("A-J")->EndPoint();
    ASSERT_NE(transformator, b["J"]);
    EXPECT_EQ(transformator->Voltage, c.transformator);
    ASSERT_EQ(transformator->Connections().size(), 3u);
    EXPECT_EQ(transformator->Connections()[0].Get(), b.LineOf("A-J"));
    EXPECT_EQ(transformator->Connections()[1].Get(), b.LineOf("J-B"));
    EXPECT_EQ(transformator->Connections()[2].Get(), b.LineOf("C-J"));
    EXPECT_EQ(b.LineOf("J-B")->StartPoint(), transformator);
    EXPECT_EQ(b.LineOf("C-J")->EndPoint(), transformator);
    EXPECT_TRUE(VectorNear(b.LineOf("J-B")->transform().Position(), Vector3(10, 0, 0), 1e-5f));
    // J has lost its lines but can still be read here; its object disappears only with the frame
    // run further down.
    EXPECT_TRUE(b["J"]->Connections().empty());
    ASSERT_EQ(network.Nodes.size(), 4u);
    EXPECT_EQ(network.Nodes[3].Get(), transformator);  // J left the network, the transformer joined it
    EXPECT_EQ(steps->steps.back(), c.step);

    const std::size_t reported = steps->steps.size();
    transformator->ReplaceWithTransformator();  // already a transformer
    EXPECT_EQ(network.Nodes.size(), 4u);
    EXPECT_EQ(steps->steps.size(), reported);
    Frames(1);
    EXPECT_EQ(world->Find("J"), nullptr);
    // A, B, C and the transformer: the second call, made on a transformer, added nothing.
    EXPECT_EQ(Engine::FindObjectsOfType<Node>().size(), 4u);
  }
}

TEST_F(GridTemplatesTest, ASpawnedLineOverAnObstacleShowsItsInvalidPicture) {
  auto& b = *board;
  b.Build({{"A", Kind::Joint, Voltage::kV22, {0, 0}}, {"B", Kind::Joint, Voltage::kV22, {0, 30}}}, {});
  b.gui->SwitchVoltage(Voltage::kV22);
  Line* line = factory->SpawnLineAt(b["A"]->transform().Position());
  line->SetStartPoint(b["A"]);
  // Only the direction and length come from B's position; no end point is set here.
  line->PointTo(b["B"]->transform().Position());
  auto* rock = Engine::GameObject::Create("Rock");
  rock->SetTag("LineObstacle");
  rock->transform().SetPosition({0.3f, 20, 0});  // beside the line's middle, within its collider
  rock->AddComponent<Engine::BoxCollider>();
  // The checks need a frame in between, in which the overlap is noticed and the pictures are
  // exchanged. The same holds after the rock has moved.
  Frames(1);
  EXPECT_TRUE(line->InCollisionWithLineObstacle());
  EXPECT_FALSE(line->ValidPath());
  EXPECT_FALSE(line->lineGraphics->ActiveSelf());
  EXPECT_TRUE(line->invalidLineGraphics->ActiveSelf());
  rock->transform().SetPosition({0, 40, 0});  // past the end
  Frames(1);
  EXPECT_TRUE(line->ValidPath());
  EXPECT_TRUE(line->lineGraphics->ActiveSelf());
}

}  // namespace

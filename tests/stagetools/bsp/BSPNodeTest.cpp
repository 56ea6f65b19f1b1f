/*
 * Checks a tree of rectangular cells that are cut in half until the ones holding points are small
 * enough. Points go into a node as shared pointers, Split() or RecursiveSplit() hands them down to
 * the halves, and FindNode() and FindPoint() walk down to the leaf whose area covers a position. A
 * node is given by its centre and size, or takes both from the bounds of its points. The search
 * looks into one leaf only, so the expected results depend on where the cuts fall.
 */
#include <gtest/gtest.h>

#include "stagetools/bsp/BSPNode.h"

using namespace StageTools::BSP;
using Engine::Vector2;

namespace {

// Keeps the given order and makes a separate shared point for every position, so tests can compare
// pointers as well as coordinates.
std::shared_ptr<BSPPointList> Points(std::initializer_list<Vector2> positions) {
  auto list = std::make_shared<BSPPointList>();
  for (Vector2 position : positions) list->push_back(std::make_shared<BSPPoint>(position));
  return list;
}

std::vector<BSPNode*> AllNodes(BSPNode& root) {
  std::vector<BSPNode*> nodes;
  root.FindAllNodes(nodes);
  return nodes;
}

// A point carrying data, as callers attach it.
struct Pixel : BSPPoint {
  Pixel(Vector2 position, int pixelIndex) : BSPPoint(position), index(pixelIndex) {}
  int index;
};

}  // namespace

TEST(BSPNode, SplitsUntilOccupiedCellsAreSmallEnough) {
  auto points = Points({{10, 10}, {790, 590}, {400, 300}, {399, 301}, {50, 550}, {700, 20}, {123, 456},
                        {650, 350}, {200, 100}, {555, 444}});
  BSPNode root(Vector2(400, 300), 800, 600, points);
  // The longer side is halved until both fit: 800x600, 400x600, 400x300 and so on down to 100x75,
  // 50x75 and 50x37.5.
  root.RecursiveSplit(50);
  EXPECT_EQ(root.Points(), points);  // shared, and left unchanged by splitting
  EXPECT_EQ(points->size(), 10u);

  // Cells without points are not cut further, so at least one must stay larger than the limit.
  bool largeEmptyLeaf = false;
  std::size_t pointsInLeaves = 0;
  for (BSPNode* node : AllNodes(root)) {
    if (node->SplitType() != BSPSplitType::None) continue;
    if (node->Points()->empty()) {
      largeEmptyLeaf = largeEmptyLeaf || node->Width() > 50 || node->Height() > 50;
      continue;
    }
    EXPECT_LE(node->Width(), 50);
    EXPECT_LE(node->Height(), 50);
    pointsInLeaves += node->Points()->size();
    // Compares node addresses: the lookup must end in the very leaf that lists the point.
    for (const auto& point : *node->Points()) EXPECT_EQ(root.FindNode(point->Position), node);
  }
  EXPECT_TRUE(largeEmptyLeaf);
  // A point lost in a split, or put into both halves, would change this sum.
  EXPECT_EQ(pointsInLeaves, 10u);
  for (const auto& point : *points) EXPECT_EQ(root.FindPoint(point->Position), point);
}

TEST(BSPNode, SplitsAcrossTheLongerSide) {
  // Equal sides count as a horizontal cut. The area runs from -5 to 5, so the halves are 5 high
  // with centres at -2.5 and 2.5, and y = 1 falls into the higher one.
  BSPNode square(Vector2(0, 0), 10, 10, Points({{1, 1}}));
  square.Split();
  EXPECT_EQ(square.SplitType(), BSPSplitType::Horizontal);
  EXPECT_EQ(square.SplitValue(), 0);
  EXPECT_EQ(square.LowerNode()->Center(), Vector2(0, -2.5f));
  EXPECT_EQ(square.HigherNode()->Center(), Vector2(0, 2.5f));
  EXPECT_EQ(square.HigherNode()->Height(), 5);
  EXPECT_EQ(square.HigherNode()->Width(), 10);
  EXPECT_EQ(square.HigherNode()->Points()->size(), 1u);

  BSPNode wide(Vector2(400, 300), 800, 600, Points({{400, 100}, {100, 100}}));
  wide.Split();
  EXPECT_EQ(wide.SplitType(), BSPSplitType::Vertical);
  EXPECT_EQ(wide.SplitValue(), 400);
  EXPECT_EQ(wide.LowerNode()->Center(), Vector2(200, 300));
  EXPECT_EQ(wide.LowerNode()->Width(), 400);
  // A point on the split line belongs to the higher half and is found through it.
  ASSERT_EQ(wide.HigherNode()->Points()->size(), 1u);
  EXPECT_EQ((*wide.HigherNode()->Points())[0]->Position, Vector2(400, 100));
  EXPECT_EQ(wide.FindNode(Vector2(400, 100)), wide.HigherNode());
  EXPECT_EQ(wide.FindPoint(Vector2(400, 100))->Position, Vector2(400, 100));
  // 399.9 lies below the cut at 400, so only the lower cell is searched; its point is about 300
  // away while the one across the cut is 0.1 away.
  EXPECT_EQ(wide.FindPoint(Vector2(399.9f, 100))->Position, Vector2(100, 100));  // nearest in its cell only
}

TEST(BSPNode, FindsTheNearestPointOfTheCellOnly) {
  auto points = std::make_shared<BSPPointList>();
  points->push_back(std::make_shared<Pixel>(Vector2(10, 10), 1));
  points->push_back(std::make_shared<Pixel>(Vector2(14, 10), 2));
  points->push_back(std::make_shared<Pixel>(Vector2(12, 10), 3));
  BSPNode root(Vector2(50, 50), 100, 100, points);
  // The occupied cell shrinks from 100x100 over 100x50, 50x50 and 50x25 to 25x25, which still
  // holds all three points.
  root.RecursiveSplit(30);
  // Equal distances: the earlier point wins.
  EXPECT_EQ(std::static_pointer_cast<Pixel>(root.FindPoint(Vector2(11, 10)))->index, 1);
  // Squared distances are 4.25 to the second point, 6.25 to the third and 16.25 to the first.
  EXPECT_EQ(std::static_pointer_cast<Pixel>(root.FindPoint(Vector2(13.5f, 12)))->index, 2);
  // An empty cell gives none although other cells hold points.
  EXPECT_EQ(root.FindPoint(Vector2(90, 90)), nullptr);
  EXPECT_TRUE(root.FindNode(Vector2(90, 90))->Points()->empty());
}

TEST(BSPNode, ListsNodesInPreOrder) {
  BSPNode root(Vector2(0, 0), 4, 4, Points({{-1, -1}, {1, 1}}));
  EXPECT_EQ(AllNodes(root), std::vector<BSPNode*>{&root});
  // The cut at y = 0 leaves two 4x2 cells, and each is cut at x = 0 into 2x2 cells, which meet the
  // limit exactly and stop: 1 + 2 + 4 = 7 nodes.
  root.RecursiveSplit(2);
  const std::vector<BSPNode*> nodes = AllNodes(root);
  // root, lower (y < 0) with its halves, higher (y >= 0) with its halves.
  ASSERT_EQ(nodes.size(), 7u);
  EXPECT_EQ(nodes[1], root.LowerNode());
  EXPECT_EQ(nodes[2], root.LowerNode()->LowerNode());
  EXPECT_EQ(nodes[3], root.LowerNode()->HigherNode());
  EXPECT_EQ(nodes[4], root.HigherNode());
  EXPECT_EQ(nodes[6], root.HigherNode()->HigherNode());
}

TEST(BSPNode, BoundsItsPointsAndStopsOnDegenerateSizes) {
  // x runs from 2 to 10 and y from 4 to 8, which gives the size 8x4 around (6, 6).
  BSPNode bounded(Points({{2, 8}, {10, 4}, {6, 6}}));
  EXPECT_EQ(bounded.Width(), 8);
  EXPECT_EQ(bounded.Height(), 4);
  EXPECT_EQ(bounded.Center(), Vector2(6, 6));

  BSPNode empty(std::make_shared<BSPPointList>());
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.Center(), Vector2(0, 0));
  empty.RecursiveSplit(0);
  EXPECT_EQ(empty.SplitType(), BSPSplitType::None);
  EXPECT_EQ(empty.FindPoint(Vector2(0, 0)), nullptr);

  // Coincident points with no size limit and a negative one end once the cells have no size left.
  for (float maxSize : {0.0f, -1.0f}) {
    // Equal points can't be separated by any cut, and a size of 0 is still above a limit of -1, so
    // neither the point count nor the limit can end this recursion.
    BSPNode same(Vector2(0, 0), 1, 1, Points({{0.25f, 0.25f}, {0.25f, 0.25f}}));
    same.RecursiveSplit(maxSize);
    BSPNode* leaf = same.FindNode(Vector2(0.25f, 0.25f));
    EXPECT_EQ(leaf->Width(), 0);
    EXPECT_EQ(leaf->Height(), 0);
    EXPECT_EQ(leaf->Points()->size(), 2u);
  }
  // Half of infinity is infinity, so cutting would make no progress; the node has to remain a
  // leaf.
  BSPNode infinite(Vector2(0, 0), std::numeric_limits<float>::infinity(), 1, Points({{0, 0}}));
  infinite.RecursiveSplit(1);
  EXPECT_EQ(infinite.SplitType(), BSPSplitType::None);
}

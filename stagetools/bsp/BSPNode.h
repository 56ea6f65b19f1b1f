#pragma once
// Binary space partition of 2D points: a rectangle halved across its longer side, again and
// again, until every cell is small enough or empty. A query descends to the cell containing
// a position and returns the nearest point stored in that cell (points in neighbouring
// cells are not considered).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Types.h"
#include "stagetools/bsp/BSPPoint.h"

namespace StageTools::BSP {

enum class BSPSplitType : std::int32_t {
  None = 0,        // a leaf
  Vertical = 1,    // split at an x value
  Horizontal = 2,  // split at a y value
};

using BSPPointList = std::vector<std::shared_ptr<BSPPoint>>;

class BSPNode {
 public:
  // A leaf with the given rectangle holding points (the list is shared, not copied).
  BSPNode(Engine::Vector2 center, float width, float height, std::shared_ptr<BSPPointList> points);
  // A leaf whose rectangle is the bounding box of the points; an empty list gives a
  // zero-sized rectangle at the origin.
  explicit BSPNode(std::shared_ptr<BSPPointList> points);

  // Splits this node once across its longer side (horizontally when square): points below
  // the split value go to the lower half, the others (those on the line too) to the higher.
  void Split();
  // Splits this node and its halves until each is empty or no wider and no higher than
  // maxSize. A node with no points is never split. A negative maxSize counts as 0, and a
  // node whose size is not finite is not split.
  void RecursiveSplit(float maxSize);

  // The leaf whose rectangle contains position by the split lines (a position on a line
  // belongs to the higher side).
  BSPNode* FindNode(Engine::Vector2 position);
  // The point of that leaf nearest to position (the earlier one on equal distances), or none
  // when the leaf holds no point.
  std::shared_ptr<BSPPoint> FindPoint(Engine::Vector2 position);
  // Appends this node and all nodes below it in pre-order: the node, its lower subtree, then
  // its higher subtree.
  void FindAllNodes(std::vector<BSPNode*>& nodes);

  Engine::Vector2 Center() const { return center; }
  void SetCenter(Engine::Vector2 value) { center = value; }
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  float Height() const { return height; }
  void SetHeight(float value) { height = value; }
  BSPSplitType SplitType() const { return splitType; }
  void SetSplitType(BSPSplitType value) { splitType = value; }
  float SplitValue() const { return splitValue; }
  void SetSplitValue(float value) { splitValue = value; }
  BSPNode* LowerNode() const { return lowerNode.get(); }
  void SetLowerNode(std::unique_ptr<BSPNode> node) { lowerNode = std::move(node); }
  BSPNode* HigherNode() const { return higherNode.get(); }
  void SetHigherNode(std::unique_ptr<BSPNode> node) { higherNode = std::move(node); }
  const std::shared_ptr<BSPPointList>& Points() const { return points; }
  // A null list stands for an empty one.
  void SetPoints(std::shared_ptr<BSPPointList> value) { points = value ? std::move(value) : std::make_shared<BSPPointList>(); }

 private:
  void InitSize();
  bool NeedsSplit(float maxSize) const;

  Engine::Vector2 center{0.0f, 0.0f};
  float width = 0;
  float height = 0;
  BSPSplitType splitType = BSPSplitType::None;
  float splitValue = 0;
  std::unique_ptr<BSPNode> lowerNode;
  std::unique_ptr<BSPNode> higherNode;
  std::shared_ptr<BSPPointList> points;
};

}  // namespace StageTools::BSP

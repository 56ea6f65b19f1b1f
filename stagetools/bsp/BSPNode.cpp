/*
 * Cuts a rectangle into nested halves and sorts 2D points into them. Building and searching
 * compare the same coordinate with the same split value, so a descent by a stored point's own
 * position ends in the leaf that holds it, provided Position has not changed since the split. A
 * split node keeps its full list, and its children get new lists that share the same point
 * objects.
 */
#include "stagetools/bsp/BSPNode.h"

#include <algorithm>
#include <cmath>

namespace StageTools::BSP {

BSPNode::BSPNode(Engine::Vector2 nodeCenter, float nodeWidth, float nodeHeight, std::shared_ptr<BSPPointList> nodePoints)
    : center(nodeCenter), width(nodeWidth), height(nodeHeight), points(std::move(nodePoints)) {
  if (!points) points = std::make_shared<BSPPointList>();
}

BSPNode::BSPNode(std::shared_ptr<BSPPointList> nodePoints) : points(std::move(nodePoints)) {
  if (!points) points = std::make_shared<BSPPointList>();
  InitSize();
}

void BSPNode::InitSize() {
  if (points->empty()) return;
  // Starting from the first point rather than from zero keeps the origin out of the box: points
  // (1,2) and (5,4) give width 4, height 2 and centre (3,3).
  Engine::Vector2 low = (*points)[0]->Position;
  Engine::Vector2 high = low;
  for (const auto& point : *points) {
    low = glm::min(low, point->Position);
    high = glm::max(high, point->Position);
  }
  width = high.x - low.x;
  height = high.y - low.y;
  center = (low + high) * 0.5f;
}

void BSPNode::Split() {
  auto lower = std::make_shared<BSPPointList>();
  auto higher = std::make_shared<BSPPointList>();
  if (width > height) {
    splitType = BSPSplitType::Vertical;
    splitValue = center.x;
    for (const auto& point : *points) (point->Position.x < splitValue ? lower : higher)->push_back(point);
    // Child centres lie a quarter of the width from the middle: width 8 around x = 4 gives two
    // cells of width 4 centred on 2 and 6.
    const float quarter = width / 4.0f;
    lowerNode = std::make_unique<BSPNode>(Engine::Vector2(center.x - quarter, center.y), width / 2.0f, height, lower);
    higherNode = std::make_unique<BSPNode>(Engine::Vector2(center.x + quarter, center.y), width / 2.0f, height, higher);
  } else {
    splitType = BSPSplitType::Horizontal;
    splitValue = center.y;
    for (const auto& point : *points) (point->Position.y < splitValue ? lower : higher)->push_back(point);
    const float quarter = height / 4.0f;
    lowerNode = std::make_unique<BSPNode>(Engine::Vector2(center.x, center.y - quarter), width, height / 2.0f, lower);
    higherNode = std::make_unique<BSPNode>(Engine::Vector2(center.x, center.y + quarter), width, height / 2.0f, higher);
  }
}

bool BSPNode::NeedsSplit(float maxSize) const {
  // Halving never takes a size below 0, so a negative limit would never be reached.
  maxSize = std::max(maxSize, 0.0f);
  // An infinite size stays infinite when halved, so splitting it would not end.
  return !points->empty() && std::isfinite(width) && std::isfinite(height) && (width > maxSize || height > maxSize);
}

void BSPNode::RecursiveSplit(float maxSize) {
  // Only the lower half recurses; the loop carries on with the higher half, which saves stack
  // depth.
  BSPNode* node = this;
  while (node->NeedsSplit(maxSize)) {
    node->Split();
    node->lowerNode->RecursiveSplit(maxSize);
    node = node->higherNode.get();
  }
}

BSPNode* BSPNode::FindNode(Engine::Vector2 position) {
  BSPNode* node = this;
  while (node->splitType == BSPSplitType::Vertical || node->splitType == BSPSplitType::Horizontal) {
    const float coordinate = node->splitType == BSPSplitType::Vertical ? position.x : position.y;
    BSPNode* next = node->splitValue > coordinate ? node->lowerNode.get() : node->higherNode.get();
    // A split type set from outside may have no child on this side; the search then ends at the
    // current node.
    if (!next) break;
    node = next;
  }
  return node;
}

std::shared_ptr<BSPPoint> BSPNode::FindPoint(Engine::Vector2 position) {
  BSPNode* leaf = FindNode(position);
  std::shared_ptr<BSPPoint> nearest;
  float nearestDistance = 0;
  for (const auto& point : *leaf->points) {
    const Engine::Vector2 offset = point->Position - position;
    // Squared distances order the points just as real ones do, without a square root.
    const float distance = glm::dot(offset, offset);
    if (!nearest || distance < nearestDistance) {
      nearest = point;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void BSPNode::FindAllNodes(std::vector<BSPNode*>& nodes) {
  nodes.push_back(this);
  if (lowerNode) lowerNode->FindAllNodes(nodes);
  if (higherNode) higherNode->FindAllNodes(nodes);
}

}  // namespace StageTools::BSP

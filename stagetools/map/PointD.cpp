/*
 * Renders a point as its two coordinates in parentheses, separated by a comma.
 */
#include "stagetools/map/PointD.h"

#include "stagetools/utils/NumberFormat.h"

namespace StageTools::Map {

std::string PointD::ToString() const { return "(" + Utils::FormatGeneral(x) + ", " + Utils::FormatGeneral(y) + ")"; }

}  // namespace StageTools::Map

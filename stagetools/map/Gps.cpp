/*
 * Leaves the distance calculation and the number formatting to the shared utilities, passing
 * latitude before longitude in both.
 */
#include "stagetools/map/Gps.h"

#include "stagetools/utils/GpsUtils.h"
#include "stagetools/utils/NumberFormat.h"

namespace StageTools {

double Gps::Distance(const Gps& to) const { return Utils::GpsUtils::Distance(lat, lng, to.lat, to.lng); }

std::string Gps::ToString() const {
  return "[lat: " + Utils::FormatGeneral(lat) + ", lnt: " + Utils::FormatGeneral(lng) + "]";
}

}  // namespace StageTools

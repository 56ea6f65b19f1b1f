/*
 * Computes distances and points on a sphere of EarthRadiusKm, and positions on a flat map.
 * Distance and GpsToKmVector turn degrees into radians before any trigonometry, while GpsToPlane
 * scales the degrees directly. The work is done in double and narrowed to float only for the
 * returned vectors.
 */
#include "stagetools/utils/GpsUtils.h"

#include <algorithm>
#include <cmath>

namespace StageTools::Utils {

double GpsUtils::Distance(double lat1, double lng1, double lat2, double lng2) {
  const double k = DegreesToRadians;
  const double sinLat = std::sin((lat2 - lat1) * k * 0.5);
  const double sinLng = std::sin((lng2 - lng1) * k * 0.5);
  // Rounding can lift h of nearly opposite points just above 1, where sqrt(1 - h) has no value.
  const double h = std::min(1.0, sinLat * sinLat + sinLng * sinLng * std::cos(lat1 * k) * std::cos(lat2 * k));
  // Equal points have h = 0 and an angle of 0; opposite points have h = 1 and atan2(1, 0) = pi /
  // 2, doubled to half a turn.
  const double c = 2.0 * std::atan2(std::sqrt(h), std::sqrt(1.0 - h));
  return c * EarthRadiusKm * 1000.0;
}

Engine::Vector2 GpsUtils::GpsToPlane(double lat, double lng, float width, float height) {
  // On a 360 × 180 map, latitude 50 and longitude 14 land at (194, 140); y grows northwards.
  return Engine::Vector2(static_cast<float>(width / 360.0f * (lng + 180.0)),
                         static_cast<float>(height / 180.0f * (lat + 90.0)));
}

Engine::Vector3 GpsUtils::GpsToKmVector(double lat, double lng) {
  const double phi = lat * DegreesToRadians;
  const double lambda = lng * DegreesToRadians;
  const double r = EarthRadiusKm;
  // x points to latitude 0, longitude 0, y to longitude 90 on the equator and z to the north pole.
  return Engine::Vector3(static_cast<float>(std::cos(phi) * r * std::cos(lambda) * 1000.0),
                         static_cast<float>(std::cos(phi) * r * std::sin(lambda) * 1000.0),
                         static_cast<float>(std::sin(phi) * r * 1000.0));
}

}  // namespace StageTools::Utils

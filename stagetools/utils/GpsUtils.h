#pragma once
// Great-circle distance and conversions of latitude/longitude (degrees) to a plane and to
// a point on a sphere.
#include "platform/math/Types.h"

namespace StageTools::Utils {

class GpsUtils {
 public:
  // Single-precision values widened to double, used as they are.
  static constexpr double DegreesToRadians = 0.01745329238474369;
  static constexpr double EarthRadiusKm = 6378.13720703125;

  // Haversine distance in meters.
  static double Distance(double lat1, double lng1, double lat2, double lng2);

  // Equirectangular map of width × height with (0, 0) at longitude -180, latitude -90.
  static Engine::Vector2 GpsToPlane(double lat, double lng, float width, float height);

  // The point on a sphere of EarthRadiusKm × 1000: the components are meters.
  static Engine::Vector3 GpsToKmVector(double lat, double lng);
};

}  // namespace StageTools::Utils

/*
 * Converts between degrees and map pixels with a scale that the constructor fixes for one zoom
 * level. Pixel y grows southwards, hence the minus signs in both directions. Only the forward
 * direction rounds, so a round trip gives the position of the nearest whole pixel.
 */
#include "stagetools/map/MapProjection.h"

#include <algorithm>
#include <cmath>

namespace StageTools::Map {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;

// Nearest whole number, halves to the even neighbour.
double RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double difference = value - floor;
  if (difference < 0.5) return floor;
  if (difference > 0.5) return floor + 1.0;
  // An exact half: 2.5 gives 2 and 3.5 gives 4.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

MapProjection::MapProjection(double zoomLevel) {
  // Zoom 1 gives 512 pixels, so longitude 90 lands at 256 + 90 * 512 / 360 = 384.
  const double globeSize = pixelTileSize * std::pow(2.0, zoomLevel);
  xPixelsToDegreesRatio = globeSize / 360.0;
  yPixelsToRadiansRatio = globeSize / (2.0 * Pi);
  pixelGlobeCenter = PointD(globeSize / 2.0, globeSize / 2.0);
}

PointD MapProjection::FromCoordinatesToPixel(const Gps& gpsPosition) const {
  const double x = RoundHalfToEven(pixelGlobeCenter.x + gpsPosition.lng * xPixelsToDegreesRatio);
  // At a pole the sine of ±1 would make the logarithm infinite. With the limit, latitude 90 at
  // zoom 0 gives y = -74.
  const double f = std::clamp(std::sin(gpsPosition.lat * radiansToDegreesRatio), -0.9999, 0.9999);
  const double y =
      RoundHalfToEven(pixelGlobeCenter.y + yPixelsToRadiansRatio * (-0.5 * std::log((1.0 + f) / (1.0 - f))));
  return PointD(x, y);
}

Gps MapProjection::FromPixelToCoordinates(const PointD& pixel) const {
  const double lng = (pixel.x - pixelGlobeCenter.x) / xPixelsToDegreesRatio;
  const double lat =
      degreesToRadiansRatio * (2.0 * std::atan(std::exp((pixel.y - pixelGlobeCenter.y) / -yPixelsToRadiansRatio)) - HalfPi);
  return Gps(lat, lng);
}

}  // namespace StageTools::Map

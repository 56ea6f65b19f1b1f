#pragma once
// Spherical Mercator projection onto the pixels of a tiled map of 256-pixel tiles at a zoom level.
#include "stagetools/map/Gps.h"
#include "stagetools/map/PointD.h"

namespace StageTools::Map {

class MapProjection {
 public:
  // The globe measures 256 × 2^zoomLevel pixels across, centred on its middle pixel.
  explicit MapProjection(double zoomLevel);

  // Pixel of a position, each coordinate rounded to the nearest whole number (halves to the
  // even neighbour); latitudes are limited so that the poles give finite pixels.
  PointD FromCoordinatesToPixel(const Gps& gpsPosition) const;
  // Position of a pixel, not rounded.
  Gps FromPixelToCoordinates(const PointD& pixel) const;

 private:
  double pixelTileSize = 256;
  double degreesToRadiansRatio = 57.29577951308232;     // 180/π: radians to degrees
  double radiansToDegreesRatio = 0.017453292519943295;  // π/180: degrees to radians
  PointD pixelGlobeCenter;
  double xPixelsToDegreesRatio = 0;
  double yPixelsToRadiansRatio = 0;
};

}  // namespace StageTools::Map

/*
 * Checks the geographic helpers without any engine world: distances between positions, their text
 * and hash forms, and the projection of latitude and longitude onto a plane, a sphere and a zoomed
 * map. Each test passes known positions through the code and compares the result with a figure
 * that can be worked out by hand. The last two tests cover how the map projection rounds to whole
 * pixels and whether pixels survive the trip to coordinates and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "stagetools/map/Gps.h"
#include "stagetools/map/MapProjection.h"
#include "stagetools/utils/GpsUtils.h"

using StageTools::Gps;
using StageTools::Map::MapProjection;
using StageTools::Map::PointD;
using StageTools::Utils::GpsUtils;

TEST(Gps, MeasuresGreatCircleDistances) {
  EXPECT_EQ(Gps(50.08, 14.42).Distance(Gps(50.08, 14.42)), 0.0);
  // One degree along the equator is the radius times pi / 180. With a radius of 6378.137 km that
  // is 111319.49 m, which also shows that distances are in metres.
  EXPECT_NEAR(Gps(0, 0).Distance(Gps(0, 1)), 111319.49, 0.01);
  EXPECT_NEAR(GpsUtils::Distance(0, 0, 1, 0), 111319.49, 0.01);
  // Prague to Brno, about 185 km.
  EXPECT_NEAR(Gps(50.0755, 14.4378).Distance(Gps(49.1951, 16.6068)), 185000, 1500);
  // Opposite points are half the circumference apart, never NaN.
  EXPECT_NEAR(Gps(0, 0).Distance(Gps(0, 180)), M_PI * GpsUtils::EarthRadiusKm * 1000, 1.0);
  EXPECT_NEAR(Gps(90, 0).Distance(Gps(-90, 0)), M_PI * GpsUtils::EarthRadiusKm * 1000, 1.0);
}

TEST(Gps, ComparesPrintsAndHashes) {
  EXPECT_EQ(Gps(50.0755, 14.4378).ToString(), "[lat: 50.0755, lnt: 14.4378]");
  EXPECT_EQ(Gps(-1.5, 0).ToString(), "[lat: -1.5, lnt: 0]");
  EXPECT_TRUE(Gps(1, 2) == Gps(1, 2));
  EXPECT_TRUE(Gps(1, 2) != Gps(2, 1));
  EXPECT_TRUE(Gps(1, 2).Equals(Gps(1, 2)));
  EXPECT_EQ(Gps(1, 2).GetHashCode(), Gps(1, 2).GetHashCode());
  // The set needs both the hash and == to treat equal positions alike: the two (1, 2) entries
  // collapse into one, leaving 2.
  std::unordered_set<Gps> set = {Gps(1, 2), Gps(1, 2), Gps(3, 4)};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(PointD(1.5, -2).ToString(), "(1.5, -2)");
  EXPECT_TRUE(PointD(1, 2) == PointD(1, 2));
  EXPECT_TRUE(PointD(1, 2) != PointD(1, 3));
}

TEST(GpsUtils, ConvertsToPlaneAndSphere) {
  const Engine::Vector2 corner = GpsUtils::GpsToPlane(-90, -180, 720, 360);
  EXPECT_FLOAT_EQ(corner.x, 0);
  EXPECT_FLOAT_EQ(corner.y, 0);
  // x = (90 + 180) / 360 * 720 = 540 and y = (45 + 90) / 180 * 360 = 270. Here y grows with
  // latitude, unlike in MapProjection.
  const Engine::Vector2 middle = GpsUtils::GpsToPlane(45, 90, 720, 360);
  EXPECT_FLOAT_EQ(middle.x, 540);
  EXPECT_FLOAT_EQ(middle.y, 270);

  // The sphere vectors are expected to have the radius in metres as their length.
  const float radius = static_cast<float>(GpsUtils::EarthRadiusKm * 1000);
  const Engine::Vector3 equator = GpsUtils::GpsToKmVector(0, 0);
  EXPECT_FLOAT_EQ(equator.x, radius);
  EXPECT_NEAR(equator.y, 0, 1e-3);
  EXPECT_NEAR(equator.z, 0, 1e-3);
  const Engine::Vector3 pole = GpsUtils::GpsToKmVector(90, 0);
  EXPECT_FLOAT_EQ(pole.z, radius);
  const Engine::Vector3 east = GpsUtils::GpsToKmVector(0, 90);
  EXPECT_FLOAT_EQ(east.y, radius);
  const Engine::Vector3 any = GpsUtils::GpsToKmVector(50.08, 14.42);
  EXPECT_NEAR(std::sqrt(any.x * any.x + any.y * any.y + any.z * any.z), radius, 1.0);
}

TEST(MapProjection, ProjectsAtZoomZero) {
  MapProjection projection(0);
  EXPECT_EQ(projection.FromCoordinatesToPixel(Gps(0, 0)), PointD(128, 128));
  EXPECT_EQ(projection.FromCoordinatesToPixel(Gps(0, 180)).x, 256);
  EXPECT_EQ(projection.FromCoordinatesToPixel(Gps(0, -180)).x, 0);
  // North is up: positive latitudes give smaller y.
  EXPECT_LT(projection.FromCoordinatesToPixel(Gps(45, 0)).y, 128);
  // The poles are limited to a finite y.
  const PointD north = projection.FromCoordinatesToPixel(Gps(90, 0));
  const PointD south = projection.FromCoordinatesToPixel(Gps(-90, 0));
  EXPECT_TRUE(std::isfinite(north.y));
  // Both limits lie 202 pixels from the centre at 128, so they are symmetric and fall outside the
  // 0 to 256 map square.
  EXPECT_EQ(north.y, -74);
  EXPECT_EQ(south.y, 330);
  EXPECT_EQ(projection.FromPixelToCoordinates(PointD(128, 128)), Gps(0, 0));
}

TEST(MapProjection, RoundsHalvesToEven) {
  MapProjection projection(0);
  const double ratio = 256.0 / 360.0;
  // Longitudes whose x lands exactly halfway between two pixels.
  auto halfway = [&](double offset) {
    // The division may miss the exact half by a rounding error, so the loops move the longitude
    // one representable double at a time. Without an exact tie the rounding rule would not be
    // exercised.
    double lng = offset / ratio;
    while (128 + lng * ratio < 128 + offset) lng = std::nextafter(lng, 1e9);
    while (128 + lng * ratio > 128 + offset) lng = std::nextafter(lng, -1e9);
    EXPECT_EQ(128 + lng * ratio, 128 + offset);
    return projection.FromCoordinatesToPixel(Gps(0, lng)).x;
  };
  // The centre adds 128: 130.5 goes down to 130 and 131.5 up to 132, both even. Rounding halves
  // away from zero would give 131 here.
  EXPECT_EQ(halfway(2.5), 130);
  EXPECT_EQ(halfway(3.5), 132);
  EXPECT_EQ(halfway(-2.5), 126);
  EXPECT_EQ(halfway(-3.5), 124);
}

TEST(MapProjection, PixelsRoundTrip) {
  for (double zoom : {0.0, 3.0, 12.0}) {
    MapProjection projection(zoom);
    // The map doubles in width with each zoom step: 256 pixels at 0, 2048 at 3 and 1048576 at 12.
    const double size = 256 * std::pow(2.0, zoom);
    for (int i = 0; i <= 16; ++i) {
      for (int j = 0; j <= 16; ++j) {
        // The projection returns whole pixels, so the grid must use whole pixels for exact
        // equality. At zoom 0 the points are 16 pixels apart, edges included.
        const PointD pixel(std::round(size * i / 16), std::round(size * j / 16));
        const Gps position = projection.FromPixelToCoordinates(pixel);
        EXPECT_EQ(projection.FromCoordinatesToPixel(position), pixel) << zoom << " " << pixel.ToString();
      }
    }
  }
}

#pragma once
// A latitude/longitude position in degrees.
#include <cstddef>
#include <functional>
#include <string>

namespace StageTools {

struct Gps {
  double lat = 0;
  double lng = 0;

  Gps() = default;
  Gps(double latitude, double longitude) : lat(latitude), lng(longitude) {}

  // Great-circle distance to another position, meters.
  double Distance(const Gps& to) const;

  // "[lat: " + lat + ", lnt: " + lng + "]" in the general number format.
  std::string ToString() const;

  bool Equals(const Gps& other) const { return lat == other.lat && lng == other.lng; }
  bool operator==(const Gps& other) const { return Equals(other); }
  bool operator!=(const Gps& other) const { return !Equals(other); }
  std::size_t GetHashCode() const { return std::hash<double>{}(lat) ^ std::hash<double>{}(lng); }
};

}  // namespace StageTools

template <>
struct std::hash<StageTools::Gps> {
  std::size_t operator()(const StageTools::Gps& gps) const { return gps.GetHashCode(); }
};

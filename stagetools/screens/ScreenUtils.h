#pragma once
// Screen measurements: the density used for every pixel/inch conversion, the size in pixels
// and inches.
namespace StageTools::Screens {

class ScreenUtils {
 public:
  static constexpr float InchesToCentimeters = 2.54f;
  static constexpr float InchesToMillimeters = 25.4f;
  static constexpr float InchesToPoints = 72.0f;
  static constexpr float InchesToPicas = 6.0f;
  static constexpr float CentimetersToInches = 0.39370078f;
  static constexpr float MillimetersToInches = 0.03937008f;
  static constexpr float PointsToInches = 0.013888889f;
  static constexpr float PicasToInches = 0.16666667f;

  // A positive forced density wins; else Android's density bucket, 96 in the browser, or the
  // density the platform reports (0 when unknown).
  static float Dpi();
  static float ForcedDpi();
  static void SetForcedDpi(float value);
  static int WidthPixels();
  static int HeightPixels();
  static int DiagonalPixels();
  static float WidthInches();
  static float HeightInches();
  static float DiagonalInches();
  static float PixelsToInches(int pixels);
  static int InchesToPixels(float inches);
};

// Android's display metrics (all 0 on other platforms).
class AndroidDisplayUtils {
 public:
  static float Density();
  static int DensityDPI();
  static int HeightPixels();
  static int WidthPixels();
  static float ScaledDensity();
  static float XDPI();
  static float YDPI();
};

}  // namespace StageTools::Screens

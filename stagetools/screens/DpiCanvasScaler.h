#pragma once
// A canvas scaler whose constant-physical-size mode takes the density from the system (the
// density bucket on Android), unless a density is forced.
#include "platform/engine/Component.h"
#include "platform/ui/CanvasScaler.h"

namespace StageTools::Screens {

class DpiCanvasScaler : public Engine::CanvasScaler {
 public:
  float ForcedDpi() const { return forcedDpi; }
  // A different value re-applies the scaling at once.
  void SetForcedDpi(float value);
  static void DeclareFields(Engine::FieldList& fields);

 protected:
  void HandleConstantPhysicalSize() override;

 private:
  float forcedDpi = 0;
};

// Forces its density on the DpiCanvasScaler of its scene object.
class DpiCanvasScalerController : public Engine::Component {
 public:
  void ForceDpi();
  static void DeclareFields(Engine::FieldList& fields);

 private:
  int dpi = 0;
};

}  // namespace StageTools::Screens

#pragma once
// Frames a scene for the screen's shape: the camera on the same object takes the placement and
// field of view of the view whose aspect ratio (width / height) is nearest below and above the
// camera's, interpolated between them (and the first or last view beyond them). Applied when
// the aspect ratio changes; camera controls that move the camera later take over. With a
// target the placement goes to that object instead (the marker of a scene's main view, which
// the scene camera control reads after this has run), the field of view to the camera.
// Content: {"type": "CameraFraming", "target": "Body/Krajina/Kamera", "views": [{"aspect": 0.5625,
//           "position": [0, 60, -200], "rotation": [12, 20, 0], "fieldOfView": 60}, ...]}
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Game {

struct FramedView {
  float aspect = 1.0f;
  Engine::Vector3 position{0.0f};
  Engine::Vector3 rotation{0.0f};  // Euler angles in degrees
  float fieldOfView = 60.0f;
  static void DeclareFields(Engine::FieldListT<FramedView>& fields);
};

class CameraFraming : public Engine::Component {
 public:
  // The view for an aspect ratio; a default view when there are none.
  FramedView ViewFor(float aspect) const;
  void Apply();
  void Start() override { Apply(); }
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::vector<FramedView> views;  // in increasing aspect order
  Engine::Ref<Engine::GameObject> target;

 private:
  float appliedAspect = -1.0f;
};

}  // namespace Game

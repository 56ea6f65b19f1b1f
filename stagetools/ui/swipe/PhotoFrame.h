#pragma once
// A page showing a picture loaded from an address, only while it is the visible page or a
// neighbour of it (so at most three consecutive pages hold pictures). The picture is fitted
// into the frame at its aspect ratio and centred; a failed load leaves the frame empty.
#include <string>

#include "platform/services/WebPictureLoader.h"
#include "platform/ui/RawImage.h"
#include "stagetools/ui/swipe/SwipeFrame.h"

namespace StageTools::UI {

class PhotoFrame : public SwipeFrame {
 public:
  void Init(const std::string& photoUrl);

  void Resized(float width, float height) override;
  void BeginSwipe(int index) override { Validate(index); }
  void Release() override { ReleaseContent(); }
  void IndexChanged(int index) override { Validate(VisibleIndex()); }
  void VisibleIndexChanged(int visibleIndex) override { Validate(visibleIndex); }
  void OnDestroy() override { ReleaseContent(); }

  const std::string& PhotoUrl() const { return photoUrl; }
  Engine::RawImage* Image() const { return image.Get(); }
  bool Loading() const { return runningLoad != nullptr; }

 private:
  // Loads the picture for page k when it is this page or a neighbour, else frees it.
  void Validate(int k);
  void Load();
  void Loaded(Engine::PictureRequest& request);
  void Fit();
  // Stops a running load, drops the picture and hides the image.
  void ReleaseContent();

  std::string photoUrl;
  Engine::Ref<Engine::RawImage> image;
  Engine::Ref<Engine::RectTransform> imageRectTransform;
  Engine::PictureRequestPtr runningLoad;
};

}  // namespace StageTools::UI

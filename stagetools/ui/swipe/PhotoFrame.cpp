/*
 * Shows a picture while the frame is near the visible page and frees it further away. Init and the
 * swipe notifications go through Validate, which either starts a load or releases the content. A
 * finished load arrives in Loaded, and runningLoad identifies the one request whose result is
 * still wanted.
 */
#include "stagetools/ui/swipe/PhotoFrame.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace StageTools::UI {

PROUD_REGISTER_COMPONENT(StageTools::UI::PhotoFrame, "PhotoFrame")

void PhotoFrame::Init(const std::string& url) {
  photoUrl = url;
  if (!image) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Image", &transform());
    imageRectTransform = Engine::RectTransformOf(object->transform());
    image = object->AddComponent<Engine::RawImage>();
    object->SetActive(false);
  }
  // Notifications received before the address was set did nothing, so the check is made here.
  Validate(VisibleIndex());
}

void PhotoFrame::Validate(int k) {
  if (photoUrl.empty()) return;
  // Frame 4 loads for visible pages 3, 4 and 5; page 6 gives a distance of 2 and frees it.
  if (std::abs(k - Index()) < 2) {
    if (image && !image->Texture() && !runningLoad) Load();
  } else {
    ReleaseContent();
  }
}

void PhotoFrame::Load() {
  runningLoad = Engine::WebPictureLoader::Current().Load(photoUrl);
  // The callback holds a reference rather than this, so a frame destroyed before completion is
  // skipped.
  Engine::Ref<PhotoFrame> self(this);
  runningLoad->Completed.Add([self](Engine::AsyncOperation& done) {
    if (PhotoFrame* frame = self.Get()) frame->Loaded(static_cast<Engine::PictureRequest&>(done));
  });
}

void PhotoFrame::Loaded(Engine::PictureRequest& request) {
  if (runningLoad.get() != &request) return;  // released meanwhile
  // Cleared before ReleaseContent, which would otherwise abort the request just finished. After a
  // failure it also lets the next Validate try again.
  runningLoad = nullptr;
  if (!request.Result() || !image) return;
  ReleaseContent();
  image->SetTexture(request.Result());
  image->gameObject().SetActive(true);
  Fit();
}

void PhotoFrame::Fit() {
  Engine::RectTransform* frame = RectTransform();
  Engine::RectTransform* target = imageRectTransform.Get();
  const auto& picture = image ? image->Texture() : nullptr;
  if (!frame || !target || !picture || picture->Width() <= 0 || picture->Height() <= 0) return;
  const float w = static_cast<float>(picture->Width()), h = static_cast<float>(picture->Height());
  // The smaller ratio keeps the whole picture inside: 400 x 300 in a 200 x 200 frame gives 0.5,
  // hence 200 x 150.
  const float s = std::min(frame->Width() / w, frame->Height() / h);
  target->SetAnchorMin({0.5f, 0.5f});
  target->SetAnchorMax({0.5f, 0.5f});
  target->SetPivot({0.5f, 0.5f});
  target->SetAnchoredPosition({0, 0});
  target->SetSizeDelta({s * w, s * h});
}

void PhotoFrame::Resized(float, float) { Fit(); }

void PhotoFrame::ReleaseContent() {
  // Taken out of the member before Abort; if aborting raises Completed, Loaded no longer
  // recognises the request and returns.
  if (const Engine::PictureRequestPtr load = std::move(runningLoad)) {
    runningLoad = nullptr;
    load->Abort();
  }
  if (Engine::RawImage* raw = image.Get()) {
    raw->SetTexture(nullptr);
    raw->gameObject().SetActive(false);
  }
}

}  // namespace StageTools::UI

/*
 * Checks a pager that lays frames out as pages of a snapping scroll view. The swipe component owns
 * the frame list and the content size, its scroll view converts between page indices and
 * normalized positions, and frames are told which page is visible. Tests drive it through index
 * setters, through resizing, or through simulated drags that need an event system and a graphic to
 * hit. Photo frames use the visible index to decide when to load and release their pictures, and
 * the last test adds flick velocity on top of the snapping.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "stagetools/ui/swipe/PhotoFrame.h"
#include "stagetools/ui/swipe/ScrollRectFastSwipe.h"
#include "stagetools/ui/swipe/SnapScrollRect.h"
#include "stagetools/ui/swipe/Swipe.h"
#include "support/UIFixture.h"

using namespace Engine;
using namespace StageTools::UI;
using Engine::Testing::VectorNear;

namespace {

// A 300 x 200 pager with its bottom-left corner at the screen's origin.
class SwipeTest : public UITests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* rect = MakeRect("Swipe", MakeCanvas(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 200});
    rect->gameObject().AddComponent<Image>();  // something to drag on between pictures
    swipe = rect->gameObject().AddComponent<Swipe>();
  }
  std::vector<ColorFrame*> ColorFrames(int n) {
    std::vector<ColorFrame*> frames;
    for (int i = 0; i < n; ++i) {
      frames.push_back(swipe->AddFrame<ColorFrame>());
      // Each frame gets its own red value, so frame 0 can be recognised by a red of 0.
      frames.back()->Init({0.1f * static_cast<float>(i), 0.5f, 0.5f, 1});
    }
    return frames;
  }
  static Vector2 At(SwipeFrame* frame) { return frame->RectTransform()->AnchoredPosition(); }
  // A drag from `from` by `moves` (one frame each), released after a last step `last`.
  void Drag(Vector2 from, const std::vector<Vector2>& moves, Vector2 last) {
    Input().PointerDown(0, from);
    Frames(1);
    Vector2 p = from;
    for (const Vector2& m : moves) {
      p += m;
      Input().PointerMove(p);
      Frames(1);
    }
    // The last step arrives together with the release and gets no frame of its own, so a test can
    // choose the final movement apart from the rest of the drag.
    Input().PointerUp(0, p + last);
    Frames(1);
  }
  std::string PictureFile(int width, int height) {
    // Four bytes per pixel, all of the same value; the tests depend on the picture's size and not
    // on its look.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 90);
    std::string png;
    // The encoder hands over its output in pieces, so the callback appends each one to the string
    // passed as context. The lambda captures nothing because a plain function pointer is required.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
        &png, width, height, 4, pixels.data(), width * 4);
    // The space in the name is deliberate: it forces the test to escape it in the file URL.
    return dir.Write("pictures/photo 1.png", png);
  }

  Swipe* swipe = nullptr;
};

TEST_F(SwipeTest, PageArithmeticOfTheSnapView) {
  ColorFrames(4);
  SnapScrollRect* snap = swipe->GetSnapScrollRect();
  ASSERT_NE(snap, nullptr);
  // Four pages of 300 in a 300 wide view have indices 0 to 3, and index i lies at i / 3.
  EXPECT_EQ(snap->MaxHorizontalIndex(), 3);
  EXPECT_FLOAT_EQ(snap->HorizontalIndexToNormalizedPosition(1), 1.0f / 3);
  EXPECT_EQ(snap->HorizontalNormalizedPositionToIndex(0.5f), 2);       // 1.5 to even
  // 0.25 x 3 = 0.75 rounds to 1, and 0.8 x 3 = 2.4 rounds to 2.
  EXPECT_EQ(snap->HorizontalNormalizedPositionToIndex(0.25f), 1);
  EXPECT_EQ(snap->HorizontalNormalizedPositionToIndex(0.8f), 2);
  std::vector<int> pages;
  snap->OnHorizontalIndexChanged().Add([&](int page) { pages.push_back(page); });
  snap->SetVelocity({50, 0});
  // An index past the end is clamped to 3 and reported once. The jump also clears the velocity set
  // above, which would otherwise carry the view off the page.
  snap->SetHorizontalIndex(7);
  EXPECT_EQ(pages, std::vector<int>{3});
  EXPECT_EQ(snap->HorizontalIndex(), 3);
  EXPECT_FLOAT_EQ(snap->HorizontalNormalizedPosition(), 1);
  EXPECT_EQ(snap->Velocity(), Vector2(0, 0));

  // Content exactly one viewport wide: one page, every index at position 0.
  swipe->RemoveFrameAt(9);  // out of range: ignored
  EXPECT_EQ(swipe->Frames().size(), 4u);
  swipe->RemoveAllFrames();
  // With no frames left the content keeps the width of one viewport instead of shrinking to 0.
  EXPECT_EQ(swipe->Content()->Width(), 300);
  EXPECT_EQ(snap->MaxHorizontalIndex(), 0);
  // The highest index is 0 here, so dividing by it has to be avoided.
  EXPECT_EQ(snap->HorizontalIndexToNormalizedPosition(2), 0);
}

TEST_F(SwipeTest, FramesArePagesSideBySideOrStacked) {
  auto frames = ColorFrames(4);
  EXPECT_EQ(swipe->Content()->Size(), Vector2(1200, 200));
  EXPECT_EQ(swipe->Content()->Pivot(), Vector2(0, 1));
  for (int i = 0; i < 4; ++i) {
    // Frames lie one page width apart, while the vertical layout further down stacks them at -200
    // per frame.
    EXPECT_EQ(At(frames[static_cast<std::size_t>(i)]), Vector2(300.0f * static_cast<float>(i), 0));
    EXPECT_EQ(frames[static_cast<std::size_t>(i)]->RectTransform()->Size(), Vector2(300, 200));
    EXPECT_EQ(frames[static_cast<std::size_t>(i)]->Index(), i);
  }
  EXPECT_EQ(frames[0]->gameObject().GetComponent<Image>()->GetColor().r, 0);

  swipe->SetVisibleIndex(2);
  swipe->SetSwipeDirection(SwipeDirection::Vertical);  // keeps the visible page
  EXPECT_EQ(swipe->Content()->Size(), Vector2(300, 800));
  EXPECT_EQ(At(frames[3]), Vector2(0, -600));
  EXPECT_EQ(swipe->VisibleIndex(), 2);
  EXPECT_TRUE(swipe->GetSnapScrollRect()->Vertical());
  EXPECT_FALSE(swipe->GetSnapScrollRect()->Horizontal());

  // The handle is taken before the removal, because frames[1] dangles once the object is
  // destroyed.
  const Ref<ColorFrame> removed(frames[1]);
  swipe->RemoveFrame(frames[1]);
  // Later frames move up at once, and the content loses one page: 3 x 200 = 600. The object itself
  // is gone after the next frame.
  EXPECT_EQ(frames[2]->Index(), 1);
  EXPECT_EQ(frames[3]->Index(), 2);
  EXPECT_EQ(swipe->Content()->Size(), Vector2(300, 600));
  Frames(1);
  EXPECT_FALSE(removed);
}

TEST_F(SwipeTest, ResizingRealignsTheFramesOnWholePages) {
  auto frames = ColorFrames(4);
  swipe->SetVisibleIndex(2);
  std::vector<int> pages;
  // The listener is added after the page has been set, so it records what the resize reports and
  // nothing earlier.
  swipe->GetSnapScrollRect()->OnHorizontalIndexChanged().Add([&](int page) { pages.push_back(page); });
  RectTransformOf(*swipe)->SetSizeDelta({400, 200});
  EXPECT_EQ(At(frames[3]), Vector2(1200, 0));
  EXPECT_EQ(frames[3]->RectTransform()->Size(), Vector2(400, 200));
  EXPECT_EQ(swipe->Content()->Size(), Vector2(1600, 200));
  // Page 2 now starts at 2 x 400, so the content has to move from -600 to -800 to keep showing it.
  EXPECT_NEAR(swipe->Content()->AnchoredPosition().x, -800, 1e-3f);
  EXPECT_EQ(swipe->VisibleIndex(), 2);
  // The resize raises the event once, even though the page number is the same as before.
  EXPECT_EQ(pages, std::vector<int>{2});
}

TEST_F(SwipeTest, AVerticalPagerCountsFramesFromTheTop) {
  swipe->SetSwipeDirection(SwipeDirection::Vertical);
  auto frames = ColorFrames(3);
  SnapScrollRect* snap = swipe->GetSnapScrollRect();
  EXPECT_EQ(swipe->VisibleIndex(), 0);
  // The scroll view counts from the bottom, so the two indices mirror each other: 3 frames give 2
  // - 0 = 2 here and 2 - 2 = 0 below.
  EXPECT_EQ(snap->VerticalIndex(), 2);  // the top frame is the scroll view's highest page
  EXPECT_EQ(frames[2]->VisibleIndex(), 0);
  swipe->SetVisibleIndex(2);
  EXPECT_EQ(snap->VerticalIndex(), 0);
  EXPECT_FLOAT_EQ(snap->VerticalNormalizedPosition(), 0);
  for (ColorFrame* f : frames) EXPECT_EQ(f->VisibleIndex(), 2);
}

TEST_F(SwipeTest, TheLastMovementOfADragDecidesThePage) {
  auto frames = ColorFrames(4);
  std::vector<int> swipes;
  swipe->GetSnapScrollRect()->OnBeginHorizontalDrag().Add([&](int page) { swipes.push_back(page); });
  // 60 px to the left, ending with a tiny step further left: the page turns.
  Drag({250, 100}, {{-20, 0}, {-20, 0}, {-20, 0}}, {-1, 0});
  // One second of frames gives the snap movement time to finish before the page is read.
  Frames(60);
  // The drag covers 61 px, well under half a page, so by distance alone the view would fall back
  // to page 0.
  EXPECT_EQ(swipe->VisibleIndex(), 1);
  EXPECT_EQ(frames[3]->VisibleIndex(), 1);
  EXPECT_FALSE(swipe->GetSnapScrollRect()->SnapMoving(0));
  EXPECT_NEAR(swipe->Content()->AnchoredPosition().x, -300, 1e-3f);
  // 200 px further, released without a last movement: the nearest page (2).
  Drag({250, 100}, {{-20, 0}, {-90, 0}, {-90, 0}}, {0, 0});
  Frames(60);
  // From page 1 at 300, about 200 px more is around 1.67 pages, which rounds to 2.
  EXPECT_EQ(swipe->VisibleIndex(), 2);
  // 100 px on, but the last step goes back: the page does not turn.
  Drag({250, 100}, {{-20, 0}, {-40, 0}, {-40, 0}}, {1, 0});
  Frames(60);
  EXPECT_EQ(swipe->VisibleIndex(), 2);
  // Each drag reports once, with the page it started from.
  EXPECT_EQ(swipes, (std::vector<int>{0, 1, 2}));
}

TEST_F(SwipeTest, PhotoFramesHoldPicturesOnlyNearTheVisiblePage) {
  std::string url = "file://" + PictureFile(64, 32);
  // A URL cannot hold a raw space, so the one in the file name is escaped.
  url.replace(url.find(' '), 1, "%20");
  std::vector<PhotoFrame*> frames;
  for (int i = 0; i < 10; ++i) {
    frames.push_back(swipe->AddFrame<PhotoFrame>());
    frames.back()->Init(i == 9 ? "file:///no/such/picture.png" : url);
  }
  swipe->SetVisibleIndex(5);
  Frames(2);
  std::vector<int> holding;
  for (int i = 0; i < 10; ++i)
    if (frames[static_cast<std::size_t>(i)]->Image()->Texture()) holding.push_back(i);
  // The visible page and its direct neighbours hold a texture; the other frames stay empty to save
  // memory.
  EXPECT_EQ(holding, (std::vector<int>{4, 5, 6}));
  // Fitted into 300 x 200 at the picture's ratio, centred.
  RectTransform* image = RectTransformOf(*frames[5]->Image());
  EXPECT_TRUE(image->gameObject().ActiveSelf());
  // The picture is 64 x 32, ratio 2. The full width of 300 gives a height of 150, which fits into
  // 200.
  EXPECT_TRUE(VectorNear(image->Size(), Vector2(300, 150), 1e-3f));
  EXPECT_EQ(image->AnchoredPosition(), Vector2(0, 0));
  EXPECT_FALSE(frames[3]->Image()->gameObject().ActiveSelf());

  swipe->SetVisibleIndex(8);
  EXPECT_EQ(frames[5]->Image()->Texture(), nullptr);  // released at once
  EXPECT_TRUE(frames[8]->Loading());
  Frames(2);
  holding.clear();
  for (int i = 0; i < 10; ++i)
    if (frames[static_cast<std::size_t>(i)]->Image()->Texture()) holding.push_back(i);
  // Page 8 wants 7, 8 and 9. The failed load ends the loading state and leaves the image hidden.
  EXPECT_EQ(holding, (std::vector<int>{7, 8}));  // frame 9's picture does not exist
  EXPECT_FALSE(frames[9]->Loading());
  EXPECT_FALSE(frames[9]->Image()->gameObject().ActiveSelf());
  // Leaving before a load completes stops it.
  swipe->SetVisibleIndex(2);
  EXPECT_TRUE(frames[2]->Loading());
  swipe->SetVisibleIndex(6);
  // Page 6 wants 5 to 7, so frame 2 drops its load before any frame has run, and the two frames
  // below show that no texture arrives late.
  EXPECT_FALSE(frames[2]->Loading());
  Frames(2);
  EXPECT_EQ(frames[2]->Image()->Texture(), nullptr);
}

TEST_F(SwipeTest, AQuickFlickSetsTheScrollVelocity) {
  ColorFrames(4);
  SnapScrollRect* snap = swipe->GetSnapScrollRect();
  swipe->gameObject().AddComponent<Tessel::UI::ScrollRectFastSwipe>();
  // The press and the two moves take one frame each, 3 / 60 s; the 40 px are 15 + 15 + 10. The
  // small vertical steps are there to show that y stays 0.
  Frames(1);
  // 0.05 s and 40 px to the left, then the view's own end of drag: -200 px/s remain.
  Drag({200, 100}, {{-15, 3}, {-15, 3}}, {-10, 4});
  EXPECT_TRUE(VectorNear(snap->Velocity(), Vector2(-200, 0), 1e-3f));
  // Too slow: no flick (the snap's end of drag leaves the velocity at 0).
  Drag({200, 100}, {{-15, 0}, {-15, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {-10, 0});
  EXPECT_EQ(snap->Velocity().x, 0);
  // Without inertia there is no velocity at all.
  snap->SetInertia(false);
  Drag({200, 100}, {{-15, 0}, {-15, 0}}, {-10, 0});
  EXPECT_EQ(snap->Velocity(), Vector2(0, 0));
}

}  // namespace

/*
 * Writes small PNG files into the test folder and loads them through the current picture loader,
 * by file URL, by plain path and by path relative to the data folder. Loading is asynchronous: a
 * request comes back unfinished and is completed while the world steps a frame, unless it is
 * aborted first. The last test swaps the loader for one of its own and must put the local one
 * back, as the installed loader is shared by all callers of Current().
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "platform/engine/Platform.h"
#include "platform/services/WebPictureLoader.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class WebPictureLoaderTest : public TestSupport::EngineTest {
 protected:
  // Encodes a picture with all bytes at 128, four per pixel, and returns the path that dir.Write()
  // gives for it. The encoder hands its output over through the callback, which appends, so it may
  // come in several pieces.
  std::string Png(const std::string& relative, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 128);
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
        &png, width, height, 4, pixels.data(), width * 4);
    return dir.Write(relative, png);
  }
};

TEST_F(WebPictureLoaderTest, LoadsLocalPicturesInALaterFrame) {
  const std::string absolute = Png("photos/dam wall.png", 8, 4);
  Png("content/data/Content/pages/turbine.png", 2, 2);
  std::string fileUrl = "file://" + absolute;
  // A URL cannot hold a bare space, so the loader has to decode %20 to find the file.
  fileUrl.replace(fileUrl.find(' '), 1, "%20");
  auto byUrl = WebPictureLoader::Current().Load(fileUrl);
  // Relative paths start at content/data, where the second picture was written.
  auto byDataPath = WebPictureLoader::Current().Load("Content/pages/turbine.png");
  EXPECT_FALSE(byUrl->IsDone());
  Frames(1);
  ASSERT_TRUE(byUrl->IsDone());
  ASSERT_FALSE(byUrl->Failed()) << byUrl->Error();
  EXPECT_EQ(byUrl->Result()->Width(), 8);
  EXPECT_EQ(byUrl->Result()->Height(), 4);
  ASSERT_FALSE(byDataPath->Failed()) << byDataPath->Error();
  EXPECT_EQ(byDataPath->Result()->Width(), 2);
}

TEST_F(WebPictureLoaderTest, RefusesWhatItCannotOrMayNotLoad) {
  Png("secret.png", 2, 2);  // beside the content folder
  // Content/../../../secret.png climbs from content/data to the folder where secret.png really
  // exists, so it is refused for its path and not for a missing file. The others name a remote
  // host, break off within an escape, are empty or point to no file.
  const std::vector<std::string> refused = {"../secret.png", "Content/../../../secret.png",
                                            "http://example.org/a.png", "file://host/a.png", "file:///bad%2", "",
                                            "Content/missing.png"};
  std::vector<PictureRequestPtr> requests;
  for (const auto& url : refused) requests.push_back(WebPictureLoader::Current().Load(url));
  Frames(1);
  for (std::size_t i = 0; i < refused.size(); ++i) {
    SCOPED_TRACE(refused[i]);
    EXPECT_TRUE(requests[i]->Failed());
    EXPECT_EQ(requests[i]->Result(), nullptr);
    EXPECT_FALSE(requests[i]->Error().empty());
  }
  std::string error;
  // One step down and two up ends above /data; the result is then empty and error says why.
  EXPECT_EQ(LocalPictureLoader::ResolvePath("a/../../b.png", "/data", error), "");
  EXPECT_EQ(error, "the path leaves the data folder");
  EXPECT_EQ(LocalPictureLoader::ResolvePath("a/./b.png", "/data", error), "/data/a/b.png");
}

TEST_F(WebPictureLoaderTest, AnAbortedRequestFailsAtOnceAndNothingArrivesLater) {
  const std::string file = Png("p.png", 2, 2);
  auto request = WebPictureLoader::Current().Load(file);
  int completions = 0;
  request->Completed.Add([&](AsyncOperation&) { ++completions; });
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->Aborted());
  EXPECT_EQ(request->Error(), "Canceled");
  // Gives a late result the chance to arrive; the request must stay empty and must not complete
  // twice.
  Frames(2);
  EXPECT_EQ(request->Result(), nullptr);
  EXPECT_EQ(completions, 1);
}

TEST_F(WebPictureLoaderTest, AnInstalledLoaderReplacesTheLocalOne) {
  struct Fixed : WebPictureLoader {
    PictureRequestPtr Load(const std::string& url) override {
      auto r = std::make_shared<PictureRequest>(url);
      // Finished before it is returned, so the result can be read without stepping a frame.
      r->Succeed(std::make_shared<Picture>(1, 1, std::vector<std::uint8_t>(4, 255), "fixed"));
      return r;
    }
  };
  WebPictureLoader::Install(std::make_unique<Fixed>());
  EXPECT_EQ(WebPictureLoader::Current().Load("https://example.org/x.jpg")->Result()->Name(), "fixed");
  WebPictureLoader::Install(nullptr);
  // Installing null brings the local loader back: its request is still pending here, whereas Fixed
  // would have finished it at once.
  EXPECT_FALSE(WebPictureLoader::Current().Load("https://example.org/x.jpg")->IsDone());
}

}  // namespace

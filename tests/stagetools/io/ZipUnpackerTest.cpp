/*
 * Checks the unpacker that turns the worker's state into events, using a small engine world whose
 * frames the tests run by hand. Unpack() creates a pump object in that world; frames then raise
 * progress and the final event, which a Recorder writes down as text. The tests follow the pump's
 * life: one at a time, kept across scene loads and after a failure, destroyed after success, on
 * Cancel() or with the unpacker. Destruction takes a frame to show, which is why a frame is run
 * before a test expects no pump.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/Time.h"
#include "stagetools/io/ZipUnpacker.h"
#include "support/EngineFixture.h"
#include "support/TestFiles.h"

using namespace StageTools::IO;
using TestSupport::ReadFile;
using TestSupport::ZipItem;

namespace {

namespace fs = std::filesystem;

// Every event an unpacker raised, as text, with the frame it came in; checks the sender and
// the thread.
struct Recorder {
  // The handlers keep pointers to this recorder and to the unpacker. A recorder declared after its
  // unpacker is destroyed first, which works because an unpacker raises no event while it is
  // destroyed.
  explicit Recorder(ArchiveUnpacker& unpacker) {
    // Must be built on the thread that runs the frames, since later events are compared with it.
    const std::thread::id mainThread = std::this_thread::get_id();
    unpacker.ArchiveUnpacked.Add([this, &unpacker, mainThread](ArchiveUnpacker* sender) {
      EXPECT_EQ(sender, &unpacker);
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      events.push_back("Unpacked");
    });
    unpacker.ArchiveUnpackProgress.Add([this, &unpacker, mainThread](ArchiveUnpacker* sender, const std::string& path,
                                                                     std::int32_t current, std::int32_t total) {
      EXPECT_EQ(sender, &unpacker);
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      lastPath = path;
      progress.push_back(std::to_string(current) + "/" + std::to_string(total));
      // Kept beside each progress entry so that a test can show that no two came in the same
      // frame.
      progressFrames.push_back(Engine::Time::FrameCount());
    });
    unpacker.ArchiveUnpackFailed.Add(
        [this, &unpacker, mainThread](ArchiveUnpacker* sender, ArchiveUnpackError error, const std::string& message) {
          EXPECT_EQ(sender, &unpacker);
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          events.push_back(std::string("Failed ") + ArchiveUnpackErrorName(error) + " " + message);
        });
  }
  std::vector<std::string> events;  // success and failure
  std::vector<std::string> progress;
  std::vector<long long> progressFrames;
  std::string lastPath;
};

class ZipUnpackerTest : public TestSupport::EngineTest {
 protected:
  // Looks the pump up by name and gives null when there is none. While a cancelled and a new pump
  // exist together the name fits both, so a test that needs one of them keeps its pointer.
  Engine::GameObject* Pump() const { return world->Find("ZipUnpackerBehaviour"); }
};

TEST_F(ZipUnpackerTest, ReportsProgressOncePerFrameThenSuccessAndDestroysThePump) {
  std::vector<ZipItem> items;
  for (int i = 0; i < 9; ++i) {
    // Each file is filled with its own letter, p0 with a and p8 with i, so content that ends up in
    // the wrong file is noticed.
    items.push_back(ZipItem::File("Content/pages/p" + std::to_string(i) + ".html", std::string(200000, 'a' + i)));
  }
  items.push_back(ZipItem::Directory("Content/empty/"));
  const std::string archive = dir.File("content.zip");
  TestSupport::WriteZip(archive, items);
  // An ordinary scene to load during the unpacking.
  dir.Write("content/scenes/Other.json", R"({"objects": [{"name": "FromOther"}]})");

  ZipUnpacker unpacker(archive, dir.File("out"));
  Recorder recorder(unpacker);
  unpacker.Unpack();
  unpacker.Unpack();  // ignored while the pump exists
  EXPECT_TRUE(recorder.events.empty() && recorder.progress.empty()) << "events come only from the frame loop";
  // One pump after two calls: the second Unpack() did not add another.
  ASSERT_EQ(world->FindObjectsOfType<ZipUnpackerBehaviour>().size(), 1u);
  ASSERT_NE(Pump(), nullptr);
  ASSERT_TRUE(world->LoadScene("Other"));
  EXPECT_NE(Pump(), nullptr) << "the pump survives scene loads";

  ASSERT_TRUE(FramesUntil([&] { return !recorder.events.empty(); }));
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Unpacked"});
  ASSERT_FALSE(recorder.progress.empty());
  EXPECT_EQ(recorder.progress.back(), "9/10") << "the directory entry is counted, never reported";
  EXPECT_EQ(recorder.lastPath, (fs::path(dir.File("out")) / "Content/pages/p8.html").string());
  // Files finished between two frames share one event, so the number of entries depends on the
  // disk's speed. Only their order and the last one can be checked.
  for (std::size_t i = 1; i < recorder.progressFrames.size(); ++i) {
    EXPECT_LT(recorder.progressFrames[i - 1], recorder.progressFrames[i]) << "at most one progress per frame";
  }
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(ReadFile(dir.File("out/Content/pages/p" + std::to_string(i) + ".html")), std::string(200000, 'a' + i));
  }
  Frames(1);
  EXPECT_EQ(Pump(), nullptr) << "destroyed after its final event";
  // More frames show that the final event is not repeated.
  Frames(3);
  EXPECT_EQ(recorder.events.size(), 1u);
  unpacker.Cancel();  // idle: nothing to report
  EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_F(ZipUnpackerTest, ArchiveOfDirectoriesReportsNoProgress) {
  const std::string archive = dir.File("dirs.zip");
  TestSupport::WriteZip(archive, {ZipItem::Directory("a/"), ZipItem::Directory("a/b/")});
  ZipUnpacker unpacker(archive, dir.File("out"));
  Recorder recorder(unpacker);
  unpacker.Unpack();
  // The final event comes even though no file was there to report.
  ASSERT_TRUE(FramesUntil([&] { return !recorder.events.empty(); }));
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Unpacked"});
  EXPECT_TRUE(recorder.progress.empty());
}

TEST_F(ZipUnpackerTest, HandlerMayStartTheNextUnpacking) {
  const std::string first = dir.File("first.zip");
  const std::string target = dir.File("out");
  TestSupport::WriteZip(first, {ZipItem::File("page.html", "stara")});
  ZipUnpacker unpacker(first, target);
  Recorder recorder(unpacker);
  int runs = 0;
  // Added after the recorder's handler. Restarting on the first run only keeps the handler from
  // unpacking forever.
  unpacker.ArchiveUnpacked.Add([&](ArchiveUnpacker*) {
    // The worker is over and the archive closed: it can be replaced and unpacked again.
    if (++runs == 1) {
      TestSupport::WriteZip(first, {ZipItem::File("page.html", "nova")});
      unpacker.Unpack();
    }
  });
  unpacker.Unpack();
  ASSERT_TRUE(FramesUntil([&] { return runs == 2; }));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Unpacked", "Unpacked"}));
  EXPECT_EQ(ReadFile(dir.File("out/page.html")), "nova");
  Frames(1);
  // Two runs used two pumps, and neither is left.
  EXPECT_EQ(Pump(), nullptr);
}

TEST_F(ZipUnpackerTest, FailureComesInALaterFrameAndKeepsThePumpUntilCancel) {
  const std::string garbage = dir.Write("garbage.zip", std::string(3000, 'z'));
  struct Case {
    std::string archive;
    std::string event;
  };
  const Case cases[] = {
      {dir.File("missing.zip"), "Failed IOException " + dir.File("missing.zip") + ": No such file"},
      {garbage, "Failed IOException " + garbage + ": Not a zip archive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    ZipUnpacker unpacker(c.archive, dir.File("out"));
    Recorder recorder(unpacker);
    unpacker.Unpack();
    EXPECT_TRUE(recorder.events.empty()) << "never inside Unpack()";
    // The worker may fail at once, but its error waits in the state until a frame picks it up.
    ASSERT_TRUE(FramesUntil([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events, std::vector<std::string>{c.event});
    EXPECT_TRUE(recorder.progress.empty());

    unpacker.Unpack();  // the failed pump stays: ignored
    // Had the second Unpack() been accepted, these frames would bring another failure event.
    Frames(3);
    EXPECT_EQ(recorder.events.size(), 1u);
    ASSERT_NE(Pump(), nullptr);
    // The work was already over, so no Canceled event follows. Removing the pump is what lets this
    // unpacker start again.
    unpacker.Cancel();  // only disposes of the pump
    EXPECT_EQ(recorder.events.size(), 1u);
    Frames(1);
    EXPECT_EQ(Pump(), nullptr);
  }
}

TEST_F(ZipUnpackerTest, CancelReportsAtOnceAndAHandlerMayStartOver) {
  const std::string big = dir.File("big.zip");
  TestSupport::WriteZip(
      big, {ZipItem::File("big.bin", std::string(32 * 1024 * 1024, '\0')), ZipItem::File("after.txt", "x")});
  const std::string small = dir.File("small.zip");
  TestSupport::WriteZip(small, {ZipItem::File("small.txt", "maly")});

  ZipUnpacker unpacker(big, dir.File("out"));
  Recorder recorder(unpacker);
  int cancels = 0;
  unpacker.ArchiveUnpackFailed.Add([&](ArchiveUnpacker*, ArchiveUnpackError error, const std::string&) {
    // Restarts on a cancel only; a real failure would otherwise start the same work over and over.
    if (error != ArchiveUnpackError::Canceled) return;
    ++cancels;
    // Without protection against re-entry, this call would raise Canceled again from inside its
    // own handler.
    unpacker.Cancel();  // re-entered while the pump is torn down: nothing left to cancel
    unpacker.Unpack();  // starts over with a new pump
  });
  unpacker.Unpack();
  // Until a frame has seen the worker's end, the pump is running, however far the worker got.
  Engine::GameObject* cancelled = Pump();
  // The event is raised inside this call, so the handler has already started the second run when
  // it returns.
  unpacker.Cancel();
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Failed Canceled Canceled by User"});
  EXPECT_EQ(cancels, 1);
  // The cancelled pump is only marked for destruction until the next frame, so it still counts
  // beside the new one.
  ASSERT_EQ(world->FindObjectsOfType<ZipUnpackerBehaviour>().size(), 2u);
  EXPECT_TRUE(cancelled->DestroyRequested());

  // The second pump runs the big archive to its end; the cancelled one is gone.
  ASSERT_TRUE(FramesUntil([&] { return recorder.events.size() == 2; }, 30));
  // The new run is independent of the cancelled one: it reads the same archive from its start and
  // replaces the partly written file.
  EXPECT_EQ(recorder.events.back(), "Unpacked");
  EXPECT_EQ(ReadFile(dir.File("out/after.txt")), "x");
  Frames(1);
  EXPECT_EQ(Pump(), nullptr);
}

TEST_F(ZipUnpackerTest, DroppingTheUnpackerStopsItsPumpSilently) {
  const std::string big = dir.File("big.zip");
  TestSupport::WriteZip(big, {ZipItem::File("big.bin", std::string(32 * 1024 * 1024, '\0'))});
  // Lives outside the block, so an event raised during or after the unpacker's destruction would
  // still be caught.
  std::vector<std::string> events;
  {
    ZipUnpacker unpacker(big, dir.File("out"));
    unpacker.ArchiveUnpacked.Add([&](ArchiveUnpacker*) { events.push_back("Unpacked"); });
    unpacker.ArchiveUnpackFailed.Add(
        [&](ArchiveUnpacker*, ArchiveUnpackError, const std::string& message) { events.push_back(message); });
    // No frame runs before the block ends, so the unpacker is destroyed with its pump still
    // active.
    unpacker.Unpack();
  }
  // The frames carry out the destruction and would deliver an event that was still waiting.
  Frames(3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Pump(), nullptr);
}

}  // namespace

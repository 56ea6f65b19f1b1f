/*
 * Runs FileDownloader against a local HTTP server whose routes imitate good, empty, broken and
 * stalled responses. Each test creates a downloader, attaches a Recorder to its events, starts the
 * download and pumps until an event arrives, since transfer results are delivered while pumping.
 * It then compares the recorded events and the file on disk. Errors found before a request is
 * sent, and cancelling, are reported inside the call itself, so those tests check without pumping.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/engine/Log.h"
#include "stagetools/io/FileDownloader.h"
#include "support/TestFiles.h"
#include "support/TestHttpServer.h"

using namespace StageTools::IO;
using TestSupport::PumpUntil;
using TestSupport::ReadFile;

namespace {

constexpr std::size_t kBodySize = 5 * 1024 * 1024 + 123;  // five full fragments and a part

// Built on first use and then shared by the tests and the server's handlers. The i / 1000 term
// breaks the 256-byte period that i * 31 alone would have: byte 0 is 0, but byte 1048576 is 1048 &
// 0xFF = 24. Fragments written in the wrong order would therefore change the file.
const std::string& Body() {
  static const std::string body = [] {
    std::string data(kBodySize, '\0');
    for (std::size_t i = 0; i < kBodySize; ++i) data[i] = static_cast<char>((i * 31 + i / 1000) & 0xFF);
    return data;
  }();
  return body;
}

// Every event a downloader raised, as text, with the progress kept apart.
struct Recorder {
  // The handlers capture this recorder and the downloader by address, so both must stay in place
  // for as long as events can be raised.
  explicit Recorder(FileDownloader& downloader) {
    downloader.FileDownloaded.Add([this, &downloader](FileDownloader* sender) {
      EXPECT_EQ(sender, &downloader);
      events.push_back("Downloaded");
    });
    // Kept out of the event list because the number of progress reports depends on timing, while
    // the events are compared as an exact list.
    downloader.FileDownloadProgress.Add(
        [this](FileDownloader*, std::int64_t done, std::int64_t total) { progress.emplace_back(done, total); });
    downloader.FileDownloadFailed.Add(
        [this, &downloader](FileDownloader* sender, FileDownloadError error, const std::string& message) {
          EXPECT_EQ(sender, &downloader);
          events.push_back(std::string("Failed ") + FileDownloadErrorName(error) + " " + message);
        });
  }
  std::vector<std::string> events;
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
};

class FileDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.Server();
    s.Get("/sized", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      // This form declares the length up front. The provider is called again with a growing offset
      // until that many bytes are sent, so each call may send just a part, here at most 256 KiB.
      res.set_content_provider(kBodySize, "application/octet-stream",
                               [](size_t offset, size_t length, httplib::DataSink& sink) {
                                 sink.write(Body().data() + offset, std::min<size_t>(length, 256 * 1024));
                                 return true;
                               });
    });
    s.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      // Chunked transfer declares no length, so the client cannot know the total, and done() is
      // what marks the end.
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= kBodySize) {
          sink.done();
          return true;
        }
        sink.write(Body().data() + offset, std::min<size_t>(kBodySize - offset, 300000));
        return true;
      });
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not found", "text/plain");
    });
    s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kBodySize, "application/octet-stream",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The first call sends 2 MiB of the declared length. Returning
                                 // false on the next one breaks the transfer off, so the client
                                 // sees a body that is too short.
                                 if (offset > 0) return false;
                                 sink.write(Body().data(), 2 * 1024 * 1024);
                                 return true;
                               });
    });
    // The whole body, under a declared length that is not a number.
    s.Get("/garbled-length", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Content-Length", "0x500000");
      res.set_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        if (offset < kBodySize) sink.write(Body().data() + offset, std::min<size_t>(kBodySize - offset, 300000));
        else sink.done();
        return true;
      });
    });
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      // The size is 1 MiB and ten bytes: enough for one full fragment, so that the client has
      // progress to report before the body stalls.
      stall.Serve(res, Body(), 1024 * 1024 + 10, "application/octet-stream");
    });
    // Started only after all routes are registered, so no handler is added while requests are
    // being served.
    server.Start();
  }

  // Lets a handler still held in /stall finish, so that stopping the server does not have to wait
  // for it.
  void TearDown() override { stall.Release(); }

  TempFolder dir;
  // Atomic because the handlers count on the server's threads while the test reads on its own.
  std::atomic<int> requests{0};
  TestSupport::StallingBody stall;
  TestSupport::TestHttpServer server;  // stopped first: its handlers use the members above
};

TEST_F(FileDownloaderTest, WritesTheWholeBodyWithOrWithoutLength) {
  for (const char* path : {"/sized", "/chunked"}) {
    SCOPED_TRACE(path);
    // The path begins with a slash, giving for example new/folder/sized.bin. Neither folder exists
    // yet, so the downloader has to create them.
    const std::string target = dir.File(std::string("new/folder") + path + ".bin");
    FileDownloader downloader(server.Url(path), target);
    Recorder recorder(downloader);
    std::string seenInHandler;
    // Reads the file inside the event, because reading it after the pump could hide a file that
    // was closed too late.
    downloader.FileDownloaded.Add([&](FileDownloader*) { seenInHandler = ReadFile(target); });
    downloader.Download();
    ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
    // Pumps a little longer so that a second, unwanted event would be caught by the exact
    // comparison below.
    TestSupport::PumpFor(0.05);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Downloaded"});
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing two bodies of 5 MB.
    EXPECT_TRUE(seenInHandler == Body()) << "the file is complete and closed when subscribers run";
    ASSERT_FALSE(recorder.progress.empty());
    for (std::size_t i = 1; i < recorder.progress.size(); ++i) {
      EXPECT_GT(recorder.progress[i].first, recorder.progress[i - 1].first);
    }
    // Without a declared length the total is reported as -1.
    const std::int64_t total = std::string(path) == "/sized" ? static_cast<std::int64_t>(kBodySize) : -1;
    EXPECT_EQ(recorder.progress.back(), std::make_pair(static_cast<std::int64_t>(kBodySize), total));
  }
}

TEST_F(FileDownloaderTest, EmptyBodyGivesAnEmptyFile) {
  const std::string target = dir.File("empty.bin");
  // No data ever arrives for an empty body, so the old content disappears only if the file is
  // created or truncated regardless of data.
  TestSupport::WriteFile(target, "old content");
  FileDownloader downloader(server.Url("/empty"), target);
  Recorder recorder(downloader);
  downloader.Download();
  ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Downloaded"});
  ASSERT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

TEST_F(FileDownloaderTest, FailuresDeleteThePartialFile) {
  struct Case {
    std::string url;
    std::string event;
  };
  // The 404 response has a body of its own, which must not be left behind as the target file.
  const Case cases[] = {
      {server.Url("/missing"), "Failed HttpStatus HTTP status code: 404"},
      {server.Url("/drop"), "Failed ServerError request.State: Error"},
      {server.Url("/garbled-length"), "Failed ServerError request.State: Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The cases share one target. Each must leave it absent, so a leftover cannot be blamed on the
    // next case.
    const std::string target = dir.File("partial.bin");
    FileDownloader downloader(c.url, target);
    Recorder recorder(downloader);
    downloader.Download();
    ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
    TestSupport::PumpFor(0.05);
    EXPECT_EQ(recorder.events, std::vector<std::string>{c.event});
    EXPECT_FALSE(std::filesystem::exists(target));
  }
}

TEST_F(FileDownloaderTest, FileSystemFailuresAreIOExceptions) {
  // A folder cannot be made below a file.
  TestSupport::WriteFile(dir.File("blocker"), "x");
  FileDownloader blocked(server.Url("/sized"), dir.File("blocker/sub/file.bin"));
  Recorder blockedEvents(blocked);
  blocked.Download();
  // Checked without pumping: the folder is created inside Download(), and its failure is reported
  // before the call returns.
  ASSERT_EQ(blockedEvents.events.size(), 1u);
  // rfind with position 0 tests for a prefix; the rest of the message is not pinned down.
  EXPECT_EQ(blockedEvents.events[0].rfind("Failed IOException Cannot create directory ", 0), 0u)
      << blockedEvents.events[0];

  // Writing into a full device fails on the first fragment; the link to it is removed.
  const std::string full = dir.File("full.bin");
  // On Linux /dev/full can be opened, but each write to it fails with "No space left on device",
  // so the error comes from writing and not from opening.
  std::filesystem::create_symlink("/dev/full", full);
  FileDownloader downloader(server.Url("/sized"), full);
  Recorder recorder(downloader);
  downloader.Download();
  ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
  EXPECT_EQ(recorder.events,
            std::vector<std::string>{"Failed IOException Cannot write file " + full + ": No space left on device"});
  // is_symlink looks at the link itself, whereas exists would follow it to the device and stay
  // true for a link left in place.
  EXPECT_FALSE(std::filesystem::is_symlink(full));
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(requests, 1) << "the first request never got past creating its folder";
}

TEST_F(FileDownloaderTest, InvalidUrlFailsAtOnce) {
  Engine::LogCapture log;
  const std::string target = dir.File("never.bin");
  // The address is relative, with no scheme or host, so it is rejected before any request or file
  // is made.
  FileDownloader downloader("obb/main.obb", target);
  Recorder recorder(downloader);
  downloader.Download();
  ASSERT_EQ(recorder.events.size(), 1u);
  const std::string message = "StageTools [FileDownloader.Download]: uri = new Uri(\"obb/main.obb\"): ";
  EXPECT_EQ(recorder.events[0].rfind("Failed InvalidUrl " + message, 0), 0u) << recorder.events[0];
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
  // The log line and the event's message share this prefix, and the error is logged exactly once.
  EXPECT_EQ(log.Lines()[0].text.rfind(message, 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(FileDownloaderTest, CancelStopsTheDownloadAndDeletesTheFile) {
  const std::string target = dir.File("cancelled.bin");
  FileDownloader downloader(server.Url("/stall"), target);
  Recorder recorder(downloader);
  downloader.Download();
  downloader.Download();  // ignored while running
  // Waits for the first progress, so that the cancel meets a running transfer with a file already
  // on disk.
  ASSERT_TRUE(PumpUntil([&] { return !recorder.progress.empty(); }));
  ASSERT_TRUE(std::filesystem::exists(target));
  downloader.Cancel();
  // The event is raised inside Cancel(), and the pumping below shows that the aborted request adds
  // no second one.
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Failed Canceled Canceled by User"});
  EXPECT_FALSE(std::filesystem::exists(target));
  TestSupport::PumpFor(0.05);
  EXPECT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(requests, 1) << "the second Download() sent nothing";

  // Cancelling an idle downloader still deletes the file and reports.
  TestSupport::WriteFile(target, "left over");
  downloader.Cancel();
  EXPECT_EQ(recorder.events.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace

/*
 * Writes two archives to disk, reads them back into memory and offers them over routes that differ
 * in how the body arrives: whole, damaged, chunked, cut off or stalled. The handlers run on the
 * server's own threads and read members of the fixture, so SetUp() fills the content before it
 * starts the server, and a mutex guards the request counts. TearDown() releases a stalled response
 * first.
 */
#pragma once
// A content server on loopback for the package tests: archives under /packages/, a count of
// the requests per path, and local folders for the repository and the install root.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "support/EngineFixture.h"
#include "support/TestFiles.h"
#include "support/TestHttpServer.h"

namespace PackageTests {

class PackageServerTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Large enough that unpacking it takes several frames even with a fast disk.
    std::string video(16 * 1024 * 1024, '\0');
    // Varied bytes make a misplaced block visible in a comparison, which zeros would not: index 0
    // gives 0, index 1 gives 187.
    for (std::size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>((i * 2654435761u) >> 13);
    TestSupport::WriteZip(dir.File("base.zip"), {TestSupport::ZipItem::Directory("Content/"),
                                                 TestSupport::ZipItem::File("Content/index.html", "Elektrarna"),
                                                 TestSupport::ZipItem::File("Content/video.bin", video).Stored(),
                                                 TestSupport::ZipItem::File("Content/about.html", "O nas")});
    baseZip = TestSupport::ReadFile(dir.File("base.zip"));
    TestSupport::WriteZip(dir.File("extra.zip"), {TestSupport::ZipItem::File("extra/readme.txt", "navic")});
    const std::string extraZip = TestSupport::ReadFile(dir.File("extra.zip"));

    auto& s = server.Server();
    // Runs before a route is chosen, so requests for unknown paths count too; Unhandled passes the
    // request on to the routes.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(countMutex);
      ++requests[req.path];
      return httplib::Server::HandlerResponse::Unhandled;
    });
    Serve("/packages/base.zip", baseZip);
    Serve("/packages/extra.zip", extraZip);
    // Downloads without trouble and fails when it is unpacked.
    Serve("/packages/broken.zip", std::string(5000, 'x'));
    // A chunked response carries no total length, so the client learns the size when the body
    // ends.
    s.Get("/packages/chunked.zip", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/zip", [this](size_t offset, httplib::DataSink& sink) {
        if (offset >= baseZip.size()) {
          sink.done();
          return true;
        }
        return sink.write(baseZip.data() + offset, std::min<size_t>(baseZip.size() - offset, 300000));
      });
    });
    // Announces the whole size but sends 1572864 bytes; returning false at the second call breaks
    // the transfer off.
    s.Get("/packages/drop.zip", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(baseZip.size(), "application/zip",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;
                                 return sink.write(baseZip.data(), 1536 * 1024);
                               });
    });
    s.Get("/packages/stall.zip", [this](const httplib::Request&, httplib::Response& res) {
      stall.Serve(res, baseZip, 1024 * 1024 + 10, "application/zip");
    });
    // Comes after the last route, so the routes do not change while requests are served.
    server.Start();
  }

  void TearDown() override {
    // A handler still held in the stalled body would otherwise keep the server from stopping.
    stall.Release();
    EngineTest::TearDown();
  }

  int Requests(const std::string& path) {
    std::lock_guard lock(countMutex);
    // A path that was not requested gets an entry of 0 here, so even this read changes the map and
    // needs the lock.
    return requests[path];
  }

  // Without trailing separators: the installer and the manager add them.
  std::string Repository() const { return dir.File("data/packages"); }
  std::string InstallRoot() const { return dir.File("data/installed"); }
  std::string BaseUrl() const { return server.Url("/packages"); }

  // Handlers read it without a lock, so it must not change once the server runs.
  std::string baseZip;

 private:
  void Serve(const std::string& path, std::string body) {
    // The body is copied into the handler and again into the provider, because the provider is
    // called after the handler has returned.
    server.Server().Get(path, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(body.size(), "application/zip",
                               [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // Sends at most 256 KiB a call and is asked again for the rest:
                                 // the 5000 bytes of the broken archive go in one call, the base
                                 // archive takes many.
                                 return sink.write(body.data() + offset, std::min<size_t>(length, 256 * 1024));
                               });
    });
  }

  std::mutex countMutex;
  std::map<std::string, int> requests;
  TestSupport::StallingBody stall;

 protected:
  TestSupport::TestHttpServer server;  // stopped first: its handlers use the members above
};

}  // namespace PackageTests

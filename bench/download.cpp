// Downloading 200 MB from a loopback server with the file downloader, compared with
// `curl -s -o` from the same server in the same run.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/ToolRatio.h"
#include "platform/services/HttpClient.h"
#include "stagetools/io/FileDownloader.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBodySize = 200 * 1000 * 1000;
constexpr std::size_t kChunk = 1024 * 1024;

// Serves the body from a thread of its own, repeating one chunk so that the 200 MB are never held
// in memory at once.
struct Loopback {
  Loopback() : body(kChunk, 'x') {
    root = fs::temp_directory_path() / "proud-bench-download";
    fs::create_directories(root);
    server.Get("/package.zip", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kBodySize, "application/zip",
                               [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // Caps each write at the chunk, the requested length and what is
                                 // left of the body. After 190 full chunks, 770,560 bytes remain
                                 // for the last write.
                                 return sink.write(body.data(), std::min({length, kChunk, kBodySize - offset}));
                               });
    });
    // Binding comes before the thread starts, so the port is known to Url() and the constructor
    // can then wait until the server runs.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Loopback() {
    // Stopping makes the listening call return. Without it join would wait forever, and a thread
    // still joinable at its destruction would end the program.
    server.stop();
    thread.join();
    fs::remove_all(root);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/package.zip"; }

  std::string body;
  fs::path root;
  httplib::Server server;
  std::thread thread;
  int port = 0;
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops,
// so starting the server isn't measured.
Loopback& Server() {
  static Loopback loopback;
  return loopback;
}

void BM_FileDownloader(benchmark::State& state) {
  const std::string target = (Server().root / "ours.bin").string();
  for (auto _ : state) {
    StageTools::IO::FileDownloader downloader(Server().Url(), target);
    bool done = false;
    bool failed = false;
    downloader.FileDownloaded.Add([&](StageTools::IO::FileDownloader*) { done = true; });
    // A failure sets done as well, otherwise the loop below would never end.
    downloader.FileDownloadFailed.Add([&](StageTools::IO::FileDownloader*, StageTools::IO::FileDownloadError,
                                                const std::string&) { done = failed = true; });
    downloader.Download();
    while (!done) {
      Engine::HTTPClient::Poll();
      // The second check skips the wait once Poll has delivered the result, so no idle time is
      // added to the measurement.
      if (!done) Engine::HTTPClient::Wait(10);
    }
    // The size is read only after a success, since file_size throws for a missing file.
    if (failed || fs::file_size(target) != kBodySize) state.SkipWithError("download failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBodySize));
}

void BM_CurlTool(benchmark::State& state) {
  const std::string target = (Server().root / "tool.bin").string();
  const std::string command = "curl -s -o " + target + " " + Server().Url();
  for (auto _ : state) ProudBench::RunCommand(state, command);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBodySize));
}

BENCHMARK(BM_FileDownloader)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlTool)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The names must match the functions' names, because the reporter stores each time under the
  // part before the first slash.
  return ProudBench::RunAndCompare(argc, argv, {{"BM_FileDownloader", "BM_CurlTool"}});
}

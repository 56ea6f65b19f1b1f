// Unpacking an archive of 2,000 files (about 100 MB) with the extraction worker, compared with
// `unzip -o -q` on the same archive in the same run: into an empty folder (a first install)
// and over the files of the previous run (a reinstall, every file replaced).
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ToolRatio.h"
#include "stagetools/io/ZipExtraction.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000;
constexpr std::size_t kFileSize = 50 * 1000;

// Text-like content that deflates to about a third, as web pages do.
std::string PageText(int seed) {
  static const char* const words[] = {"elektrina ", "vedeni ",    "napeti ", "transformator ", "rozvodna ",
                                      "turbina ",   "generator ", "sit ",    "110 kV ",        "<p>\n"};
  std::string text;
  std::uint32_t x = 2654435761u * static_cast<std::uint32_t>(seed + 1);
  while (text.size() < kFileSize) {
    x = x * 1664525u + 1013904223u;
    text += words[(x >> 16) % 10];
    text += static_cast<char>('a' + (x >> 8) % 26);
  }
  text.resize(kFileSize);
  return text;
}

struct Workspace {
  Workspace() {
    root = fs::temp_directory_path() / "proud-bench-unzip";
    fs::remove_all(root);
    fs::create_directories(root);
    archive = (root / "content.zip").string();
    std::vector<std::string> pages;
    pages.reserve(kFiles);
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (int i = 0; i < kFiles; ++i) {
      pages.push_back(PageText(i));
      const std::string name =
          "assets/Content/pages/" + std::to_string(i / 100) + "/page" + std::to_string(i) + ".html";
      const zip_int64_t index =
          zip_file_add(zip, name.c_str(), zip_source_buffer(zip, pages.back().data(), pages.back().size(), 0), 0);
      zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 1);  // fastest level: a short set-up
    }
    zip_close(zip);
  }
  ~Workspace() { fs::remove_all(root); }
  fs::path root;
  std::string archive;
};

Workspace& Files() {
  static Workspace workspace;
  return workspace;
}

bool ExtractOnce(const fs::path& target) {
  StageTools::IO::ZipExtraction extraction;
  extraction.Start(Files().archive, "", target.string());
  extraction.Join();
  return extraction.TakeState().unpackingFinished;
}

// A first install clears the target before each run; a reinstall finds the files of an
// earlier run (the first one made before timing starts).
template <class Run>
void Install(benchmark::State& state, const fs::path& target, bool reinstall, Run run) {
  fs::remove_all(target);
  if (reinstall && !run()) state.SkipWithError("the first install failed");
  for (auto _ : state) {
    if (!reinstall) {
      state.PauseTiming();
      fs::remove_all(target);
      state.ResumeTiming();
    }
    if (!run()) state.SkipWithError("extraction failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFiles * kFileSize));
}

void Extract(benchmark::State& state, const fs::path& target, bool reinstall) {
  Install(state, target, reinstall, [&] { return ExtractOnce(target); });
}

void Unzip(benchmark::State& state, const fs::path& target, bool reinstall) {
  const std::string command = "unzip -o -q " + Files().archive + " -d " + target.string();
  Install(state, target, reinstall, [&] { return std::system(command.c_str()) == 0; });
}

void BM_ZipExtraction(benchmark::State& state) { Extract(state, Files().root / "ours", false); }
void BM_UnzipTool(benchmark::State& state) { Unzip(state, Files().root / "tool", false); }
void BM_ZipReinstall(benchmark::State& state) { Extract(state, Files().root / "ours-again", true); }
void BM_UnzipToolReinstall(benchmark::State& state) { Unzip(state, Files().root / "tool-again", true); }

BENCHMARK(BM_ZipExtraction)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipTool)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipReinstall)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipToolReinstall)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return ProudBench::RunAndCompare(argc, argv, {{"BM_ZipExtraction", "BM_UnzipTool"}, {"BM_ZipReinstall", "BM_UnzipToolReinstall"}});
}

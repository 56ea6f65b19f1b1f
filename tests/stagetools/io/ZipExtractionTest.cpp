/*
 * Runs the extraction worker directly, without engine or events, and compares its published state
 * and the files on disk with what each archive should give. Most tests write an archive into a
 * temporary folder and pass it to Extract(), which starts the worker, waits for it and takes the
 * state once. The cases cover progress counts, replaced files, links in the target, refused or
 * damaged entries, passwords and stopping. A last test, built just where extraction runs without
 * threads, drives the work by polling.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "stagetools/io/ZipExtraction.h"
#include "support/TestFiles.h"

using namespace StageTools::IO;
using TestSupport::ReadFile;
using TestSupport::ZipItem;

namespace {

namespace fs = std::filesystem;

// Runs an extraction to its end and gives what the worker published last.
ZipExtractionState Extract(const std::string& archive, const std::string& target, const std::string& password = "") {
  ZipExtraction extraction;
  extraction.Start(archive, password, target);
  // The worker counts as present until it is joined, even if its thread has already ended, so this
  // holds for the smallest archive too.
  EXPECT_TRUE(extraction.HasWorker());
  extraction.Join();
  EXPECT_FALSE(extraction.HasWorker());
  // Taken after Join(), so the worker can no longer change it and the state is final.
  ZipExtractionState state = extraction.TakeState();
  EXPECT_FALSE(extraction.TakeState().hasProgress) << "each progress triple is taken once";
  return state;
}

// Lists folders as well as files, relative to the root, so an empty result means that not even a
// folder was made. A root that does not exist gives an empty list.
std::vector<std::string> FilesBelow(const fs::path& root) {
  std::vector<std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& item : fs::recursive_directory_iterator(root))
    files.push_back(fs::relative(item.path(), root).string());
  // Directory iteration has no fixed order; sorting makes the lists comparable.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ZipExtraction, ExtractsNestedFilesAndSkipsDirectoryEntries) {
  TempFolder dir;
  std::vector<ZipItem> items;
  for (int i = 0; i < 9; ++i) {
    // No folder entry comes before these files, so the extraction has to create the parent folders
    // itself. p8 goes to folder 2, since 8 % 3 is 2.
    items.push_back(ZipItem::File("assets/Content/pages/" + std::to_string(i % 3) + "/p" + std::to_string(i) + ".html",
                                  "strana " + std::to_string(i)));
  }
  // Placed last, so the count stops at 9 of 10: a directory entry adds to the total but publishes
  // no progress.
  items.push_back(ZipItem::Directory("assets/Content/"));
  TestSupport::WriteZip(dir.File("content.zip"), items);

  const ZipExtractionState state = Extract(dir.File("content.zip"), dir.File("out"));
  EXPECT_TRUE(state.unpackingFinished);
  EXPECT_FALSE(state.hasError) << state.errorMessage;
  EXPECT_TRUE(state.hasProgress);
  EXPECT_EQ(state.fileCurrent, 9);
  EXPECT_EQ(state.filesTotal, 10);
  EXPECT_EQ(state.filePath, dir.File("out/assets/Content/pages/2/p8.html"));
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(
        ReadFile(dir.File("out/assets/Content/pages/" + std::to_string(i % 3) + "/p" + std::to_string(i) + ".html")),
        "strana " + std::to_string(i));
  }
}

TEST(ZipExtraction, ArchiveOfDirectoriesOnlyWritesNothing) {
  TempFolder dir;
  TestSupport::WriteZip(dir.File("dirs.zip"), {ZipItem::Directory("a/"), ZipItem::Directory("a/b/")});
  const ZipExtractionState state = Extract(dir.File("dirs.zip"), dir.File("out"));
  EXPECT_TRUE(state.unpackingFinished);
  EXPECT_FALSE(state.hasProgress);
  EXPECT_EQ(state.fileCurrent, 0);
  // The archive's folders are not created either, as the list would show them.
  EXPECT_TRUE(FilesBelow(dir.Path() / "out").empty());
}

TEST(ZipExtraction, ReplacesExistingFilesAndLeavesOthersAlone) {
  TempFolder dir;
  // Longer than the new content, so a file overwritten without being cut would keep a visible
  // tail.
  TestSupport::WriteFile(dir.File("out/page.html"), "a much longer old version of the page");
  TestSupport::WriteFile(dir.File("out/keep.txt"), "mine");
  TestSupport::WriteZip(dir.File("update.zip"), {ZipItem::File("page.html", "new")});
  const ZipExtractionState state = Extract(dir.File("update.zip"), dir.File("out"));
  EXPECT_TRUE(state.unpackingFinished);
  EXPECT_EQ(ReadFile(dir.File("out/page.html")), "new");
  EXPECT_EQ(ReadFile(dir.File("out/keep.txt")), "mine");
}

TEST(ZipExtraction, AnExistingFileIsWrittenAnewNeverInPlace) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system under emscripten makes no hard links";
#endif
  // Another hard link to the old file keeps its content only when the file is replaced by a
  // new one; truncating and rewriting it in place would change both.
  TempFolder dir;
  const std::string old = "a much longer old version of the page";
  TestSupport::WriteFile(dir.File("out/page.html"), old);
  fs::create_hard_link(dir.File("out/page.html"), dir.File("copy.html"));
  TestSupport::WriteZip(dir.File("update.zip"), {ZipItem::File("page.html", "new")});
  EXPECT_TRUE(Extract(dir.File("update.zip"), dir.File("out")).unpackingFinished);
  EXPECT_EQ(ReadFile(dir.File("out/page.html")), "new");
  EXPECT_EQ(ReadFile(dir.File("copy.html")), old);
}

TEST(ZipExtraction, NeverWritesThroughALinkInsideTheTarget) {
  TempFolder dir;
  const fs::path outside = dir.Path() / "outside";
  const fs::path out = dir.Path() / "out";
  struct Case {
    std::string name;
    // Created before the extraction, as if an earlier run or the user had left it there.
    std::string link;    // below out
    fs::path pointsTo;
    std::string entry;
    std::string message;  // empty: the extraction finishes, with a real file in the link's place
  };
  // A link in the folder part of an entry's path stops the extraction, even when it leads to a
  // place inside the target. A link at the file's own name is replaced by a real file, and what it
  // pointed to stays as it was.
  const Case cases[] = {
      {"a link to a folder outside", "docs", outside, "docs/new.txt",
       "Cannot create directory " + (out / "docs").string() + ": a symbolic link or a file is in its place"},
      {"a link to a folder deeper down", "a/b", outside, "a/b/c/new.txt",
       "Cannot create directory " + (out / "a/b").string() + ": a symbolic link or a file is in its place"},
      {"a link to a folder inside", "alias", out / "real", "alias/new.txt",
       "Cannot create directory " + (out / "alias").string() + ": a symbolic link or a file is in its place"},
      {"a link at the file's name", "page.html", outside / "secret.txt", "page.html", ""},
      {"a dangling link at the file's name", "fresh.html", outside / "fresh.html", "fresh.html", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from empty folders, as a link left by the case before would change the
    // result. remove_all deletes a link itself and does not follow it.
    fs::remove_all(out);
    fs::remove_all(outside);
    TestSupport::WriteFile(outside / "secret.txt", "mine");
    fs::create_directories(out / "real");
    // For "a/b" this makes out/a, so that the link can be placed one level down; for the other
    // links the parent is out, which exists already.
    fs::create_directories((out / c.link).parent_path());
    fs::create_symlink(c.pointsTo, out / c.link);
    TestSupport::WriteZip(dir.File("case.zip"), {ZipItem::File(c.entry, "new")});
    const ZipExtractionState state = Extract(dir.File("case.zip"), out.string());
    EXPECT_EQ(state.errorMessage, c.message);
    EXPECT_EQ(state.unpackingFinished, c.message.empty());
    // The exact list also catches a file created through the dangling link, whose target is
    // missing at the start.
    EXPECT_EQ(FilesBelow(outside), std::vector<std::string>{"secret.txt"});
    EXPECT_EQ(ReadFile(outside / "secret.txt"), "mine");
    // The folder that alias points to stays empty: the link is refused for being a link, not for
    // where it leads.
    EXPECT_TRUE(FilesBelow(out / "real").empty());
    if (c.message.empty()) {
      // symlink_status does not follow links; status would report a regular file even if the link
      // were still in place.
      EXPECT_EQ(fs::symlink_status(out / c.entry).type(), fs::file_type::regular);
      EXPECT_EQ(ReadFile(out / c.entry), "new");
    } else {
      EXPECT_TRUE(fs::is_symlink(out / c.link)) << "left as it is";
    }
  }
}

TEST(ZipExtraction, TheTargetItselfMayBeALink) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system under emscripten resolves an absolute link target inside its mount";
#endif
  TempFolder dir;
  fs::create_directories(dir.Path() / "real");
  // Only what lies below the target is checked for links, so a caller may choose a linked folder
  // as the root.
  fs::create_directory_symlink(dir.Path() / "real", dir.Path() / "out");
  TestSupport::WriteZip(dir.File("content.zip"), {ZipItem::File("a/b.txt", "b")});
  EXPECT_TRUE(Extract(dir.File("content.zip"), dir.File("out")).unpackingFinished);
  EXPECT_EQ(ReadFile(dir.Path() / "real/a/b.txt"), "b");
}

TEST(ZipExtraction, FailuresStopAtTheBadEntryAndWriteNothingOutside) {
  TempFolder dir;
  // Both the "../outside.txt" entry and the absolute entry name this one path, so a single check
  // after each case covers the two.
  const std::string outside = dir.File("outside.txt");
  TestSupport::WriteFile(dir.File("garbage.zip"), std::string(3000, 'z'));
  const std::string damagedContent = "Rozvodna " + std::string(3000, '-');
  TestSupport::WriteZip(dir.File("damaged.zip"),
                        {ZipItem::File("first.txt", "1"), ZipItem::File("bad.txt", damagedContent).Stored()});
  // The entry is stored uncompressed, so its text can be found in the archive's bytes. Flipping
  // the lowest bit turns the z of "Rozvodna" into {, which keeps the length and leaves the
  // checksum as the only sign of damage.
  std::string bytes = ReadFile(dir.File("damaged.zip"));
  bytes[bytes.find("Rozvodna") + 2] ^= 0x01;
  TestSupport::WriteFile(dir.File("damaged.zip"), bytes);

  struct Case {
    std::string name;
    std::vector<ZipItem> items;  // empty: the archive file is prepared above
    std::string archive;
    std::string message;
    // What FilesBelow() must list afterwards: files extracted before the failure are kept.
    std::vector<std::string> written;
  };
  std::vector<Case> cases;
  cases.push_back({"missing", {}, dir.File("missing.zip"), dir.File("missing.zip") + ": No such file", {}});
  cases.push_back({"corrupt", {}, dir.File("garbage.zip"), dir.File("garbage.zip") + ": Not a zip archive", {}});
  // The checksum can be judged only when the whole entry has been read, so bad.txt is already on
  // disk when the error comes.
  cases.push_back({"damaged entry",
                   {},
                   dir.File("damaged.zip"),
                   "Cannot read " + dir.File("out/bad.txt") + " from the archive: CRC error",
                   {"bad.txt", "first.txt"}});
  // first.txt is written although a later entry is refused: names are checked entry by entry, not
  // for the whole archive in advance.
  cases.push_back({"parent",
                   {ZipItem::File("first.txt", "1"), ZipItem::File("../outside.txt", "x")},
                   "",
                   "Archive entry \"../outside.txt\" is not extracted: it has a \"..\" segment",
                   {"first.txt"}});
  cases.push_back({"absolute",
                   {ZipItem::File(outside, "x")},
                   "",
                   "Archive entry \"" + outside + "\" is not extracted: it has an absolute path",
                   {}});
  // Refused for its type, before its target matters.
  cases.push_back({"link",
                   {ZipItem::Link("docs", dir.Path().string())},
                   "",
                   "Archive entry \"docs\" is not extracted: it is a symbolic link",
                   {}});
  // Extract() passes an empty password here, which counts as none; the failure comes before the
  // file is created.
  cases.push_back({"encrypted",
                   {ZipItem::File("secret.txt", "x").Encrypted("heslo")},
                   "",
                   "Cannot read " + dir.File("out/secret.txt") + " from the archive: No password provided",
                   {}});
  // Not const, because a case without a prepared archive gets its path filled in here.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.File("out"));
    if (c.archive.empty()) {
      c.archive = dir.File("case.zip");
      TestSupport::WriteZip(c.archive, c.items);
    }
    const ZipExtractionState state = Extract(c.archive, dir.File("out"));
    EXPECT_TRUE(state.hasError);
    EXPECT_FALSE(state.unpackingFinished);
    // Refused names and unreadable archives share one error type, so just the message tells them
    // apart.
    EXPECT_EQ(state.errorType, ArchiveUnpackError::IOException);
    EXPECT_EQ(state.errorMessage, c.message);
    EXPECT_EQ(FilesBelow(dir.Path() / "out"), c.written);
    EXPECT_FALSE(fs::exists(outside));
  }
}

TEST(ZipExtraction, UsesThePasswordGiven) {
  TempFolder dir;
  TestSupport::WriteZip(dir.File("secret.zip"), {ZipItem::File("secret.txt", "tajne").Encrypted("heslo")});
  const ZipExtractionState state = Extract(dir.File("secret.zip"), dir.File("out"), "heslo");
  EXPECT_TRUE(state.unpackingFinished) << state.errorMessage;
  EXPECT_EQ(ReadFile(dir.File("out/secret.txt")), "tajne");
}

TEST(ZipExtraction, StopEndsTheWorkerWithoutResult) {
  TempFolder dir;
  constexpr std::size_t kSize = 32 * 1024 * 1024;  // takes the worker far longer than Stop() needs
  // The small second entry shows whether the worker went on: it must not exist after the stop.
  TestSupport::WriteZip(dir.File("big.zip"),
                        {ZipItem::File("big.bin", std::string(kSize, '\0')), ZipItem::File("after.txt", "x")});
  ZipExtraction extraction;
  extraction.Start(dir.File("big.zip"), "", dir.File("out"));
  extraction.Start(dir.File("other.zip"), "", dir.File("other"));  // ignored while the worker exists
  // Returns only when the worker is gone, so the state and the files can be checked without a
  // Join().
  extraction.Stop();
  EXPECT_FALSE(extraction.HasWorker());
  const ZipExtractionState state = extraction.TakeState();
  // A stopped run is neither a success nor an error; a caller that wants to report it must do so
  // itself.
  EXPECT_FALSE(state.unpackingFinished);
  EXPECT_FALSE(state.hasError) << state.errorMessage;
  EXPECT_FALSE(fs::exists(dir.File("out/after.txt")));
  EXPECT_FALSE(fs::exists(dir.File("other")));
  // The stop may come before the worker has opened the file, so it may be missing; if it exists,
  // it must be incomplete.
  if (fs::exists(dir.File("out/big.bin"))) {
    EXPECT_LT(fs::file_size(dir.File("out/big.bin")), kSize);
  }

  // The same object starts over with a fresh state.
  TestSupport::WriteZip(dir.File("small.zip"), {ZipItem::File("a.txt", "a")});
  extraction.Start(dir.File("small.zip"), "", dir.File("out"));
  extraction.Join();
  EXPECT_TRUE(extraction.TakeState().unpackingFinished);
}

}  // namespace

#ifdef PROUD_ZIP_EXTRACTION_PUMP
// Without threads each TakeState() extracts a bounded piece on the calling thread: a file of
// three pieces takes three polls and a fourth for the end.
TEST(ZipExtraction, WithoutThreadsEachPollExtractsABoundedPiece) {
  TempFolder dir;
  // Exactly three pieces, so polls 1 to 3 use up their limit on this file. The fourth meets its
  // end and still has room for the one byte of small.txt.
  const std::string big(3 * ZipExtraction::kPumpBytes, 'x');
  TestSupport::WriteZip(dir.File("big.zip"), {ZipItem::File("big.bin", big), ZipItem::File("small.txt", "s")});
  ZipExtraction extraction;
  extraction.Start(dir.File("big.zip"), "", dir.File("out"));
  int polls = 0;
  ZipExtractionState state;
  do {
    state = extraction.TakeState();
    // The bound turns an extraction that makes no headway into a failed test instead of an endless
    // loop.
    ASSERT_LT(++polls, 20);
    // The path is published with the first piece, not when the file is complete.
    if (polls == 1) EXPECT_EQ(state.filePath, dir.File("out/big.bin"));
  } while (!state.unpackingFinished && !state.hasError);
  EXPECT_FALSE(state.hasError) << state.errorMessage;
  EXPECT_EQ(polls, 4);
  EXPECT_EQ(ReadFile(dir.File("out/big.bin")), big);
  EXPECT_EQ(ReadFile(dir.File("out/small.txt")), "s");
  extraction.Join();
  EXPECT_FALSE(extraction.HasWorker());
}
#endif

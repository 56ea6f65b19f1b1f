/*
 * Checks how the name of a zip entry is turned into a path below a target folder, and which names
 * are refused. A table pairs each name with either the expected path or the reason for refusal,
 * and a second test covers a target that already ends in a separator.
 */
#include <gtest/gtest.h>

#include "stagetools/io/ArchiveEntryPath.h"

using StageTools::IO::ResolveArchiveEntryPath;

namespace {

TEST(ArchiveEntryPath, KeepsEveryEntryInsideTheTarget) {
  struct Case {
    const char* name;
    bool symbolicLink;
    const char* fullPath;  // nullptr: refused
    const char* reason;
  };
  // Only a whole ".." segment counts, so "a/..b/c.." passes, while "a/.." is refused although it
  // would not leave the target. "..\evil.txt" is reported for its backslash.
  const Case cases[] = {
      {"a.txt", false, "/data/out/a.txt", ""},
      {"assets/Content/pages/index.html", false, "/data/out/assets/Content/pages/index.html", ""},
      {"./a//b/./c.txt", false, "/data/out/a/b/c.txt", ""},
      {"stránky/čeština.html", false, "/data/out/stránky/čeština.html", ""},
      {"a/..b/c..", false, "/data/out/a/..b/c..", ""},
      {"../evil.txt", false, nullptr, "has a \"..\" segment"},
      {"a/../../evil.txt", false, nullptr, "has a \"..\" segment"},
      {"a/..", false, nullptr, "has a \"..\" segment"},
      {"/etc/passwd", false, nullptr, "has an absolute path"},
      {"//server/share/x", false, nullptr, "has an absolute path"},
      {"C:/Windows/x.dll", false, nullptr, "has a drive letter"},
      {"a/c:x", false, nullptr, "has a drive letter"},
      {"..\\evil.txt", false, nullptr, "contains a backslash"},
      {"a\\b.txt", false, nullptr, "contains a backslash"},
      {"", false, nullptr, "has no file name"},
      {".", false, nullptr, "has no file name"},
      {"link", true, nullptr, "is a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ZipEntry entry;
    entry.name = c.name;
    entry.isSymbolicLink = c.symbolicLink;
    // A marker value, to show that a refusal leaves the caller's path untouched.
    std::string fullPath = "unchanged";
    std::string error;
    const bool accepted = ResolveArchiveEntryPath("/data/out", entry, fullPath, error);
    EXPECT_EQ(accepted, c.fullPath != nullptr);
    if (c.fullPath) {
      EXPECT_EQ(fullPath, c.fullPath);
    } else {
      EXPECT_EQ(fullPath, "unchanged");
      // The message must quote the entry name exactly as it stands in the archive, followed by the
      // reason.
      EXPECT_EQ(error, std::string("Archive entry \"") + c.name + "\" is not extracted: it " + c.reason);
    }
  }
}

TEST(ArchiveEntryPath, JoinsWithATrailingSeparatorOnce) {
  Engine::ZipEntry entry;
  entry.name = "x/y.txt";
  std::string fullPath;
  std::string error;
  ASSERT_TRUE(ResolveArchiveEntryPath("/data/out/", entry, fullPath, error));
  EXPECT_EQ(fullPath, "/data/out/x/y.txt");
}

}  // namespace

/*
 * Checks reading of zip archives that the tests write themselves into a temporary folder. An
 * archive is opened first, then entries are described or opened by index, and a reader hands out
 * an entry's data piece by piece. Failures come back as false, a null reader or a negative count,
 * with the reason in an error string.
 */
#include <gtest/gtest.h>

#include "platform/services/ZipArchive.h"
#include "support/TestFiles.h"

using namespace Engine;
using TestSupport::ZipItem;

namespace {

// A linear congruential generator with a fixed seed, so a given size gives the same bytes on every
// run. The top byte of the state is used because the low bits of such a generator repeat after
// short periods; the unsigned arithmetic wraps by design.
std::string Noise(std::size_t size) {
  std::string data(size, '\0');
  std::uint32_t x = 12345;
  for (char& c : data) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
  }
  return data;
}

// Read gives a positive count for data, 0 at the end and a negative value on error. An error is
// recorded as a test failure and ends the loop too, so the data read up to then is returned.
std::string ReadAll(ZipEntryReader& reader, std::size_t chunk) {
  std::string data;
  std::string buffer(chunk, '\0');
  while (true) {
    const std::int64_t count = reader.Read(buffer.data(), buffer.size());
    EXPECT_GE(count, 0) << reader.Error();
    if (count <= 0) return data;
    data.append(buffer.data(), static_cast<std::size_t>(count));
  }
}

TEST(ZipArchive, ListsEntriesAndReadsThemInChunks) {
  TempFolder dir;
  const std::string big = Noise(300 * 1000);
  TestSupport::WriteZip(dir.File("a.zip"), {
                                           ZipItem::Directory("docs/"),
                                           ZipItem::File("docs/stránka.html", "<p>Elektřina</p>"),
                                           ZipItem::File("big.bin", big),
                                           ZipItem::Link("link", "docs/stránka.html"),
                                       });
  ZipArchive archive;
  std::string error;
  ASSERT_TRUE(archive.Open(dir.File("a.zip"), error)) << error;
  ASSERT_EQ(archive.EntryCount(), 4);

  struct Expected {
    const char* name;
    std::uint64_t size;
    bool directory;
    bool link;
  };
  // Sizes are in bytes, not characters: the page holds 16 characters but 17 bytes. A link's size
  // is that of the target path it stores.
  const Expected expected[] = {
      {"docs/", 0, true, false},
      {"docs/stránka.html", std::string("<p>Elektřina</p>").size(), false, false},
      {"big.bin", big.size(), false, false},
      {"link", std::string("docs/stránka.html").size(), false, true},
  };
  for (std::int64_t i = 0; i < 4; ++i) {
    ZipEntry entry;
    ASSERT_TRUE(archive.GetEntry(i, entry, error)) << error;
    EXPECT_EQ(entry.name, expected[i].name);
    EXPECT_EQ(entry.size, expected[i].size);
    EXPECT_EQ(entry.isDirectory, expected[i].directory);
    EXPECT_EQ(entry.isSymbolicLink, expected[i].link);
  }
  ZipEntry outOfRange;
  EXPECT_FALSE(archive.GetEntry(4, outOfRange, error));

  auto reader = archive.OpenEntry(2, error);
  ASSERT_NE(reader, nullptr) << error;
  // Compared inside EXPECT_TRUE so that a mismatch doesn't print both 300000-byte strings. With
  // this buffer at least 74 reads are needed.
  EXPECT_TRUE(ReadAll(*reader, 4096) == big);
  reader.reset();
  archive.Close();
  EXPECT_FALSE(archive.IsOpen());
  EXPECT_EQ(archive.EntryCount(), 0);
}

TEST(ZipArchive, ReportsUnreadableArchivesAndEntries) {
  TempFolder dir;
  TestSupport::WriteFile(dir.File("garbage.zip"), Noise(5000));
  ZipArchive archive;
  std::string error;
  EXPECT_FALSE(archive.Open(dir.File("missing.zip"), error));
  EXPECT_EQ(error, dir.File("missing.zip") + ": No such file");
  EXPECT_FALSE(archive.Open(dir.File("garbage.zip"), error));
  EXPECT_EQ(error, dir.File("garbage.zip") + ": Not a zip archive");

  // A damaged byte in a stored entry shows when its data is checked.
  const std::string content = "Transformator 22/0,4 kV " + std::string(2000, '#');
  // Stored without compression, the text appears literally in the file, so the search below can
  // find it.
  TestSupport::WriteZip(dir.File("damaged.zip"), {ZipItem::File("a.txt", content).Stored()});
  std::string bytes = TestSupport::ReadFile(dir.File("damaged.zip"));
  // Flips one bit, turning the "f" into "F". The length stays the same, so the archive's structure
  // still reads and the checksum alone gives the damage away.
  bytes[bytes.find("Transformator") + 5] ^= 0x20;
  TestSupport::WriteFile(dir.File("damaged.zip"), bytes);
  ASSERT_TRUE(archive.Open(dir.File("damaged.zip"), error)) << error;
  auto reader = archive.OpenEntry(0, error);
  ASSERT_NE(reader, nullptr) << error;
  char buffer[4096];
  std::int64_t count = 0;
  while ((count = reader->Read(buffer, sizeof buffer)) > 0) {
  }
  EXPECT_EQ(count, -1);
  EXPECT_EQ(reader->Error(), "CRC error");
}

TEST(ZipArchive, OpensEncryptedEntriesWithThePassword) {
  TempFolder dir;
  TestSupport::WriteZip(dir.File("secret.zip"), {ZipItem::File("a.txt", "tajne").Encrypted("heslo")});
  ZipArchive archive;
  std::string error;
  ASSERT_TRUE(archive.Open(dir.File("secret.zip"), error)) << error;
  EXPECT_EQ(archive.OpenEntry(0, error), nullptr);
  EXPECT_EQ(error, "No password provided");
  // Takes effect on the archive that is already open; it needn't be opened again.
  archive.SetPassword("heslo");
  auto reader = archive.OpenEntry(0, error);
  ASSERT_NE(reader, nullptr) << error;
  EXPECT_EQ(ReadAll(*reader, 3), "tajne");
}

}  // namespace

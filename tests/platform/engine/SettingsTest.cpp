/*
 * Exercises the key-value settings store by its effects: the values read back, the log lines, and
 * the files found in the data folder. A typical test writes a settings.json or sets values through
 * StoredSettings, saves, and calls MakeWorld, which replaces the store as a new run would, so that
 * later reads come from disk. StoredSettings works on the store of the current world, and tests
 * that need a folder of their own build a StoredSettingsStore on it directly. LogCapture has to
 * exist before the store is made, since load problems are logged while the file is being read.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StoredSettings.h"
#include "support/EngineFixture.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Compares bytes because == takes -0.0f and 0.0f as equal and would hide a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Counts the entries directly in folder, not those in subfolders. rfind with start position 0 can
// match only at index 0, which makes it a prefix test, and its result adds 0 or 1. A folder that
// does not exist throws.
int FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) count += entry.path().filename().string().rfind(prefix, 0) == 0;
  return count;
}

using SettingsTest = TestSupport::EngineTest;

TEST_F(SettingsTest, ValuesPersistAcrossRunsOnlyAfterSave) {
  StoredSettings::SetString("Settings.Locale", "cs");
  StoredSettings::SetInt("Settings.InstalledObbVersion", -1);
  StoredSettings::SetFloat("volume", 0.25f);
  EXPECT_EQ(StoredSettings::GetInt("Settings.InstalledObbVersion"), -1);  // seen at once
  EXPECT_EQ(StoredSettings::GetString("missing", "x"), "x");
  EXPECT_FALSE(StoredSettings::HasKey("missing"));
  ASSERT_TRUE(StoredSettings::Save());
  // Set after the save, so it exists only in memory and has to be gone once MakeWorld has replaced
  // the store.
  StoredSettings::SetString("unsaved", "gone");

  MakeWorld();
  EXPECT_EQ(StoredSettings::GetString("Settings.Locale"), "cs");
  EXPECT_EQ(StoredSettings::GetInt("Settings.InstalledObbVersion"), -1);
  EXPECT_FLOAT_EQ(StoredSettings::GetFloat("volume"), 0.25f);
  EXPECT_FALSE(StoredSettings::HasKey("unsaved"));
  EXPECT_EQ(StoredSettings::GetInt("Settings.Locale", 5), 5);  // another type reads as the default
}

// The browser build saves when the store has unsaved changes and stores its data folder after
// every atomic save.
TEST_F(SettingsTest, ChangesAreUnsavedUntilASaveThatTellsTheDataWrittenHandler) {
  StoredSettingsStore& store = World::Current().settings();
  int written = 0;
  SetDataWrittenHandler([&written] { ++written; });
  // The handler refers to the local variable written, so it must be removed before that variable
  // dies. As detach is declared later it is destroyed first, also when a failed ASSERT leaves the
  // test early.
  struct Detach {
    ~Detach() { SetDataWrittenHandler(nullptr); }
  } detach;
  EXPECT_FALSE(store.Unsaved());
  store.DeleteKey("missing");
  store.DeleteAll();
  EXPECT_FALSE(store.Unsaved()) << "removing nothing changes nothing";
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The order matters: SetString creates the key "a" that DeleteKey removes, and "b" and "c"
  // remain for DeleteAll. A delete that found nothing would leave the store without unsaved
  // changes and fail the check.
  const Change changes[] = {
      {"SetString", [&] { store.SetString("a", "x"); }},
      {"SetInt", [&] { store.SetInt("b", 1); }},
      {"SetFloat", [&] { store.SetFloat("c", 0.5f); }},
      {"DeleteKey", [&] { store.DeleteKey("a"); }},
      {"DeleteAll", [&] { store.DeleteAll(); }},
  };
  for (const Change& change : changes) {
    change.apply();
    EXPECT_TRUE(store.Unsaved()) << change.name;
    // The count runs on through the loop, so each round compares with its own starting value: one
    // save means one call.
    const int before = written;
    ASSERT_TRUE(store.Save()) << change.name;
    EXPECT_FALSE(store.Unsaved()) << change.name;
    EXPECT_EQ(written, before + 1) << change.name;
  }
  store.SetFloat("d", std::numeric_limits<float>::infinity());
  EXPECT_FALSE(store.Unsaved()) << "a value that is not stored";
  // A write that fails (below a file, not a folder) tells nobody.
  const int before = written;
  // The saves above have made FilePath a regular file, so no path below it can be created.
  EXPECT_FALSE(WriteFileAtomically(store.FilePath() + "/file.json", "{}"));
  EXPECT_EQ(written, before);
}

TEST_F(SettingsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  // The text breaks off after the key "b". The pair "a": 1 before it is complete, yet it must not
  // be taken over from a file that does not parse as a whole.
  const std::string file = dir.Write("data/settings.json", "{\"a\": 1, \"b\": ");
  LogCapture log;
  MakeWorld();
  EXPECT_FALSE(StoredSettings::HasKey("a"));
  EXPECT_TRUE(log.Contains("corrupt"));
  // The rest of the moved file's name varies, so only its fixed beginning is compared.
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data"))
    aside += entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0;
  EXPECT_EQ(aside, 1);
  // With the corrupt file out of the way the name is free again, so saving works, unlike for a
  // file that could not be read or moved.
  StoredSettings::SetInt("a", 2);
  ASSERT_TRUE(StoredSettings::Save());
  MakeWorld();
  EXPECT_EQ(StoredSettings::GetInt("a"), 2);
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

// Opens a store on folder, whose settings file exists but cannot be read, and checks that
// the file is reported once and never replaced, moved or written.
void ExpectUnreadableFileLeftAlone(const fs::path& folder) {
  const fs::path file = folder / "settings.json";
  // symlink_status looks at the entry itself. Following a link that points to itself would fail
  // instead of giving a type.
  const auto before = fs::symlink_status(file).type();
  LogCapture log;
  StoredSettingsStore store(folder.string());
  EXPECT_EQ(log.Count("couldn't be read"), 1) << "one error line naming the file";
  EXPECT_TRUE(log.Contains(file.string()));
  store.SetInt("a", 2);
  EXPECT_EQ(store.GetInt("a"), 2) << "the store still works for this run";
  // Save has to refuse, because a new file put in this place would destroy content the store never
  // got to see.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(fs::symlink_status(file).type(), before);
  // The dot at the end of the prefix leaves out settings.json itself and still matches names such
  // as settings.json.tmp and settings.json.corrupt-.
  EXPECT_EQ(FilesStartingWith(folder, "settings.json."), 0) << "neither moved aside nor a temporary file";
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAloneAndNeverOverwritten) {
  {
    SCOPED_TRACE("a directory in its place");
    TempFolder data;
    // Writing a file below settings.json turns that name into a folder, which exists but cannot be
    // read as a file. The inner file shows afterwards whether the folder was touched.
    TestSupport::WriteFile(data.Path() / "settings.json" / "inside.txt", "keep me");
    ExpectUnreadableFileLeftAlone(data.Path());
    EXPECT_EQ(TestSupport::ReadFile(data.Path() / "settings.json" / "inside.txt"), "keep me");
  }
#ifndef __EMSCRIPTEN__  // emscripten's file system resolves a link to itself differently
  {
    SCOPED_TRACE("a link to itself");
    TempFolder data;
    // A relative link target is resolved from the folder that holds the link, so this link leads
    // back to itself and opening it fails.
    fs::create_symlink("settings.json", data.Path() / "settings.json");
    ExpectUnreadableFileLeftAlone(data.Path());
  }
#endif
}

TEST_F(SettingsTest, AFileWithoutReadPermissionIsLeftAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file whatever its permissions";
  TempFolder data;
  const fs::path file = data.Write("settings.json", "{\"a\": 1}");
  fs::permissions(file, fs::perms::none);
  ExpectUnreadableFileLeftAlone(data.Path());
  // Gives the permission back so that the test itself can read the content.
  fs::permissions(file, fs::perms::owner_all);
  EXPECT_EQ(TestSupport::ReadFile(file), "{\"a\": 1}");
}

TEST_F(SettingsTest, ValuesOfOtherKindsAreSkippedOneByOneAndKeptInTheFile) {
  const std::string file = dir.Write("data/settings.json", R"({
    "text": "x", "count": 5, "volume": 0.5,
    "flag": true, "list": [1, 2], "object": {"a": 1}, "none": null,
    "big": 3000000000, "negative": -3000000000, "huge": 1e300})");
  // Parsed before a store loads the file, as the reference for what is saved later. Comparing
  // parsed values leaves spacing and key order out of the check.
  const auto found = nlohmann::json::parse(TestSupport::ReadFile(file));
  // "big" and "negative" lie outside the int range of -2147483648 to 2147483647, and "huge" is
  // above the largest float, about 3.4e38. The other four are JSON kinds that are neither text nor
  // number.
  const std::vector<std::string> skipped = {"flag", "list", "object", "none", "big", "negative", "huge"};
  LogCapture log;
  MakeWorld();
  EXPECT_FALSE(log.Contains("corrupt"));
  EXPECT_EQ(StoredSettings::GetString("text"), "x");
  EXPECT_EQ(StoredSettings::GetInt("count"), 5);
  EXPECT_FLOAT_EQ(StoredSettings::GetFloat("volume"), 0.5f);
  for (const auto& key : skipped) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(StoredSettings::HasKey(key));
    EXPECT_EQ(StoredSettings::GetInt(key, 7), 7) << "never a truncated or converted value";
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat(key, 7), 7);
    // The quotes around the key keep it from matching as a part of some other word in the log.
    EXPECT_EQ(log.Count("\"" + key + "\""), 1) << "one warning naming the value";
  }

  ASSERT_TRUE(StoredSettings::Save());
  EXPECT_EQ(nlohmann::json::parse(TestSupport::ReadFile(file)), found) << "written back as found";

  // A key whose value was skipped can still be set or deleted. The new value replaces the one kept
  // from the file, while "huge" and "big", which nobody touched, must survive this second save
  // too.
  StoredSettings::SetInt("flag", 1);
  StoredSettings::DeleteKey("list");
  ASSERT_TRUE(StoredSettings::Save());
  MakeWorld();
  EXPECT_EQ(StoredSettings::GetInt("flag"), 1);
  const auto saved = nlohmann::json::parse(TestSupport::ReadFile(file));
  EXPECT_FALSE(saved.contains("list"));
  EXPECT_EQ(saved["huge"], found["huge"]);
  EXPECT_EQ(saved["big"], found["big"]);
}

TEST_F(SettingsTest, EveryStorableValueComesBackWithItsTypeAndBits) {
  // Values that a careless conversion to text would change: -0.0f differs from zero only in its
  // sign bit, and denorm_min is the smallest positive float. 16777217 is 2^24 + 1, which no float
  // can hold, so the array really contains 16777216.
  const float floats[] = {0.1f, -0.0f, 1e-30f, std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), 16777217.0f};
  const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // The length 8 is given because a string built from the bare literal would end at the nul, after
  // three characters.
  const std::string strings[] = {"", "Elektrárny", "quote \" backslash \\ newline \n tab \t", std::string("nul\0byte", 8)};
  for (std::size_t i = 0; i < std::size(floats); ++i) StoredSettings::SetFloat("f" + std::to_string(i), floats[i]);
  for (std::size_t i = 0; i < std::size(ints); ++i) StoredSettings::SetInt("i" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < std::size(strings); ++i) StoredSettings::SetString("s" + std::to_string(i), strings[i]);

  LogCapture log;
  // "f0" and "f1" already hold 0.1f and -0.0f. A refused value must leave them as they are, which
  // the loop after the reload checks; "inf" is new and must not appear at all.
  StoredSettings::SetFloat("f0", std::nanf(""));
  StoredSettings::SetFloat("f1", std::numeric_limits<float>::infinity());
  StoredSettings::SetFloat("inf", -std::numeric_limits<float>::infinity());
  EXPECT_EQ(log.Count("not finite"), 3);
  EXPECT_FALSE(StoredSettings::HasKey("inf"));
  // \xC3 opens a two-byte sequence, but the space after it cannot continue one; \xFF and \xFE
  // occur nowhere in UTF-8. Values and keys are both checked, and "s0" keeps its earlier text.
  StoredSettings::SetString("s0", "broken \xC3 UTF-8");
  StoredSettings::SetInt("key \xFF", 1);
  StoredSettings::SetFloat("key \xFE", 1);
  EXPECT_EQ(log.Count("not valid UTF-8"), 3);
  EXPECT_EQ(StoredSettings::GetString("s0"), "");
  ASSERT_TRUE(StoredSettings::Save());

  log.Clear();
  MakeWorld();
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // The default 42 is not among the stored values, so a lost key cannot pass for a match.
    const float read = StoredSettings::GetFloat("f" + std::to_string(i), 42);
    EXPECT_TRUE(SameBits(read, floats[i])) << i << ": " << read;
  }
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(StoredSettings::GetInt("i" + std::to_string(i), 42), ints[i]);
  for (std::size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(StoredSettings::GetString("s" + std::to_string(i)), strings[i]);
}

TEST_F(SettingsTest, ACorruptFileThatCannotBeMovedAsideIsReportedAndKept) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "emscripten's file system has no path length limit to make the rename fail";
#endif
  // A corrupt file whose path is just short enough to open: its ".corrupt-<time>" name is too
  // long for the system, so the rename fails.
  constexpr std::size_t kFolderLength = 4080;
  // Names of 190 characters stay below the usual limit of 255 for one name. Each round adds 191
  // with the separator, until fewer than 3880 no longer holds. The last name then takes 9 to 199
  // characters and brings the folder to exactly 4080.
  fs::path folder = dir.Path();
  while (folder.string().size() + 200 < kFolderLength) folder /= std::string(190, 'd');
  folder /= std::string(kFolderLength - folder.string().size() - 1, 'e');
  const fs::path file = folder / "settings.json";
  // 4080 plus the 14 characters of "/settings.json". Linux takes paths of up to 4095 characters,
  // so this one opens, but nothing longer than one more character can be appended.
  ASSERT_EQ(file.string().size(), 4094u);
  TestSupport::WriteFile(file, "{\"a\": ");
  ASSERT_EQ(TestSupport::ReadFile(file), "{\"a\": ");

  LogCapture log;
  StoredSettingsStore store(folder.string());
  EXPECT_FALSE(log.Contains("moved to"));
  EXPECT_TRUE(log.Contains("couldn't be moved aside (File name too long)")) << log.Texts().front();
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(TestSupport::ReadFile(file), "{\"a\": ");
}

TEST_F(SettingsTest, SavingNeverWritesThroughALinkAtTheTemporaryName) {
  const std::string file = dir.Write("data/settings.json", "{\"a\": 1}");
  const std::string victim = dir.Write("victim.txt", "untouched");
  // The temporary name is already taken by a link to another file. Opening it for writing in the
  // ordinary way would follow the link and overwrite victim.txt.
  fs::create_symlink(victim, file + ".tmp");
  StoredSettings::SetInt("a", 2);
  ASSERT_TRUE(StoredSettings::Save());
  EXPECT_EQ(TestSupport::ReadFile(victim), "untouched");
  EXPECT_TRUE(fs::is_symlink(file + ".tmp")) << "not ours: left in place";
  // The one match is the link itself, so the save went through a different name and cleaned up
  // after itself.
  EXPECT_EQ(FilesStartingWith(dir.Path() / "data", "settings.json.tmp"), 1) << "our own temporary file is gone";
  MakeWorld();
  EXPECT_EQ(StoredSettings::GetInt("a"), 2);
}

TEST_F(SettingsTest, TheOldFileIsReplacedWholeNeverRewrittenInPlace) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system under emscripten makes no hard links";
#endif
  // A hard link keeps the old file's content as long as the new content goes to a new file
  // renamed over the name; a write in place would change both names' content.
  const std::string old = "{\"a\": 1, \"padding\": \"" + std::string(100000, 'p') + "\"}";
  const std::string file = dir.Write("data/settings.json", old);
  const std::string link = dir.File("data/old-settings.json");
  fs::create_hard_link(file, link);
  StoredSettings::SetInt("a", 2);
  StoredSettings::DeleteKey("padding");
  ASSERT_TRUE(StoredSettings::Save());
  EXPECT_EQ(TestSupport::ReadFile(link), old);
  EXPECT_EQ(nlohmann::json::parse(TestSupport::ReadFile(file)), nlohmann::json({{"a", 2}}));
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "emscripten's file system has no file size limit to make a write fail";
#endif
  const std::string old = "{\"a\": 1}";
  const std::string file = dir.Write("data/settings.json", old);
  // 65536 characters, well beyond the limit of 4096 bytes set below.
  StoredSettings::SetString("long", std::string(64 * 1024, 'x'));
  // The file size limit makes writes beyond 4 KB fail with EFBIG, as a full disk would.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process. Once it is ignored, the write call returns an error
  // that the store can handle.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, because a process without privileges could not raise its hard
  // limit again.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  LogCapture log;
  // The result is kept and checked later, since the limit holds for every file this process
  // writes. Limit and signal handler are restored before a check can print or leave the test.
  const bool written = StoredSettings::Save();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_TRUE(log.Contains("couldn't be saved: cannot write " + file + ".tmp: File too large")) << log.Texts().front();
  EXPECT_EQ(TestSupport::ReadFile(file), old);
  EXPECT_EQ(FilesStartingWith(dir.Path() / "data", "settings.json."), 0);
}

}  // namespace

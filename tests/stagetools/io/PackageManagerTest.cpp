/*
 * Drives a package manager against a local content server, temporary folders and the stored
 * settings, and checks its registry of packages and its installs. A registry test stores a text,
 * builds or reloads a manager, then compares the list and the text saved from it. An install test
 * hands InstallPackage() the callback of a Progress recorder and runs engine frames through
 * FramesUntil() until the completion call has come. Each callback points back to its recorder, so
 * the recorder must stay alive for as long as calls can arrive.
 */
#include <gtest/gtest.h>

#include "PackageServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "stagetools/io/PackageManager.h"
#include "stagetools/io/ZipUnpackerBehaviour.h"

using namespace StageTools::IO;
using Engine::StoredSettings;
using TestSupport::ReadFile;

namespace {

namespace fs = std::filesystem;

// The calls of one install's progress callback.
struct Progress {
  // The callback keeps a pointer to this object: a Progress that is moved or copied during an
  // install would leave the calls going to the old address.
  InstallProgress Callback() {
    return [this](bool completed, bool success, float progress) {
      EXPECT_FALSE(done) << "nothing after the completion call";
      if (completed) {
        done = true;
        succeeded = success;
        final = progress;
      } else {
        EXPECT_FALSE(success);
        values.push_back(progress);
      }
    };
  }
  bool done = false;
  bool succeeded = false;
  // -1 lies outside the progress range, so a completion that did not come cannot pass for the 0 of
  // a failure.
  float final = -1;
  std::vector<float> values;
};

class PackageManagerTest : public PackageTests::PackageServerTest {
 protected:
  // Construction loads the registry, so whatever a test stored under the key beforehand is in the
  // new manager's list.
  std::unique_ptr<PackageManager> Manager() {
    return std::make_unique<PackageManager>(Repository(), InstallRoot(), BaseUrl(), ".zip");
  }
  // Reads the settings and not the manager's list, which lets a test see where the two differ.
  std::string Stored(const PackageManager& manager) { return StoredSettings::GetString(manager.StoredSettingsKey()); }
};

TEST(PackageManagerKey, HashesTheUtf16CodeUnitsOfThePath) {
  struct Case {
    std::string path;
    std::int32_t hash;
  };
  // The third path has 16 bytes in UTF-8 but 14 UTF-16 units, and the first four bytes of the last
  // path become two units, so hashing bytes would give other numbers.
  const Case cases[] = {
      {"abc", 1099313834},
      {"", 371857150},
      {"/data/balíčky/", 711854090},      // one unit per letter
      {"\xF0\x9F\x93\xA6/", -697104090},  // a surrogate pair, then '/'
  };
  for (const Case& c : cases) EXPECT_EQ(PackageManager::PathHash(c.path), c.hash) << c.path;
}

TEST_F(PackageManagerTest, NormalisesItsPathsAndKeysTheRegistryByTheRepository) {
  PackageManager manager("abc", "root", "http://server/packages", ".zip");
  EXPECT_EQ(manager.PackageLocalRepository(), "abc/");
  EXPECT_EQ(manager.PackageInstallRoot(), "root/");
  EXPECT_EQ(manager.PackageBaseUrl(), "http://server/packages/");
  EXPECT_EQ(manager.StoredSettingsKey(), "packagemanager.426107343") << "the hash of abc/";
  EXPECT_EQ(manager.GetPackageUrl("base"), "http://server/packages/base.zip");
  EXPECT_EQ(manager.GetLocalPackageUrl("base"), "abc/base.zip");
  PackageManager normalised("abc/", "root/", "http://server/packages/", ".zip");
  EXPECT_EQ(normalised.StoredSettingsKey(), manager.StoredSettingsKey());
  EXPECT_EQ(normalised.PackageBaseUrl(), "http://server/packages/");
  // The number is the one listed above for this path with its "/": the separator is added before
  // hashing, and a negative hash keeps its sign in the key.
  EXPECT_EQ(PackageManager("\xF0\x9F\x93\xA6", "r", "u", "").StoredSettingsKey(), "packagemanager.-697104090");
}

TEST_F(PackageManagerTest, LoadsTheRegistrySkippingMalformedParts) {
  // Needed just for its key; the manager under test is built after the value is stored, so that
  // its constructor reads it.
  PackageManager probe(Repository(), InstallRoot(), BaseUrl(), ".zip");
  // Empty fields are dropped before counting, so "::d:tRUE:false:" is a valid record of three.
  // "b:True" has two fields and "c:False:True:x" four, and both go without a log line; "e:yes:no"
  // has three but no booleans and is logged. That leaves a, d and the second a.
  StoredSettings::SetString(probe.StoredSettingsKey(),
                            "a:True:False,,b:True,c:False:True:x,::d:tRUE:false:,e:yes:no,a:False:False");
  Engine::LogCapture log;
  const auto manager = Manager();
  ASSERT_EQ(manager->Packages().size(), 3u);
  EXPECT_EQ(manager->Packages()[0]->PackageName(), "a");
  EXPECT_TRUE(manager->Packages()[0]->Downloaded());
  EXPECT_FALSE(manager->Packages()[0]->Installed());
  EXPECT_EQ(manager->Packages()[1]->PackageName(), "d");
  EXPECT_TRUE(manager->Packages()[1]->Downloaded());
  EXPECT_EQ(manager->GetPackage("a"), manager->Packages()[0]) << "the first record of the name";
  EXPECT_TRUE(manager->HasPackage("d"));
  EXPECT_FALSE(manager->HasPackage("D")) << "names are case-sensitive";
  EXPECT_EQ(manager->GetPackage("b"), nullptr);
  EXPECT_FALSE(manager->IsPackageInstalled("a"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "StageTools [PackageManager.LoadPackagesMetadata]: skipped \"e:yes:no\"");

  // Every load starts from scratch; saving writes the whole value again, in list order.
  manager->GetPackage("d")->SetInstalled(true);
  manager->SavePackagesMetadata();
  // Saving cleans the text: the skipped parts are gone and tRUE has become True, while the
  // duplicate a stays.
  EXPECT_EQ(Stored(*manager), "a:True:False,d:True:True,a:False:False");
  EXPECT_FALSE(fs::exists(world->settings().FilePath())) << "saving does not force the settings to disk";
  manager->LoadPackagesMetadata();
  EXPECT_EQ(manager->Packages().size(), 3u);
  EXPECT_TRUE(manager->IsPackageInstalled("d"));
}

TEST_F(PackageManagerTest, InstallsAfreshWithDownloadThenUnpackHalves) {
  const auto manager = Manager();
  // An installed record is downloaded and unpacked again through the manager.
  StoredSettings::SetString(manager->StoredSettingsKey(), "other:True:True,base:True:True");
  manager->LoadPackagesMetadata();
  Progress progress;
  manager->InstallPackage("base", progress.Callback());
  // Both flags of base are cleared in the settings first, so a run that ends midway does not leave
  // a record claiming an installed package. The other record and the order are untouched.
  EXPECT_EQ(Stored(*manager), "other:True:True,base:False:False") << "saved before the work starts";
  ASSERT_TRUE(FramesUntil([&] { return progress.done; }));

  EXPECT_TRUE(progress.succeeded);
  EXPECT_EQ(progress.final, 1.0f);
  EXPECT_EQ(Stored(*manager), "other:True:True,base:True:True");
  EXPECT_TRUE(manager->IsPackageInstalled("base"));
  EXPECT_EQ(Requests("/packages/base.zip"), 1);
  EXPECT_EQ(ReadFile(InstallRoot() + "/Content/index.html"), "Elektrarna");

  const std::vector<float>& values = progress.values;
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.front(), 0.0f);
  // 0.5 is exact in a float, so it can be searched for by equality; values before the first hit
  // belong to the download.
  const auto unpackStart = std::find(values.begin(), values.end(), 0.5f);
  ASSERT_NE(unpackStart, values.end()) << "the download ends at 0.5 and the unpacking starts there";
  for (auto it = values.begin(); it != values.end(); ++it) {
    EXPECT_LE(*it, it < unpackStart ? 0.5f : 1.0f);
    if (it != values.begin()) {
      EXPECT_LE(*(it - 1), *it) << "progress never goes back";
    }
  }
  // The last file is entry 4 of the archive's 4, so its count gives a full 1.
  EXPECT_EQ(values.back(), 1.0f) << "the last entry is a file: the unpacking progress reaches 1 before the completion";
}

TEST_F(PackageManagerTest, FailuresReportOnceAndLeaveTheSavedFlags) {
  const auto manager = Manager();
  Progress missing;
  manager->InstallPackage("missing", missing.Callback());
  Progress broken;
  manager->InstallPackage("broken", broken.Callback());
  Progress invalid;
  Engine::LogCapture log;
  // A repository of its own gives this manager another registry key, which keeps its record out of
  // the text compared below.
  PackageManager badUrl(dir.File("data/elsewhere"), InstallRoot(), "not a url", ".zip");
  badUrl.InstallPackage("base", invalid.Callback());
  EXPECT_TRUE(invalid.done) << "an invalid URL fails at once";
  EXPECT_FALSE(invalid.succeeded);
  ASSERT_TRUE(FramesUntil([&] { return missing.done && broken.done; }));

  // The three fail at different stages: no such file on the server, a body that is not an archive,
  // and a URL that cannot be requested.
  for (const Progress* p : {&missing, &broken, &invalid}) {
    EXPECT_FALSE(p->succeeded);
    EXPECT_EQ(p->final, 0.0f);
  }
  EXPECT_FALSE(fs::exists(manager->GetLocalPackageUrl("missing")));
  EXPECT_TRUE(manager->GetPackage("broken")->Downloaded()) << "kept in memory for an unpack-only retry";
  EXPECT_EQ(Stored(*manager), "missing:False:False,broken:False:False") << "the registry is not saved on failure";
  manager->InstallPackage("extra", nullptr);  // no callback: nothing reported, the work still runs
  ASSERT_TRUE(FramesUntil([&] { return manager->IsPackageInstalled("extra"); }));
}

TEST_F(PackageManagerTest, ASecondInstallOfAPackageReplacesTheFirst) {
  const auto manager = Manager();
  Progress first;
  Progress second;
  manager->InstallPackage("base", first.Callback());
  manager->InstallPackage("base", second.Callback());
  // No frame has run yet, so the first install's completion came from inside the second
  // InstallPackage() call.
  EXPECT_TRUE(first.done) << "the earlier install is cancelled";
  EXPECT_FALSE(first.succeeded);
  ASSERT_TRUE(FramesUntil([&] { return second.done; }));
  EXPECT_TRUE(second.succeeded);
  // Equal bytes show that the cancelled download left nothing in the file.
  EXPECT_EQ(ReadFile(manager->GetLocalPackageUrl("base")), baseZip);
  EXPECT_EQ(manager->Packages().size(), 1u);
}

TEST_F(PackageManagerTest, DroppingTheManagerStopsItsInstallsSilently) {
  // Declared outside the block so that they outlive the manager: a late call would then be
  // recorded and fail the test.
  Progress downloading;
  Progress unpacking;
  {
    const auto manager = Manager();
    manager->InstallPackage("stall", downloading.Callback());
    ASSERT_TRUE(FramesUntil([&] { return downloading.values.size() >= 2; }));
    // The unpacking's first progress comes in the frame its worker starts: dropped then, the
    // worker cannot have finished, however fast it is.
    manager->InstallPackage("base", unpacking.Callback());
    ASSERT_TRUE(FramesUntil([&] { return !unpacking.values.empty() && unpacking.values.back() >= 0.5f; }));
  }
  // Counted after the manager is gone; the frames that follow give leftover work the chance to add
  // a call.
  const std::size_t calls = downloading.values.size() + unpacking.values.size();
  Frames(5);
  EXPECT_FALSE(downloading.done);
  EXPECT_FALSE(unpacking.done);
  EXPECT_EQ(downloading.values.size() + unpacking.values.size(), calls);
  EXPECT_EQ(world->FindObjectOfType<StageTools::IO::ZipUnpackerBehaviour>(true), nullptr);
}

}  // namespace

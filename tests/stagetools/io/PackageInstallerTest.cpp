/*
 * Runs PackageInstaller through its two phases, downloading an archive into a repository folder
 * and unpacking it into an install folder, against the package server of the base fixture.
 * InstallPackage starts the work and raises the first progress itself; the frames run by the tests
 * carry it on to a single final event. The package's Downloaded and Installed flags decide where
 * an attempt begins: at the download, at the unpacking, or straight at the final event. A Recorder
 * turns the events into text, so each test compares the whole course of an installation.
 */
#include <gtest/gtest.h>

#include "PackageServer.h"
#include "stagetools/io/PackageInstaller.h"
#include "stagetools/io/ZipUnpackerBehaviour.h"

using namespace StageTools::IO;
using TestSupport::ReadFile;

namespace {

namespace fs = std::filesystem;

const char* PhaseName(PackageInstallPhase phase) {
  return phase == PackageInstallPhase::Downloading ? "Downloading" : "Unpacking";
}

// The switch has no default, so a compiler can warn when an enumerator is added; the line after it
// serves values outside the enumeration.
const char* ErrorName(PackageInstallError error) {
  switch (error) {
    case PackageInstallError::Canceled: return "Canceled";
    case PackageInstallError::DownloadError: return "DownloadError";
    case PackageInstallError::UnpackError: return "UnpackError";
  }
  return "?";
}

// The installer's events as text; progress is kept per phase as well.
struct Recorder {
  explicit Recorder(PackageInstaller& installer) {
    installer.PackageInstalled.Add([this, &installer](PackageInstaller* sender) {
      EXPECT_EQ(sender, &installer);
      EXPECT_EQ(installer.PackageUrl(), "") << "the package is forgotten before the event";
      events.push_back("Installed");
    });
    installer.PackageInstallProgress.Add(
        [this, &installer](PackageInstaller* sender, PackageInstallPhase phase, float progress) {
          EXPECT_EQ(sender, &installer);
          EXPECT_GE(progress, 0.0f);
          EXPECT_LE(progress, 1.0f);
          // Only the first progress of a phase becomes an event, as the number of later ones
          // depends on timing. A test that reuses the recorder for an attempt starting in the
          // phase where the last one ended must clear phases too, or that start goes unrecorded.
          if (phases.empty() || phases.back() != phase) {
            phases.push_back(phase);
            // The cast cuts off the fraction, so "Downloading 0" stands for any first progress
            // below 1.
            events.push_back(std::string(PhaseName(phase)) + " " + std::to_string(static_cast<int>(progress)));
            firstLocalUrl.push_back(installer.LocalPackageUrl());
          }
          (phase == PackageInstallPhase::Downloading ? downloading : unpacking).push_back(progress);
        });
    installer.PackageInstallFailed.Add(
        [this, &installer](PackageInstaller* sender, PackageInstallError error, const std::string& message) {
          EXPECT_EQ(sender, &installer);
          EXPECT_EQ(installer.LocalPackageUrl(), "") << "the package is forgotten before the event";
          events.push_back(std::string("Failed ") + ErrorName(error) + " " + message);
        });
  }
  // Looks only at the latest event. After one installation has ended it stays true until another
  // event is recorded or the list is cleared.
  bool Ended() const {
    return !events.empty() && (events.back() == "Installed" || events.back().rfind("Failed", 0) == 0);
  }
  // Phase changes (with the first progress of each phase) and the final event.
  std::vector<std::string> events;
  std::vector<PackageInstallPhase> phases;
  std::vector<std::string> firstLocalUrl;
  std::vector<float> downloading;
  std::vector<float> unpacking;
};

// Equal neighbours are allowed, since progress may be reported again without having moved.
void ExpectRising(const std::vector<float>& progress) {
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]);
}

class PackageInstallerTest : public PackageTests::PackageServerTest {
 protected:
  // The installer is constructed directly in the caller's variable, so the address that the
  // recorder captures is the one the events send.
  PackageInstaller Installer() { return PackageInstaller(Repository(), InstallRoot(), BaseUrl(), ".zip"); }
  std::string Local(const std::string& name) const { return Repository() + "/" + name + ".zip"; }
};

TEST_F(PackageInstallerTest, DownloadsThenUnpacksWithProgressPerPhase) {
  PackageInstaller installer = Installer();
  Recorder recorder(installer);
  auto package = std::make_shared<AssetPackage>("base");
  installer.InstallPackage(package);
  installer.InstallPackage(std::make_shared<AssetPackage>("extra"));  // ignored while busy
  // Both addresses are readable while the installer is busy, and they still name "base", so the
  // ignored call did not replace the package.
  EXPECT_EQ(installer.PackageUrl(), BaseUrl() + "/base.zip");
  EXPECT_EQ(installer.LocalPackageUrl(), Local("base"));
  ASSERT_TRUE(FramesUntil([&] { return recorder.Ended(); }));

  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Downloading 0", "Unpacking 0", "Installed"}));
  // One entry for each phase: the download is written to the same file that is then unpacked.
  EXPECT_EQ(recorder.firstLocalUrl, (std::vector<std::string>{Local("base"), Local("base")}));
  ASSERT_GE(recorder.downloading.size(), 2u) << "a first 0, then the download's own progress";
  EXPECT_EQ(recorder.downloading.front(), 0.0f);
  EXPECT_EQ(recorder.downloading.back(), 1.0f);
  ExpectRising(recorder.downloading);
  EXPECT_EQ(recorder.unpacking.front(), 0.0f);
  EXPECT_EQ(recorder.unpacking.back(), 1.0f) << "the last entry is a file: 4/4";
  ExpectRising(recorder.unpacking);
  EXPECT_TRUE(package->Downloaded());
  EXPECT_TRUE(package->Installed());
  EXPECT_EQ(ReadFile(InstallRoot() + "/Content/index.html"), "Elektrarna");
  EXPECT_EQ(ReadFile(InstallRoot() + "/Content/about.html"), "O nas");
  EXPECT_EQ(ReadFile(Local("base")), baseZip) << "the archive stays in the repository";
  EXPECT_EQ(Requests("/packages/extra.zip"), 0);
  // One more frame lets the finished unpacker be removed from the world before it is looked for.
  Frames(1);
  EXPECT_EQ(world->FindObjectOfType<ZipUnpackerBehaviour>(true), nullptr);

  // Installed already: reported at once, without any request.
  const std::size_t before = recorder.events.size();
  // The event comes before the call returns, so no frames are run here.
  installer.InstallPackage(package);
  EXPECT_EQ(recorder.events.size(), before + 1);
  EXPECT_EQ(recorder.events.back(), "Installed");
  EXPECT_EQ(Requests("/packages/base.zip"), 1);
}

TEST_F(PackageInstallerTest, HandlerMayInstallTheNextPackage) {
  PackageInstaller installer = Installer();
  Recorder recorder(installer);
  auto extra = std::make_shared<AssetPackage>("extra");
  int installs = 0;
  installer.PackageInstalled.Add([&](PackageInstaller*) {
    // Only the first event starts the next package. Without the count, the event for "extra" would
    // install it again, and an installed package reports at once, so the handler would call itself
    // without end.
    if (++installs == 1) installer.InstallPackage(extra);
  });
  installer.InstallPackage(std::make_shared<AssetPackage>("base"));
  // Waits for the flag of the second package, because Ended() is already true after the first.
  ASSERT_TRUE(FramesUntil([&] { return extra->Installed(); }));
  // The second start is accepted from within the event, so the installer must already be idle when
  // it raises it.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Downloading 0", "Unpacking 0", "Installed", "Downloading 0",
                                                       "Unpacking 0", "Installed"}));
  EXPECT_EQ(ReadFile(InstallRoot() + "/extra/readme.txt"), "navic");
}

TEST_F(PackageInstallerTest, DownloadWithoutLengthReportsZeroUntilItEnds) {
  PackageInstaller installer = Installer();
  Recorder recorder(installer);
  installer.InstallPackage(std::make_shared<AssetPackage>("chunked"));
  ASSERT_TRUE(FramesUntil([&] { return recorder.Ended(); }));
  EXPECT_EQ(recorder.events.back(), "Installed");
  ASSERT_GE(recorder.downloading.size(), 2u);
  // A fraction needs a total. Without one each report stays at 0, the last included, and only the
  // change of phase shows that the download is over.
  for (float progress : recorder.downloading) EXPECT_EQ(progress, 0.0f);
}

TEST_F(PackageInstallerTest, DownloadFailuresDeleteThePartialArchive) {
  struct Case {
    std::string name;
    std::string event;
  };
  const Case cases[] = {
      {"missing", "Failed DownloadError FileDownloadError.HttpStatus HTTP status code: 404"},
      {"drop", "Failed DownloadError FileDownloadError.ServerError request.State: Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackageInstaller installer = Installer();
    Recorder recorder(installer);
    auto package = std::make_shared<AssetPackage>(c.name);
    installer.InstallPackage(package);
    ASSERT_TRUE(FramesUntil([&] { return recorder.Ended(); }));
    // The list has no "Unpacking 0", so a failed download never reaches the second phase.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Downloading 0", c.event}));
    EXPECT_FALSE(fs::exists(Local(c.name)));
    EXPECT_FALSE(package->Downloaded());
    EXPECT_FALSE(package->Installed());
  }
}

TEST_F(PackageInstallerTest, UnpackFailureKeepsTheArchiveForTheNextAttempt) {
  PackageInstaller installer = Installer();
  Recorder recorder(installer);
  auto package = std::make_shared<AssetPackage>("broken");
  installer.InstallPackage(package);
  ASSERT_TRUE(FramesUntil([&] { return recorder.Ended(); }));
  // The message is built from the unpacker's error name, the archive's path and its reason.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Downloading 0", "Unpacking 0",
                                                       "Failed UnpackError ArchiveUnpackError.IOException " +
                                                           Local("broken") + ": Not a zip archive"}));
  // The downloaded flag survives the failure, and it is what lets the next attempt go straight to
  // unpacking.
  EXPECT_TRUE(package->Downloaded());
  EXPECT_FALSE(package->Installed());
  Frames(1);
  EXPECT_EQ(world->FindObjectOfType<ZipUnpackerBehaviour>(true), nullptr) << "the failed pump is disposed of";

  // The archive on disk is unpacked again, without another download.
  TestSupport::WriteFile(Local("broken"), baseZip);
  recorder.events.clear();
  // The last recorded phase is Unpacking and the new attempt starts there, so without this its
  // "Unpacking 0" would be missing.
  recorder.phases.clear();
  installer.InstallPackage(package);
  ASSERT_TRUE(FramesUntil([&] { return recorder.Ended(); }));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Unpacking 0", "Installed"}));
  EXPECT_EQ(Requests("/packages/broken.zip"), 1);
  EXPECT_TRUE(package->Installed());
  EXPECT_EQ(ReadFile(InstallRoot() + "/Content/index.html"), "Elektrarna");
}

TEST_F(PackageInstallerTest, CancelInEitherPhaseKeepsTheFlags) {
  PackageInstaller installer = Installer();
  Recorder recorder(installer);
  // With nothing running, Cancel() raises no event at all.
  installer.Cancel();  // idle
  EXPECT_TRUE(recorder.events.empty());

  // While downloading: the partial archive is deleted.
  auto stalled = std::make_shared<AssetPackage>("stall");
  installer.InstallPackage(stalled);
  // The first progress is the 0 raised by InstallPackage. A second one comes from the transfer
  // itself, so by then the partial archive exists.
  ASSERT_TRUE(FramesUntil([&] { return recorder.downloading.size() >= 2; }));
  ASSERT_TRUE(fs::exists(Local("stall")));
  installer.Cancel();
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Downloading 0", "Failed Canceled Canceled by User"}));
  EXPECT_FALSE(fs::exists(Local("stall")));
  EXPECT_FALSE(stalled->Downloaded());

  // While unpacking: the archive stays, and so does the downloaded flag.
  TestSupport::WriteFile(Local("local"), baseZip);
  auto downloaded = std::make_shared<AssetPackage>("local");
  // With the flag set by hand and the archive in place, the installer skips the download, as the
  // request count at the end confirms.
  downloaded->SetDownloaded(true);
  recorder.events.clear();
  recorder.phases.clear();
  installer.InstallPackage(downloaded);
  // Cancels before a single frame has run, so the unpacker exists but has had no chance to finish.
  installer.Cancel();
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Unpacking 0", "Failed Canceled Canceled by User"}));
  EXPECT_TRUE(downloaded->Downloaded());
  EXPECT_FALSE(downloaded->Installed());
  EXPECT_TRUE(fs::exists(Local("local")));
  // Further frames must neither continue the unpacking nor raise another event, and they let the
  // cancelled unpacker disappear.
  Frames(3);
  EXPECT_EQ(recorder.events.size(), 2u);
  EXPECT_EQ(world->FindObjectOfType<ZipUnpackerBehaviour>(true), nullptr);
  EXPECT_EQ(Requests("/packages/local.zip"), 0);
}

TEST_F(PackageInstallerTest, CancelFromTheFirstProgressStartsNothing) {
  PackageInstaller installer = Installer();
  Recorder recorder(installer);
  // Cancels while InstallPackage is still raising its first progress. The installer has to notice,
  // once the handlers return, that the package is gone and not start the download.
  installer.PackageInstallProgress.Add([&](PackageInstaller*, PackageInstallPhase, float) { installer.Cancel(); });
  installer.InstallPackage(std::make_shared<AssetPackage>("base"));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"Downloading 0", "Failed Canceled Canceled by User"}));
  // Gives a request that was started by mistake time to reach the server before the count is
  // checked.
  Frames(5);
  EXPECT_EQ(Requests("/packages/base.zip"), 0);
  EXPECT_FALSE(fs::exists(Local("base")));
}

}  // namespace

#pragma once
// The screen that downloads the Android expansion file from the content server when it is
// missing (progress in its only text), moves it into place and asks for a restart; the next
// start unpacks it. It offers no button: after a failure a restart opens it again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stagetools/io/FileDownloader.h"
#include "stagetools/screens/Screen.h"

namespace Engine {
class Text;
}

namespace Game {

class InstallScreen : public StageTools::Screens::Screen {
 public:
  // The setting of "Config/Config" with the address of the expansion files on the content
  // server (ending with "obb/").
  static inline const std::string ObbServerPrefixKey = "ObbServerPrefix";
  static inline const std::string FailureText =
      "Při stahování dat došlo k chybě\n\nRestartujte aplikaci, případně zkuste aplikaci opětovně instalovat z "
      "Google Play.\n\n";
  static std::string ObbServerPrefix();

  InstallScreen();
  ~InstallScreen() override;
  void Init(StageTools::Screens::ScreenManager* manager, StageTools::Screens::OpenScreenParamsPtr params, float width,
            float height) override;
  void Activate() override;
  void Deactivate() override;

  void DarkenBackground();
  void DeleteTempArchive();
  void MoveFinalFileAndFinish();
  void ReleaseFileDownloader();

  const std::string& ObbFilepath() const { return obbFilepath; }
  const std::string& ObbDownloadFilepath() const { return obbDownloadFilepath; }
  const std::string& ObbUrl() const { return obbUrl; }
  static void DeclareFields(Engine::FieldList& fields);

  Engine::Ref<Engine::Text> infoText;  // scene data

 private:
  void ProgressHandler(std::int64_t bytesDownloaded, std::int64_t bytesTotal);
  void FileDownloadedHander();
  void FailureHandler(StageTools::IO::FileDownloadError error, const std::string& message);
  void SetInfoText(const std::string& text);

  std::unique_ptr<StageTools::IO::FileDownloader> fileDownloader;
  // Downloaders let go while they may still run: they go on without listeners while the
  // screen exists.
  std::vector<std::unique_ptr<StageTools::IO::FileDownloader>> releasedDownloaders;
  std::string obbFilepath;
  std::string obbDownloadFilepath;
  std::string obbFilename;
  std::string obbUrl;
  int sleepTimeout = 0;
};

}  // namespace Game

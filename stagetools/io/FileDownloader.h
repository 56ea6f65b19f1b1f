#pragma once
// Streams the body of one GET request into a local file. Every end of a download (success,
// failure, cancellation) closes the file and forgets the request before its event is raised;
// every failure also deletes the file. Main thread only.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/services/HttpClient.h"

namespace StageTools::IO {

enum class FileDownloadError : std::int32_t {
  Canceled = 0,
  ServerError = 1,
  Timeout = 2,
  HttpStatus = 3,
  IOException = 4,
  NullResponse = 5,
  InvalidUrl = 6,
};

// "Canceled", "ServerError", ...
const char* FileDownloadErrorName(FileDownloadError error);

class FileDownloader;

using FileDownloadedDelegate = std::function<void(FileDownloader* sender)>;
using FileDownloadProgressDelegate =
    std::function<void(FileDownloader* sender, std::int64_t bytesDownloaded, std::int64_t bytesTotal)>;
using FileDownloadFailedDelegate =
    std::function<void(FileDownloader* sender, FileDownloadError error, const std::string& message)>;

class FileDownloader {
 public:
  static constexpr std::size_t kFragmentSize = 1024 * 1024;

  FileDownloader(std::string fileUrl, std::string localUrl);
  // Stops a running download without any event; a partly written file stays.
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  Engine::Event<FileDownloader*> FileDownloaded;
  // bytesTotal is the announced length, -1 when the server announced none.
  Engine::Event<FileDownloader*, std::int64_t, std::int64_t> FileDownloadProgress;
  Engine::Event<FileDownloader*, FileDownloadError, const std::string&> FileDownloadFailed;

  void Download();  // ignored while a download runs
  void Cancel();    // always deletes the file and raises FileDownloadFailed(Canceled)
  void Release();

  void RequestCallbackHandler(Engine::HTTPRequest& request, Engine::HTTPResponse* response);
  void DownloadProgressHandler(Engine::HTTPRequest& request, std::int64_t downloaded, std::int64_t length);

  void OnFileDownloaded();
  void OnFileDownloadProgress(std::int64_t bytesDownloaded, std::int64_t bytesTotal);
  void OnFileDownloadFailed(FileDownloadError error, const std::string& message);

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // Release() with a failure as the event.
  void Fail(FileDownloadError error, const std::string& message);

  std::string fileUrl;
  std::string localUrl;
  std::unique_ptr<Engine::HTTPRequest> request;
  std::unique_ptr<std::FILE, FileCloser> filestream;
};

}  // namespace StageTools::IO

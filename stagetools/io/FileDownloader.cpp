/*
 * Fetches one URL into a local file with a streamed GET. Download opens the file and sends the
 * request, whose callback then appends the fragments received so far until streaming has finished.
 * Once a request exists, success and failure both pass through Release, which closes the file and
 * detaches the request, before the event is raised. A failure also removes the local file on its
 * way to the event.
 */
#include "stagetools/io/FileDownloader.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/services/Uri.h"

namespace StageTools::IO {
namespace {

// Reads errno at the moment of the call, so it must run before another library call can change it.
std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

bool Running(Engine::HTTPRequestStates state) {
  return state == Engine::HTTPRequestStates::Queued || state == Engine::HTTPRequestStates::Processing;
}

}  // namespace

const char* FileDownloadErrorName(FileDownloadError error) {
  switch (error) {
    case FileDownloadError::Canceled: return "Canceled";
    case FileDownloadError::ServerError: return "ServerError";
    case FileDownloadError::Timeout: return "Timeout";
    case FileDownloadError::HttpStatus: return "HttpStatus";
    case FileDownloadError::IOException: return "IOException";
    case FileDownloadError::NullResponse: return "NullResponse";
    case FileDownloadError::InvalidUrl: return "InvalidUrl";
  }
  return "Unknown";
}

FileDownloader::FileDownloader(std::string fileUrl, std::string localUrl)
    : fileUrl(std::move(fileUrl)), localUrl(std::move(localUrl)) {}

FileDownloader::~FileDownloader() { Release(); }

void FileDownloader::Download() {
  // A non-null request marks a running download; Release clears it, which makes a new Download
  // possible.
  if (request) return;
  Engine::Uri uri;
  std::string error;
  if (!Engine::Uri::TryParse(fileUrl, uri, error)) {
    const std::string message = "StageTools [FileDownloader.Download]: uri = new Uri(\"" + fileUrl + "\"): " + error;
    Engine::Log::Error(message);
    // Neither request nor file exists yet, so there is nothing to release and Fail is not needed.
    OnFileDownloadFailed(FileDownloadError::InvalidUrl, message);
    return;
  }
  request = std::make_unique<Engine::HTTPRequest>(uri, Engine::HTTPMethods::Get);
  request->EnableStreaming(kFragmentSize);
  request->SetCallback(
      [this](Engine::HTTPRequest& r, Engine::HTTPResponse* response) { RequestCallbackHandler(r, response); });
  request->SetOnProgress([this](Engine::HTTPRequest& r, std::int64_t downloaded, std::int64_t length) {
    DownloadProgressHandler(r, downloaded, length);
  });

  const std::filesystem::path directory = std::filesystem::path(localUrl).parent_path();
  std::error_code code;
  // create_directories also returns false when the directory already exists, so code decides
  // whether it failed. A bare file name has an empty parent path and needs no directory.
  if (!directory.empty() && !std::filesystem::create_directories(directory, code) && code) {
    return Fail(FileDownloadError::IOException,
                "Cannot create directory " + directory.string() + ": " + code.message());
  }
  filestream.reset(std::fopen(localUrl.c_str(), "wb"));
  if (!filestream) return Fail(FileDownloadError::IOException, "Cannot create file " + localUrl + ": " + ErrnoText());
  // Fragments are large: written straight through, so a failed write shows at once.
  std::setvbuf(filestream.get(), nullptr, _IONBF, 0);
  // Sent last, with the file open and the handlers set, because the callback writes to filestream
  // without checking it.
  request->Send();
}

void FileDownloader::Cancel() {
  Release();
  OnFileDownloadFailed(FileDownloadError::Canceled, "Canceled by User");
}

// Can be called repeatedly and while idle. It raises no event and leaves the file on disk;
// deleting is up to OnFileDownloadFailed.
void FileDownloader::Release() {
  filestream.reset();
  if (!request) return;
  // The handlers are cleared before Abort, so aborting cannot call back into this object and
  // report a second end.
  request->SetCallback({});
  request->SetOnProgress({});
  if (Running(request->State())) request->Abort();
  request.reset();
}

// May run several times for one request: each run writes the fragments at hand, and the one that
// finds streaming finished completes the download.
void FileDownloader::RequestCallbackHandler(Engine::HTTPRequest& r, Engine::HTTPResponse* response) {
  const Engine::HTTPRequestStates state = r.State();
  const std::string stateText = std::string("request.State: ") + Engine::HTTPRequestStateName(state);
  switch (state) {
    case Engine::HTTPRequestStates::ConnectionTimedOut:
    case Engine::HTTPRequestStates::TimedOut: return Fail(FileDownloadError::Timeout, stateText);
    case Engine::HTTPRequestStates::Error: return Fail(FileDownloadError::ServerError, stateText);
    case Engine::HTTPRequestStates::Aborted: return;
    default: break;
  }
  if (!response) return Fail(FileDownloadError::NullResponse, "HTTP Response is null");
  // Checked before writing, so the body of an error page such as a 404 does not reach the file.
  if (response->StatusCode() != 200) {
    return Fail(FileDownloadError::HttpStatus, "HTTP status code: " + std::to_string(response->StatusCode()));
  }
  for (const auto& fragment : response->GetStreamedFragments()) {
    if (fragment.empty()) continue;
    if (std::fwrite(fragment.data(), 1, fragment.size(), filestream.get()) != fragment.size()) {
      // The message is built before Fail runs, so errno still belongs to the failed write and not
      // to the close in Release.
      return Fail(FileDownloadError::IOException, "Cannot write file " + localUrl + ": " + ErrnoText());
    }
  }
  // More fragments are to come; file and request stay open for the next callback.
  if (!response->IsStreamingFinished()) return;
  // A file that cannot be closed is not complete: reported as a failure, not as success.
  if (std::fclose(filestream.release()) != 0) {
    return Fail(FileDownloadError::IOException, "Cannot write file " + localUrl + ": " + ErrnoText());
  }
  Release();
  OnFileDownloaded();
}

void FileDownloader::DownloadProgressHandler(Engine::HTTPRequest&, std::int64_t downloaded, std::int64_t length) {
  OnFileDownloadProgress(downloaded, length);
}

void FileDownloader::OnFileDownloaded() { FileDownloaded.Invoke(this); }

void FileDownloader::OnFileDownloadProgress(std::int64_t bytesDownloaded, std::int64_t bytesTotal) {
  FileDownloadProgress.Invoke(this, bytesDownloaded, bytesTotal);
}

void FileDownloader::OnFileDownloadFailed(FileDownloadError error, const std::string& message) {
  namespace fs = std::filesystem;
  // symlink_status does not follow links, so a link at localUrl is itself removed, not its target.
  // Removing a missing file is no error and leaves code clear, so the warning below is not logged
  // for it.
  std::error_code code;
  // Only a file is removed: a folder named by a wrong localUrl stays.
  if (fs::symlink_status(localUrl, code).type() != fs::file_type::directory) fs::remove(localUrl, code);
  if (code) {
    Engine::Log::Warning("StageTools [FileDownloader.OnFileDownloadFailed]: " + localUrl + ": " + code.message());
  }
  FileDownloadFailed.Invoke(this, error, message);
}

// Closes the file before OnFileDownloadFailed deletes it.
void FileDownloader::Fail(FileDownloadError error, const std::string& message) {
  Release();
  OnFileDownloadFailed(error, message);
}

}  // namespace StageTools::IO

#pragma once
// Pictures loaded by address. A request completes in a later frame, on the main thread,
// with a decoded picture or failed with an error text; Abort ends it at once as failed with
// "Canceled" and nothing arrives afterwards.
//
// The loader of a world is the one installed with Install, else the LocalPictureLoader: file://
// addresses and plain paths (absolute, or relative to the read-only data folder, which they
// may not leave). An HTTP loader plugs in through Install (see the notes on LocalPictureLoader).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/ui/Picture.h"

namespace Engine {

class World;

class PictureRequest : public AsyncOperation {
 public:
  explicit PictureRequest(std::string address) : url(std::move(address)) {}

  const std::string& Url() const { return url; }
  // The picture once the request succeeded; none before, on failure and after Abort.
  const std::shared_ptr<Picture>& Result() const { return picture; }
  const std::string& Error() const { return error; }
  void Abort();
  bool Aborted() const { return aborted; }

  // Called by loaders; ignored once the request is done.
  void Succeed(std::shared_ptr<Picture> result);
  void Fail(std::string reason);

 private:
  std::string url;
  std::shared_ptr<Picture> picture;
  std::string error;
  bool aborted = false;
};

using PictureRequestPtr = std::shared_ptr<PictureRequest>;

class WebPictureLoader {
 public:
  virtual ~WebPictureLoader() = default;
  virtual PictureRequestPtr Load(const std::string& url) = 0;

  // The loader of the current world.
  static WebPictureLoader& Current();
  // Replaces the current world's loader (none: back to the local one).
  static void Install(std::unique_ptr<WebPictureLoader> loader);
};

// Reads and decodes local pictures in the Services phase of the frame after the request.
// A loader for http(s) addresses would issue a GET through the HTTP client (polled in the
// Services phase, so callbacks arrive on the main thread), treat a status other than 2xx,
// a timeout or an unreadable body as a failure, cap the body size, cancel the transfer on
// Abort, and decode the body with Picture::Decode before completing the request.
class LocalPictureLoader : public WebPictureLoader {
 public:
  PictureRequestPtr Load(const std::string& url) override;
  // Completes the requests made before the current frame.
  void CompletePending(long long frame);
  // The local file an address names; empty (and the reason) when it names none.
  static std::string ResolvePath(const std::string& url, const std::string& dataFolder, std::string& error);

 private:
  struct Pending {
    PictureRequestPtr request;
    long long frame;
  };
  std::vector<Pending> pending;
};

}  // namespace Engine

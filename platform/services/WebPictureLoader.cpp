/*
 * Gives each world its picture loader and carries requests from Load() to their end. The local
 * loader queues a request with its frame number; the Services step later resolves the address to a
 * file, decodes it and completes the request. A request ends once: Succeed(), Fail() and Abort()
 * do nothing after that.
 */
#include "platform/services/WebPictureLoader.h"

#include <filesystem>

#include "platform/engine/Platform.h"
#include "platform/engine/World.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

// The loaders of one world; the local loader's step runs in the Services phase.
struct WebPictures {
  explicit WebPictures(World& world) {
    // The local loader is stepped even while another one is installed, so requests it accepted
    // earlier still complete. The lambda keeps this, so the object must stay where it is while the
    // system can run.
    world.AddSystem(FramePhase::Services, [this, &world] { local.CompletePending(world.clock().frameCount); });
  }
  std::unique_ptr<WebPictureLoader> installed;
  LocalPictureLoader local;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool PercentDecode(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Both digits must lie inside the text, so "%4" at the end is refused. "%2F" gives 2 * 16 + 15
    // = 47, the slash.
    if (i + 2 >= text.size() || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0) return false;
    out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
    i += 2;
  }
  return true;
}

}  // namespace

void PictureRequest::Abort() {
  if (IsDone()) return;
  // Set before Fail() completes the request, so that whoever looks at it on completion already
  // sees it as aborted.
  aborted = true;
  Fail("Canceled");
}

void PictureRequest::Succeed(std::shared_ptr<Picture> result) {
  if (IsDone()) return;
  picture = std::move(result);
  Complete(true);
}

void PictureRequest::Fail(std::string reason) {
  if (IsDone()) return;
  picture = nullptr;
  error = std::move(reason);
  Complete(false);
}

WebPictureLoader& WebPictureLoader::Current() {
  WebPictures& pictures = World::Current().Subsystem<WebPictures>();
  if (pictures.installed) return *pictures.installed;
  return pictures.local;
}

void WebPictureLoader::Install(std::unique_ptr<WebPictureLoader> loader) {
  World::Current().Subsystem<WebPictures>().installed = std::move(loader);
}

PictureRequestPtr LocalPictureLoader::Load(const std::string& url) {
  auto request = std::make_shared<PictureRequest>(url);
  pending.push_back({request, World::Current().clock().frameCount});
  return request;
}

std::string LocalPictureLoader::ResolvePath(const std::string& url, const std::string& dataFolder,
                                            std::string& error) {
  std::string path = url;
  if (url.rfind("file://", 0) == 0) {
    // The prefix is seven characters long, so position 7 must hold the slash of an absolute path;
    // a host name there is refused.
    if (url.compare(7, 1, "/") != 0) {
      error = "only file:/// addresses of this machine are supported";
      return {};
    }
    if (!PercentDecode(url.substr(7), path)) {
      error = "bad percent-encoding";
      return {};
    }
  } else if (url.find("://") != std::string::npos) {
    error = "no loader for this kind of address is installed";
    return {};
  }
  if (path.empty()) {
    error = "empty address";
    return {};
  }
  const fs::path given(path);
  if (given.is_absolute()) return given.lexically_normal().string();
  // Normalising first makes the check on the leading part enough: "a/../b" becomes "b" and passes,
  // while "a/../../b" becomes "../b" and is refused.
  const fs::path relative = given.lexically_normal();
  if (relative.empty() || *relative.begin() == "..") {
    error = "the path leaves the data folder";
    return {};
  }
  return (fs::path(dataFolder) / relative).string();
}

void LocalPictureLoader::CompletePending(long long frame) {
  // Due requests leave the queue before any is completed, so a Load() made during completion
  // cannot disturb the loop. A request of frame 10 is due from frame 11 on.
  std::vector<Pending> due;
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pending& p : due) {
    if (p.request->IsDone()) continue;  // aborted
    std::string error;
    const std::string file = ResolvePath(p.request->Url(), Application::StreamingAssetsPath(), error);
    // An empty path means ResolvePath() has already filled in the reason, which the failure text
    // below then carries.
    std::shared_ptr<Picture> picture = file.empty() ? nullptr : Picture::LoadFile(file, &error);
    if (picture) p.request->Succeed(std::move(picture));
    else p.request->Fail(p.request->Url() + ": " + error);
  }
}

}  // namespace Engine

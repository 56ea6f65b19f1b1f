#pragma once
// The thread that draws the pages of a desktop page view. The page renderer lives on it; the
// view asks for a page and collects the result from its frame loop. A newer request replaces
// one not yet started, and only the newest request's result is kept.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/services/PageRenderer.h"

namespace Game {

class PageWorker {
 public:
  PageWorker();
  ~PageWorker();
  PageWorker(const PageWorker&) = delete;
  PageWorker& operator=(const PageWorker&) = delete;

  void Request(Engine::PageRequest request);
  // The result of the newest request, once; none while it is being drawn.
  std::optional<Engine::RenderedPage> TakeResult();

 private:
  void Run();

  std::mutex lock;
  std::condition_variable wake;
  std::optional<Engine::PageRequest> pending;
  std::optional<Engine::RenderedPage> result;
  int requested = 0;  // number of the newest request
  int drawing = 0;    // number of the request being drawn (0: none)
  bool stopping = false;
  std::thread thread;
};

}  // namespace Game

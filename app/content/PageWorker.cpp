/*
 * Hands page requests to one thread and results back through single slots guarded by one mutex.
 * Request overwrites the pending slot and wakes the thread, which draws with the mutex released,
 * so callers never wait for a drawing. The destructor drops a pending request but waits for a
 * drawing in progress.
 */
#include "app/content/PageWorker.h"

namespace Game {

PageWorker::PageWorker() : thread([this] { Run(); }) {}

PageWorker::~PageWorker() {
  {
    std::lock_guard<std::mutex> guard(lock);
    stopping = true;
  }
  wake.notify_one();
  thread.join();
}

void PageWorker::Request(Engine::PageRequest request) {
  {
    std::lock_guard<std::mutex> guard(lock);
    pending = std::move(request);
    result.reset();
    ++requested;
  }
  wake.notify_one();
}

std::optional<Engine::RenderedPage> PageWorker::TakeResult() {
  std::lock_guard<std::mutex> guard(lock);
  std::optional<Engine::RenderedPage> taken = std::move(result);
  // A moved-from optional still holds a value, so without this reset the next call would return an
  // emptied page.
  result.reset();
  return taken;
}

void PageWorker::Run() {
  std::unique_ptr<Engine::PageRenderer> renderer = Engine::PageRenderer::Create();
  std::unique_lock<std::mutex> guard(lock);
  while (true) {
    wake.wait(guard, [this] { return stopping || pending.has_value(); });
    if (stopping) return;
    Engine::PageRequest request = std::move(*pending);
    pending.reset();
    drawing = requested;
    guard.unlock();
    Engine::RenderedPage page;
    if (renderer) page = renderer->Render(request);
    else page.error = "pages are not drawn in this build";
    guard.lock();
    // If request 2 arrives while 1 is being drawn, 1 != 2 drops this page and the loop goes on to
    // draw 2.
    if (drawing == requested) result = std::move(page);
    drawing = 0;
  }
}

}  // namespace Game

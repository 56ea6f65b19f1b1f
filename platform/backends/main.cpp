#include "platform/engine/Log.h"

int main() {
  Engine::Log::Info("proud");
  return 0;
}

#pragma once
// The message box of the main screen: a message in lower case, one button (its text
// "ZAVŘÍT" unless another is given) and an optional callback run when it closes.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class Text;
}

namespace Game {

class Popup : public Engine::Component {
 public:
  static inline const std::string DefaultButtonText = "ZAVŘÍT";

  Popup();
  void Open(const std::string& message, const std::string& button, std::function<void()> closeCallbackHandler);
  // The button's handler (message "CloseHandler"): hides the popup and runs the callback once.
  void CloseHandler();

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Text> messageText;
  Engine::Ref<Engine::Text> buttonText;

 private:
  std::function<void()> closeCallbackHandler;
};

}  // namespace Game

#pragma once
// A screen of the power-grid game that handles the back action: Back() is false when it
// handled it, true when the host may go back.
namespace Game::Zivur {

class IBackable {
 public:
  virtual ~IBackable() = default;
  virtual bool Back() = 0;
};

}  // namespace Game::Zivur

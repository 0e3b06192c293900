// Lets the input settings follow the user from the board that the dialog opened with to another.
#pragma once

namespace kx9::driver {

class SettingsExchange {
 public:
  explicit SettingsExchange(int boardAtOpen = 0)
      : boardAtOpen_(boardAtOpen), partner_(boardAtOpen) {}

  // The two boards change settings, and any other has its own again. An administrator can bind the
  // settings to their boards instead.
  void FollowTo(int board);

  void Undo();

 private:
  int boardAtOpen_;
  int partner_;
};

}  // namespace kx9::driver

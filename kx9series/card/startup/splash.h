// The start-up window: a logo, a progress bar and a status line while a DSP program loads.
#pragma once

#include <memory>
#include <string>

namespace kx9::ui {
class Form;
}

namespace kx9::driver {

// The window shows from SplashPrepare until the object ends, unless the user has switched it off.
// It takes no input, so no key disturbs a load.
class TSplashScreen {
 public:
  // A user's own logo, or the file that switches the window off, lies in the host's folder.
  explicit TSplashScreen(const std::string& hostFolder);
  ~TSplashScreen();

  void SplashPrepare();
  void SplashSetStatus(const std::string& text);

  // In percent; a position outside 0 to 100 counts as the nearer end.
  int SplashGetProgress() const;
  void SplashSetProgress(int position);

 private:
  std::unique_ptr<ui::Form> form_;
  bool logoShown_;
};

}  // namespace kx9::driver

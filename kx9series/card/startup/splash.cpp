#include "kx9series/card/startup/splash.h"

#include <algorithm>
#include <utility>

#include "common/win32/file.h"
#include "common/win32/registry.h"
#include "ui/form/form.h"
#include "ui/logo.h"

namespace kx9::driver {
namespace {

ui::FormDescription Description() {
  using namespace ui;
  return {
      .caption = "Quorvane wird geladen",
      .content = Picture("Image", 295, 220),
      .footer = Panel("InfoPanel", {ProgressBar("ProgressBar").Pixels(0, 8),
                                    StatusBar("StatusBar", {""}).Pixels(0, 25)})
                    .Spacing(0, 0),
      .margins = {},
      .frame = Frame::kNone,
  };
}

// A file that is no picture leaves the one that is there.
void LoadLogo(ui::Control& image, const std::string& path) {
  if (auto logo = ui::Canvas::FromFile(path)) image.SetCanvas(std::move(*logo));
}

LONG LogoExtent(std::optional<int32_t> setting, LONG usual, int screenMetric) {
  return setting > 0 ? std::min(*setting, GetSystemMetrics(screenMetric)) : usual;
}

void ApplyRegistryLogo(ui::Control& image) {
  const RegistryKey settings;
  const std::optional<std::string> path = settings.Text("UserLogo");
  if (!path) return;
  LoadLogo(image, *path);
  image.SetSize({LogoExtent(settings.Integer("LogoWidth"), image.Size().cx, SM_CXSCREEN),
                 LogoExtent(settings.Integer("LogoHeight"), image.Size().cy, SM_CYSCREEN)});
}

}  // namespace

TSplashScreen::TSplashScreen(const std::string& hostFolder)
    : form_(std::make_unique<ui::Form>(Description())),
      logoShown_(!FileExists(hostFolder + "userlogo.off")) {
  ui::Control& image = (*form_)["Image"];
  ui::DrawLogo(image.GetCanvas());
  if (const std::string userLogo = hostFolder + "userlogo.bmp"; FileExists(userLogo)) {
    LoadLogo(image, userLogo);
  } else {
    ApplyRegistryLogo(image);
  }
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::SplashPrepare() {
  SplashSetStatus("Loading DSP Runtime System ...");
  SplashSetProgress(0);
  if (logoShown_) form_->Show();
}

void TSplashScreen::SplashSetStatus(const std::string& text) {
  (*form_)["StatusBar"].SetItem(0, text);
  form_->Repaint();
}

int TSplashScreen::SplashGetProgress() const { return (*form_)["ProgressBar"].Position(); }

void TSplashScreen::SplashSetProgress(int position) {
  if (position == SplashGetProgress()) return;
  (*form_)["ProgressBar"].SetPosition(position);
  form_->Repaint();
}

}  // namespace kx9::driver

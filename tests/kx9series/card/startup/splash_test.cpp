// The start-up window.
#include "kx9series/card/startup/splash.h"

#include <gmock/gmock.h>

#include "sim/user/window.h"
#include "sim/windows/system.h"

namespace kx9::driver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr COLORREF kGreen = RGB(0, 255, 0);

// A bitmap file of one green pixel.
std::string GreenLogo() {
  struct [[gnu::packed]] {
    BITMAPFILEHEADER file = {.bfType = 0x4D42, .bfSize = 58, .bfOffBits = 54};
    BITMAPINFOHEADER format = {40, 1, 1, 1, 24};
    uint32_t pixel = 0x00FF00;
  } logo;
  return {reinterpret_cast<const char*>(&logo), sizeof logo};
}

TEST(Splash, ShowsStatusAndProgressUntilItEndsWhateverKeyIsPressed) {
  const sim::System system;
  {
    TSplashScreen splash(system.hostFolder.Path());
    splash.SplashPrepare();
    sim::Window window(sim::ShownWindows().at(0));
    EXPECT_THAT(window.Items("StatusBar"), ElementsAre("Loading DSP Runtime System ..."));

    splash.SplashSetStatus("Karte 0 wird geladen");
    splash.SplashSetProgress(40);
    window.Press(VK_ESCAPE);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_THAT(window.Items("StatusBar"), ElementsAre("Karte 0 wird geladen"));
    EXPECT_EQ(window.Position("ProgressBar"), 40);
    EXPECT_THAT(window.LayoutFaults(), IsEmpty());
  }
  EXPECT_THAT(sim::ShownWindows(), IsEmpty());
}

TEST(Splash, TakesTheUsersLogoFromTheHostFolderOrElseTheRegistry) {
  const struct {
    const char* what;
    std::optional<std::string> folderLogo;
    bool registryLogo;
    int logoHeight;
    bool green;
    SIZE size;
  } cases[] = {
      {"sizes without a logo", {}, false, 100, false, {295, 253}},
      {"registry", {}, true, 100, true, {400, 133}},
      {"height not above 0", {}, true, -1, true, {400, 253}},
      {"host folder first", GreenLogo(), true, 100, true, {295, 253}},
      {"no picture", "text", true, 100, false, {295, 253}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    sim::System system;
    if (row.folderLogo) system.hostFolder.Write("userlogo.bmp", *row.folderLogo);
    if (row.registryLogo) {
      system.registry.SetText("UserLogo", system.hostFolder.Write("firm.bmp", GreenLogo()));
    }
    system.registry.SetInteger("LogoWidth", 400);
    system.registry.SetInteger("LogoHeight", row.logoHeight);

    TSplashScreen splash(system.hostFolder.Path());
    splash.SplashPrepare();
    const sim::Window window(sim::ShownWindows().at(0));
    EXPECT_EQ(window.ShowsColour("Image", kGreen), row.green);
    EXPECT_EQ(window.ClientSize().cx, row.size.cx);
    EXPECT_EQ(window.ClientSize().cy, row.size.cy);
  }
}

TEST(Splash, StaysHiddenWhenSwitchedOffAndStillCounts) {
  const sim::System system;
  system.hostFolder.Write("userlogo.off", "");
  TSplashScreen splash(system.hostFolder.Path());
  splash.SplashPrepare();
  splash.SplashSetProgress(250);
  EXPECT_THAT(sim::ShownWindows(), IsEmpty());
  EXPECT_EQ(splash.SplashGetProgress(), 100);
}

}  // namespace
}  // namespace kx9::driver

// DIAdem loads the driver and asks what it is.
#include <gmock/gmock.h>

#include "sim/diadem/diadem.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The last field starts at 0x357 and takes four bytes, which gives 0x35B.
constexpr size_t kDescriptionSize = 0x35B;

// Loading is left to the tests, because one of them has to change the message module beforehand.
// Breaches are checked after unloading, so the unloading is covered too.
class DriverLoad : public testing::Test {
 protected:
  void TearDown() override {
    diadem.Unload();
    EXPECT_THAT(diadem.Breaches(), IsEmpty());
  }

  System system;
  Diadem diadem{system};
  HostMemory description{kDescriptionSize, '?'};
};

TEST_F(DriverLoad, DescribesTheDriverFromItsMessageFile) {
  diadem.Load();
  EXPECT_EQ(diadem.CallBack(0x20, 0, description.Address()), 1);

  EXPECT_THAT(system.messageBoxes.Texts(), IsEmpty());
  // The fields follow each other without padding: 0x000 + 17 = 0x011, + 81 = 0x062, + 81 = 0x0B3
  // and so on, so a changed length shifts every later offset.
  EXPECT_EQ(description.Text(0x000, 17), "KX9Series");
  EXPECT_THAT(description.Text(0x011, 81), HasSubstr("Treiber für"));
  EXPECT_EQ(description.Text(0x062, 81), "Zintherau");
  EXPECT_THAT(description.Text(0x0B3, 255), HasSubstr("Erfasst"));
  EXPECT_EQ(description.Text(0x1B2, 255), "Messdaten\\");
  EXPECT_EQ(description.Text(0x2B1, 81), "Version 2.00");
  EXPECT_EQ(description.Text(0x302, 81), "KX9PCI.HLP");
  EXPECT_EQ(description.Get<uint32_t>(0x353), 200u);
  EXPECT_EQ(description.Get<uint32_t>(0x357), 98u);
}

TEST_F(DriverLoad, GoesOnWithoutAMessageHandler) {
  struct Case {
    uint16_t module;
    bool assignsHandler;
  };
  for (const Case& host : {Case{0, true}, Case{3, false}, Case{11, true}, Case{65535, true}}) {
    SCOPED_TRACE(host.module);
    diadem.Messages().module = host.module;
    diadem.Messages().assignsHandler = host.assignsHandler;
    // Each round must show exactly one box of its own.
    system.messageBoxes.Clear();
    diadem.Load();
    diadem.CallBack(0x20, 0, description.Address());
    diadem.Unload();

    EXPECT_THAT(
        system.messageBoxes.Texts(),
        ElementsAre(
            "The message file \"KX9SERIES\" could not be assigned with message + handler."));
    // Without messages the text fields stay unwritten, while the number at the end is still filled
    // in.
    EXPECT_EQ(description.Get<char>(0), '?');
    EXPECT_EQ(description.Get<uint32_t>(0x357), 98u);
  }
}

}  // namespace
}  // namespace kx9::sim

// The dialog around its pages.

#include "kx9series/card/folders.h"
#include "kx9series/config/dialog/descriptions.h"
#include "kx9series/config/dialog/hardware_dialog.h"

namespace kx9::driver {

using namespace ui;

FormDescription DescribeDialog(THWDialog& dialog, InputPages& inputs, OutputPage& outputs) {
  const Element notebook =
      Pages("TabNotebook", {DescribeBoardPage(dialog), DescribeInputPage(inputs),
                            DescribeOutputPage(outputs), DescribeTriggerPage(inputs)})
          .AllowsPage([&](int position) { return dialog.TabNotebookChange(position); });
  const Element buttons = Row({
      Spring(),
      Button("OKButton", "OK").Default().On([&] { dialog.OKButtonClick(); }),
      Button("Abbrechen", "Abbrechen").Cancel().On([&] { dialog.AbbrechenClick(); }),
      Button("Hilfe", "Hilfe").On(THWDialog::HilfeClick),
  });
  return {
      .caption = "Hardware-Settings",
      .content = Column({notebook, buttons}).Spacing(0, 6),
      .footer = StatusBar("StatusBar1", {"", "V 2.0", "Softwareversion des DSP-Programmes"},
                          {80, 35, 50}),
      .margins = {6, 6, 6, 6},
      .minimumSize = {544, 590},
      .frame = Frame::kDialogWithMinimise,
      .helpFile = HostFolder() + kHelpFile,
  };
}

}  // namespace kx9::driver

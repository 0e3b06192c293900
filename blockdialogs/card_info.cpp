#include "blockdialogs/card_info.h"

#include "blockdialogs/card/card_access.h"
#include "ui/card_info_window.h"

namespace kx9::dialogs {
namespace {

ui::CardFacts ReadFacts(const CardAccess& access, int card) {
  const HostPort port = access.SelectCard(card);
  ui::CardFacts facts{.record = port.FlashInfoRead()};
  facts.analogExtension = port.ReadSwRegister(parameter::kAnalogExtension);
  facts.digitalExtension = port.ReadSwRegister(parameter::kDigitalExtension);
  facts.dmaAvailable = access.GetDriver().DmaAvailable(card);
  facts.resources = access.GetDriver().Resources(card);
  if (!facts.resources) facts.resourcesError = GetLastError();
  return facts;
}

}  // namespace

void ShowCardInfo(int card) {
  CardAccess access;
  if (!access.AcquireCard(card)) return;
  ui::TForm1 window;
  window.FillCardInfoForm(ReadFacts(access, card));
  // The user may look at the window for as long as they like.
  access.ReleaseCard(card);
  window.ShowModal();
}

}  // namespace kx9::dialogs

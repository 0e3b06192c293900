// The page "Allgemein": the settings of the board as a whole.

#include "kx9series/config/dialog/descriptions.h"
#include "kx9series/config/dialog/hardware_dialog.h"
#include "ui/choices.h"

namespace kx9::driver {

using namespace ui;

// Control names are keys here: board_page.cpp loads and stores fields by them, and
// dialog_language.cpp replaces captions and items by them, so a name has to be changed in all of
// these places together. The handlers keep a reference to the dialog, which therefore has to
// outlive the controls built from this description.
Element DescribeBoardPage(THWDialog& dialog) {
  const Elements gap = {Blank().Pixels(0, 6)};
  // Bindings store a list's position, so the order of the items is part of the saved settings:
  // "Differenz" is position 1 of ComboBox1. BoardHandle, ComboBox21 and ComboBox22 have no items
  // here, because ShowBoardList fills them from the dialog model.
  const Element settings = Grid({
      {Label("Label5", "Bitte Karte auswählen").Bold().Width(34),
       ComboBox("BoardHandle").Help(10).Grow().On([&] { dialog.BoardHandleChange(); })},
      gap,
      {Label("Label3", "Eingangsspannungsbereich"),
       ComboBox("cbInputRange", {"± 10 Volt", "0..10 Volt", "± 5 Volt"}).Help(11)},
      {Label("Label45", "Ausgangsspannungsbereich"),
       ComboBox("cbOutputRange", {"± 10 Volt", "0..10 Volt"}).Help(11)},
      {Label("Label4", "Dateiname für Diskmessung"),
       Edit("DiskDatName", "DACDATA").MaxLength(8).Help(12)},
      {Label("Label1", "Schaltung der Analogeingänge"),
       ComboBox("ComboBox1", {"Single-Ended", "Differenz"}).Help(13)},
      {Label("Label9", "Flanke des externen Starttriggers"), EdgeList("ComboBox2").Help(14)},
      {Label("Label11", "Testfrequenz"),
       ComboBox("ComboBox3",
                {"keine Testfrequenz", "interne Testfrequenz (iCT)", "externe Testfrequenz (PC7)"})
           .Help(15)},
      {Label("Label13", "Trigger Verzögerungsschwelle"),
       ComboBox("ComboBox4", {"Aus", "Niedrig", "Hoch", "Sehr hoch"}).Help(16)},
      {Label("Label17", "Spannung nach Ende der Messung"),
       ComboBox("ComboBox5", {"letzte Ausgabe beibehalten", "Ausgabe ausschalten"}).Help(17)},
      {Label("Label43", "Bitbreite des A/D Wandlers"), ComboBox("ComboBox21")},
      {Label("Label44", "Bitbreite des D/A Wandlers").Hidden(), ComboBox("ComboBox22").Hidden()},
      gap,
      {Label("Label18", "Dialogsprache"),
       ComboBox("ComboBox6", {"Deutsch", "English"}).Help(18).On([&] {
         dialog.ComboBox6Change();
       })},
      {Label("Label95", "Kartenmodus"),
       ComboBox("ComboBox30", {"Stand-Alone", "Master-Karte", "Slave-Karte"})},
      {Blank(), Button("Button1", "KartenInfo").On([&] { dialog.Button1Click(); })},
  });
  const Element invitation = Label("lblWebSite", "Neueste Treiber, Updates, Hotfixes, ...");
  // Panel1Click is given without an object, unlike the lambdas above, so it has to stay a static
  // member.
  const Element webSite =
      Panel("Panel1", {Row({Picture("Image1", 96, 40).On(THWDialog::Panel1Click),
                            Column({invitation}).Inset({4, 13, 0, 0})})})
          .On(THWDialog::Panel1Click);
  // The growing blank takes up the spare height and so keeps the panel at the lower edge.
  return Page("BoardPage", "Allgemein", {settings.Spacing(8, 8), Blank().GrowDown(), webSite})
      .Inset({16, 16, 16, 16});
}

}  // namespace kx9::driver

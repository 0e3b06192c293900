/*
 * Rewrites the captions and list items of two forms from the caption files, driven by tables that
 * pair section numbers with control names. ApplyDialogLanguage reads both files once, words the
 * page tabs, and lets Apply go through the three tables. The captions that have functions of their
 * own follow at the end, so that the tables cannot overwrite them.
 */
#include "kx9series/config/dialog/captions/dialog_language.h"

#include <span>
#include <string_view>

#include "kx9series/card/folders.h"
#include "kx9series/config/dialog/captions/caption_file.h"
#include "kx9series/config/dialog/captions/phrases.h"
#include "kx9series/config/dialog/input/pwm_sheet.h"
#include "kx9series/config/dialog/input/range_sheet.h"
#include "kx9series/config/dialog/output/output_rules.h"
#include "kx9series/config/dialog/selection.h"

namespace kx9::driver {
namespace {

// The section for a control's caption, or the first of the sections for a run of its items.
struct Caption {
  // For a run this is the section of firstItem; each further item takes the next number.
  int section;
  std::string_view control;
  int firstItem = 0;
  // 0 means that the control's own text is replaced, and no item of it.
  int itemCount = 0;
};

// Both ends are included: items 1 to 3 from section 20 give a count of 3 and use sections 20, 21
// and 22.
constexpr Caption Items(int firstSection, std::string_view list, int first, int last) {
  return {firstSection, list, first, last - first + 1};
}

// Gives a count of 1, which keeps a single item apart from a control's own caption with its count
// of 0.
constexpr Caption Item(int section, std::string_view list, int position) {
  return Items(section, list, position, position);
}

// These carry a German fall-back of their own, so a tab without a section gets that name, whatever
// it showed before.
constexpr struct {
  std::string_view page;
  Phrase caption;
} kPageCaptions[] = {
    {"BoardPage", {0, "Allgemein"}},
    {"InputPage", {40, "Eingabe"}},
    {"OutputPage", {41, "Ausgabe"}},
    {"TriggerPage", {68, "Trigger"}},
};

// Sections of the PCI caption file. A section may serve several controls, as 139 does for Label60
// and Label66, so a change to its lines shows in each of them. Items without an entry keep their
// text: ComboBox1 has one for position 1 only, so "Single-Ended" stays in every language. A run
// must not reach past its sections: the ten items of RadioGroup1 take 234 to 243, and 244 already
// belongs to the card information window.
constexpr Caption kDialogCaptions[] = {
    // Frame.
    {23, "OKButton"},
    {11, "Abbrechen"},
    {12, "Hilfe"},

    // Board.
    {2, "Label5"},
    {3, "Label3"},
    {163, "Label45"},
    {4, "Label4"},
    {5, "Label1"},
    Item(14, "ComboBox1", 1),
    {6, "Label9"},
    Items(15, "ComboBox2", 0, 1),
    {7, "Label11"},
    Items(17, "ComboBox3", 0, 2),
    {8, "Label13"},
    Item(17, "ComboBox4", 0),
    Items(20, "ComboBox4", 1, 3),
    {80, "Label17"},
    Items(81, "ComboBox5", 0, 1),
    {164, "Label43"},
    {165, "Label44"},
    {103, "Label18"},
    {166, "Label95"},
    {13, "Button1"},
    {279, "lblWebSite"},

    // Input.
    {167, "Label8"},
    {280, "InterMasCheckBox"},
    {106, "cbOnlineLinearization"},
    {24, "Label19"},
    {281, "Button5"},

    // Counter.
    {107, "GroupBox1"},
    {27, "Label2"},
    {168, "Label7"},
    {29, "Label14"},
    {31, "Label15"},
    Item(39, "ComboBox10", 0),
    Item(93, "ComboBox10", 1),
    {26, "Label27"},
    Items(15, "ComboBox17", 0, 1),
    {169, "CheckBox15"},
    Items(15, "ComboBox38", 0, 1),
    {170, "CheckBox16"},
    {171, "Label16"},
    {172, "Label48"},
    {274, "Label28"},
    Items(275, "ComboBox31", 0, 1),
    {282, "Label98"},
    {283, "Label99"},

    // General sheet.
    {173, "Allgemein"},
    Item(114, "cbADOversampling", 0),
    {284, "InitDAC"},
    {285, "CheckBoxSWadTeil"},
    {286, "lblSWadSize"},
    {287, "CheckBoxMeasStatus"},
    {288, "lblMeasSt"},

    // Filter.
    {174, "Filter"},
    {289, "GroupBox2"},
    {109, "CheckBox2"},
    {179, "Label24"},
    {110, "Label23"},
    Items(180, "ComboBox15", 0, 3),
    {184, "Label25"},
    {185, "Label26"},
    {186, "Label51"},
    Items(187, "ComboBox27", 0, 6),
    {194, "Label52"},
    {194, "GroupBox5"},
    {196, "RadioButton2"},
    {195, "GroupBox6"},
    {197, "RadioButton3"},
    {198, "RadioButton4"},

    // Range.
    {199, "Label46"},

    // Controller.
    {176, "TabSheet2"},
    {201, "CheckBox6"},
    {202, "Label58"},
    {203, "Label76"},
    {204, "Label77"},
    {205, "Label78"},
    {206, "Label79"},
    {207, "Label80"},
    {208, "Label81"},
    {209, "Label82"},
    {210, "Label83"},

    // Curve.
    {177, "TabSheet3"},
    {211, "CheckBox7"},
    {212, "Label21"},
    {213, "Label53"},

    // PWM of an input.
    {178, "TabSheet4"},
    {214, "CheckBox8"},
    {215, "Label54"},
    {216, "Label55"},
    {217, "Label56"},
    {218, "Label84"},
    {219, "Label89"},
    {220, "Label90"},
    {221, "GroupBox7"},
    {222, "RadioButton5"},
    {223, "RadioButton6"},

    // Output.
    {43, "Label10"},
    {44, "GroupBox3"},
    {64, "Label12"},

    // Function generator.
    {49, "GroupBox4"},
    {45, "Label30"},
    {46, "Label31"},
    {116, "Label32"},
    Items(56, "ComboBox19", 0, 6),
    {50, "lblOFG_Multiplier"},
    {51, "lblOFG_Amplitude"},
    {52, "Label35"},
    {53, "Label36"},
    {230, "CheckBox3"},
    {63, "Label37"},
    {117, "Label38"},
    {118, "Label39"},
    {124, "Button2"},

    // PWM output.
    {66, "GroupBox10"},
    {227, "GroupBox8"},
    {228, "RadioButton7"},
    {229, "RadioButton8"},
    {290, "btPWM100NS"},

    // Online changes.
    {231, "GroupBox9"},
    {232, "RadioGroup1"},
    {233, "Label93"},
    Items(234, "RadioGroup1", 0, 9),

    // Triggers.
    {24, "Label57"},
    {277, "Label92"},
    {131, "CheckBox26"},
    {129, "Label73"},
    {130, "CheckBox27"},
    {225, "CheckBox4"},
    {226, "CheckBox5"},
    {132, "Label6"},
    {132, "Label40"},
    {291, "Label41"},
    {292, "Label42"},
    {293, "CheckBox21"},
    {294, "CheckBox22"},
    {125, "Label71"},
    {224, "Label72"},
    {138, "Label59"},
    {138, "Label65"},
    {139, "Label60"},
    {139, "Label66"},
    {137, "CheckBox18"},
    {137, "CheckBox25"},
    {295, "CheckBox19"},
    {295, "CheckBox23"},
    {47, "Label61"},
    {47, "Label67"},
    {126, "Label62"},
    {126, "Label68"},
    {128, "Label74"},
    {128, "Label75"},
    {127, "Label63"},
    {127, "Label64"},
    {127, "Label69"},
    {127, "Label70"},
};

// Kept apart because the numbers count in the other file: 275 is Label96 here, but the first item
// of ComboBox31 in the table above. The seven items of ComboBox7 come from three separate runs, 35
// to 36, 91 to 92 and 271 to 273.
constexpr Caption kDialogCaptionsInUsbFile[] = {
    Items(35, "ComboBox7", 0, 1),
    Items(91, "ComboBox7", 2, 3),
    Items(271, "ComboBox7", 4, 6),
    {275, "Label96"},
    {274, "Label97"},
    Items(15, "ComboBox32", 0, 1),
};

// Names are unique only within a form. Label1 or TabSheet2 here is a control of the card
// information window and not the one of the same name in the dialog, so the tables cannot be
// merged.
constexpr Caption kCardInfoCaptions[] = {
    {244, "TabSheet1"}, {245, "Label1"},    {246, "Label2"},    {247, "Label3"},
    {248, "Label4"},    {249, "Label5"},    {250, "Label6"},    {251, "Label23"},
    {252, "Label25"},   {253, "Label29"},   {254, "Label35"},   {255, "TabSheet2"},
    {256, "Label7"},    {257, "Label11"},   {258, "Label12"},   {259, "Label13"},
    {260, "Label14"},   {261, "TabSheet3"}, {262, "TabSheet4"}, {263, "CheckBox1"},
    {264, "CheckBox2"}, {265, "CheckBox3"}, {266, "CheckBox4"}, {267, "CheckBox5"},
    {268, "CheckBox6"}, {269, "CheckBox7"}, {270, "CheckBox8"}, {296, "CheckBox9"},
    {232, "Label21"},
};

// The fall-back is the text that the control shows at the moment. After a change from German to a
// language that lacks a section, the German text therefore stays, and nothing has to remember the
// original wording.
void Apply(std::span<const Caption> captions, const CaptionFile& file, int language,
           ui::Form& form) {
  for (const auto& [section, name, firstItem, itemCount] : captions) {
    ui::Control& control = form[name];
    if (itemCount == 0) control.SetText(file.LanguageTextGet(section, language, control.Text()));
    // Does nothing for a count of 0, so an entry changes either the control's text or its items.
    // For Items(20, "ComboBox4", 1, 3), step 2 puts section 22 into item 3.
    for (int step = 0; step < itemCount; ++step) {
      const int item = firstItem + step;
      control.SetItem(item, file.LanguageTextGet(section + step, language, control.Item(item)));
    }
  }
}

}  // namespace

void ApplyDialogLanguage(ui::Form& dialog, ui::Form& cardInfo) {
  // Both forms follow the selection in the dialog; the card information window has no say in it.
  const int language = SelectedLanguage(dialog);
  const CaptionFile pciFile(HostFolder() + kPciCaptionFile);
  const CaptionFile usbFile(HostFolder() + kUsbCaptionFile);
  for (const auto& [page, caption] : kPageCaptions) {
    dialog[page].SetText(pciFile.LanguageTextGet(caption.section, language, caption.fallback));
  }
  // Each table has to go with the file whose sections it counts.
  Apply(kDialogCaptions, pciFile, language, dialog);
  Apply(kDialogCaptionsInUsbFile, usbFile, language, dialog);
  Apply(kCardInfoCaptions, pciFile, language, cardInfo);

  SetRangeCaptions(dialog);
  SetPwmOutputCaption(dialog);
  // The table has worded the PWM sheet for pulse-width modulation.
  if (!ModulatesPulseWidth(dialog)) SetPwmModulationCaptions(dialog);
}

}  // namespace kx9::driver

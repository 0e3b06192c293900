// The messages, and the captions that depend on a choice, with the German texts that stand in when
// the caption file lacks them.
#pragma once

#include <string>
#include <string_view>

#include "ui/form/form.h"

namespace kx9::driver {

// The number counts in the PCI caption file, the only one that Translate searches. The fall-back
// is a view and owns nothing, so it has to point to text that lasts, such as a literal.
struct Phrase {
  int section;
  std::string_view fallback;
};

// In the language that is selected in the dialog.
std::string Translate(const ui::Form& form, const Phrase& phrase);

namespace phrase {

inline constexpr Phrase kDiscardChanges{151, "Wollen Sie alle Änderungen verwerfen?"};

// Section 3 also words Label3 on the board page, so both change together.
inline constexpr Phrase kInputRange{3, "Eingangsspannungsbereich"};
// The same German word as kGain, but with a section of its own, so that a translation can word the
// sheet and the field differently.
inline constexpr Phrase kGainSheet{175, "Verstärkung"};
inline constexpr Phrase kGain{200, "Verstärkung"};

inline constexpr Phrase kRatioTooLow{
    142, "Achtung: Pulspausenverhältnis kleiner 0%, wird auf 0% gesetzt"};
inline constexpr Phrase kRatioTooHigh{
    143, "Achtung: Pulspausenverhältnis größer 100%, wird auf 100% gesetzt"};
inline constexpr Phrase kLowestRatio{144, "min. Pulspausenverhältnis"};
inline constexpr Phrase kHighestRatio{145, "max. Pulspausenverhältnis"};
inline constexpr Phrase kFrequency{146, "Frequenz"};
inline constexpr Phrase kLowestFrequency{147, "min. Frequenz"};
inline constexpr Phrase kHighestFrequency{148, "max. Frequenz"};
inline constexpr Phrase kRatio{149, "Pulspausenverhältnis"};

inline constexpr Phrase kEnterRate{154, "Bitte Abtastrate eintragen"};
inline constexpr Phrase kWhichRate{155,
                                   "Mit welcher Abtastrate pro Kanal wird im DIAdem gemessen?"};
inline constexpr Phrase kCalculating{156, "... wird berechnet ..."};
// Shares section 158 with kNoStartDesign. Where the file has that section, both messages read the
// same, and only the fall-backs tell them apart.
inline constexpr Phrase kNoEstimateOrder{
    158, "Fehler: Prozedureinsprungspunkt nicht gefunden (FLTCALC.DLL)"};
inline constexpr Phrase kNoStartDesign{158,
                                       "Fehler: Prozedureinsprung konnte nicht gefunden werden"};
inline constexpr Phrase kDesignFailed{159, "Achtung: Fehler bei Filterberechnung"};
inline constexpr Phrase kInvalidFilterKind{160, "Fehler: Ungültiger Filtertyp angegeben"};
inline constexpr Phrase kLibraryNotLoaded{162, "Fehler: DLL konnte nicht geladen werden "};

inline constexpr Phrase kDacSettings{95, "DAC-Einstellungen"};
inline constexpr Phrase kNoDacs{96, "Keine DACs gefunden"};
// Section 45 is also the caption of Label30 in the dialog's table.
inline constexpr Phrase kBaseFrequency{45, "Grundfrequenz"};
inline constexpr Phrase kPulseWidthRatio{278, "PW-Verhältnis (%)"};
inline constexpr Phrase kAmplitudeTooHigh{150,
                                          "Fehler aus Funktionsgenerator: Amplitude zu gross!"};
// The space at the end belongs to the fall-back; a text from the file replaces it together with
// the rest.
inline constexpr Phrase kSetFrequency{152, "Einzustellende Frequenz? "};
// The two literals join into one text, and the space at the end of the first keeps the words
// apart.
inline constexpr Phrase kExplicitChannel{
    153,
    "Dieser Kanal enthält explizite Werte. Für die Zeitbasis können nur implizite Kanäle verwendet "
    "werden!"};

}  // namespace phrase
}  // namespace kx9::driver

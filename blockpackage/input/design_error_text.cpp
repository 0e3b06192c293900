#include "blockpackage/input/design_error_text.h"

#include "common/text.h"

namespace kx9::blocks {

std::string DesignErrorText(DesignResult result) {
  using enum DesignResult;
  switch (result) {
    case kSuccess: return "";
    case kTypeUnavailable: return "Typ nicht implementiert";
    case kMethodUnavailable: return "Entwurfsverfahren nicht vorhanden";
    case kWindowUnavailable: return "Fenster nicht vorhanden";
    case kOutOfMemory: return "Interner Alloc-Fehler";
    case kInaccurate: return "Design Error - Entwurfsverfahren";
    case kToleranceNotMet: return "Toleranz verletzt";
    case kFftResolutionNoPowerOfTwo: return "Nicht Potenz von zwei";
    case kInvalidPointer: return "Fehler im Zeigerwert";
    case kGlobalTypeUnavailable: return "Globaler Typ nicht vorhanden";
    case kTooManyIterations: return "Maximale Anzahl an Iterationen";
    case kOrderTooHigh: return "Maximale Filterordnung erreicht";
    case kAborted: return "Berechunng abgebrochen (User)";
    case kBadFrequencies: return "Falsche Frequenz";
    case kBadAttenuations: return "Fehler bei Dämpfungswerten";
    case kUndefinedOrder: return "Nicht-definierte Ordnung";
    case kOrderBelowFftResolution: return "FFT-Punkte kleiner als Ordnung";
    case kOutputRangeUnreachable: return "PID-Ausgangsbereich kann nicht ausgesteuert werden";
    case kResetTimeZero: return "Nachstellzeit ist Null (Tn)";
    case kSamplingRateZero: return "Abtastfrequenz ist Null";
  }
  return Concat("Unbekannter Fehler ", static_cast<int32_t>(result));
}

}  // namespace kx9::blocks

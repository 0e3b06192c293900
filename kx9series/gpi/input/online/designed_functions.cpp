/*
 * Turns an analog input's filter and PID settings into functions on the DSP. Both loaders take the
 * same path: the settings go into a request, a design library opened for that one call works out
 * floating-point coefficients, and these are converted to card words before the function is
 * created. Nothing is kept between calls. A failure is told to the user where it happens and comes
 * back as an empty optional, which turns into `kNoOnlineFunction`. Running out of memory arrives
 * as an exception instead, and ends the whole group's set-up for a filter but only the one
 * function for a controller.
 */
#include "kx9series/gpi/input/online/designed_functions.h"

#include <algorithm>
#include <new>
#include <vector>

#include "common/converter_codes.h"
#include "common/filter_design/design_library.h"
#include "common/filter_design/online_filter.h"
#include "common/number_text.h"
#include "common/text.h"
#include "common/win32/message_box.h"
#include "kx9series/card/folders.h"
#include "kx9series/card/functions/online_functions.h"
#include "kx9series/gpi/input/amplifier.h"
#include "kx9series/gpi/input/online/setup_abandoned.h"

namespace kx9::driver {
namespace {

// By result, from 1.
constexpr const char* kRefusalTexts[] = {
    "Entwurfstyp nicht vorhanden",
    "Entwurfsmethode nicht vorhanden",
    "Fensterfunktion nicht vorhanden",
    "Interner Speicherfehler",
    "Fehler im Entwurfsverfahren aufgetreten (Stellgrösse wird ungenau)",
    "Toleranzschema nicht erfüllt",
    "FFT-Auflösung ist keine Potenz von 2",
    "Ungültiger Zeiger",
    "Globaler Typ nicht vorhanden",
    "Maximale Anzahl an Iterationen überschritten",
    "Maximale Filterordnung überschritten",
    "Benutzer-Abbruch",
    "Fehler bei Frequenzangabe",
    "Fehler bei Dämpfungsangabe",
    "Nichtdefinierte Ordnung gefunden",
    "Geforderte Filterordnung ist kleiner als FFT-Auflösung",
    "PID-Regler kann die Sollwerte nicht vollständig aussteuern",
};

// Results count from 1 and the array from 0, so result 1 shows the first text and 17 the last.
// Others, such as 0 or 18, are shown as a bare number, and a text added at the end widens the
// range by itself.
void ReportRefusal(DesignResult result) {
  const int32_t code = static_cast<int32_t>(result);
  const bool known = code >= 1 && code <= std::ssize(kRefusalTexts);
  ReportDriverError(
      DriverError::kFilterLibrary,
      known ? kRefusalTexts[code - 1] : Concat("Unbekannter Rückgabewert (", code, ")"));
}

// Each design gets its own instance, so callers have to ask `IsLoaded` and the entry point checks
// every time.
DesignLibrary LoadDesignLibrary() {
  return DesignLibrary(Concat(HostFolder(), "\\", kDesignLibraryFile));
}

// The reciprocal of the group's interval: 0.001 gives a rate of 1000.
double SamplingRate(const InputChannel& channel) {
  return 1.0 / HostSamplingInterval(channel.group);
}

// The order goes in as configured, but is only a starting value: `DesignFilter` lets the library's
// estimate overwrite it.
DesignRecord FilterRecord(const InputChannel& channel) {
  const TInputChannelConfig& config = channel.Config();
  return {.frequencyUnit = config.FrqUnt,
          .samplingRate = SamplingRate(channel),
          .corner1 = static_cast<double>(config.Frq0),
          .corner2 = static_cast<double>(config.Frq1),
          .corner3 = static_cast<double>(config.Frq2),
          .corner4 = static_cast<double>(config.Frq3),
          .attenuationUnit = config.Dmpf,
          .passBandAttenuation = static_cast<double>(config.Dldmpf),
          .stopBandAttenuation = static_cast<double>(config.Spdmpf),
          .order = config.FltOrder,
          .method = config.Entwrf,
          .response = config.FltArt,
          .window = config.FltPrm0,
          .secondParameter = config.FltPrm1};
}

// Shows the record as it stands after the estimate, so the order and the frequencies in the box
// are those that the design would have used.
void ShowZeroOrder(const DesignRecord& record) {
  const auto hertz = [](double frequency) { return FormatFixed(frequency, 4, 4); };
  ShowMessage(Concat("Achtung: Ordnung ist Null",                               //
                     "\r\nSample-Freq: ", hertz(record.samplingRate),           //
                     "\r\nFreq1: ", hertz(record.corner1),                      //
                     "\r\nFreq2: ", hertz(record.corner2),                      //
                     "\r\nFreq3: ", hertz(record.corner3),                      //
                     "\r\nFreq4: ", hertz(record.corner4),                      //
                     "\r\nOrdnung: ", int32_t{record.order},                    //
                     "\r\nFiltertyp: ", static_cast<int32_t>(record.response),  //
                     "\r\nDesignMethod: ", static_cast<int32_t>(record.method)));
}

// Writes the filter's order into the record.
std::optional<std::vector<double>> DesignFilter(DesignKind kind, DesignRecord& record) {
  const DesignLibrary library = LoadDesignLibrary();
  if (!library.IsLoaded()) {
    ReportDriverError(DriverError::kFilterLibrary, kDesignLibraryFile);
    return std::nullopt;
  }
  // Reported without a return, unlike the other two checks: it is the order that decides further
  // down whether a design is tried.
  if (!library.HasEstimateOrder()) {
    ReportDriverError(DriverError::kFilterEntryPoint, kEstimateOrderName);
  }
  library.EstimateOrder(kind, record);
  // The box comes before the next check and the return after it, so a user with both problems
  // hears of both.
  if (record.order < 1) ShowZeroOrder(record);
  if (!library.HasStartDesign()) {
    ReportDriverError(DriverError::kFilterEntryPoint, kStartDesignName);
    return std::nullopt;
  }
  // The user has already seen the box for this case, so it ends without a second report.
  if (record.order < 1) return std::nullopt;

  FilterDesign design = library.DesignFilter(kind, record);
  // The explicit move is needed because a member of a local variable would otherwise be copied on
  // return.
  if (design.IsUsable()) return std::move(design.coefficients);
  ReportRefusal(design.result);
  return std::nullopt;
}

OnlineHandle CreateFilter(const InputChannel& channel) {
  const DesignKind design = channel.Config().FltMds;
  // Not const, because `DesignFilter` writes into it the order that is handed to the card below.
  DesignRecord record = FilterRecord(channel);
  std::optional<std::vector<double>> coefficients = DesignFilter(design, record);
  if (!coefficients) return kNoOnlineFunction;

  // Has to come before the conversion: the words take their number and values from the
  // coefficients as this call leaves them.
  const OnlineFilterKind kind = FitToDsp(design, *coefficients);
  std::vector<int32_t> words(coefficients->size());
  std::ranges::transform(*coefficients, words.begin(), FloatToFraction24);
  return channel.ExpectCreated(OnlineFilterCreate(channel.card, kind, words, record.order));
}

// Accepts nothing but `kSuccess`, where the filter design leaves the decision to `IsUsable`. A
// library that cannot be used gets a message box here, not a driver error.
std::optional<PidDesign> DesignController(const PidRequest& request) {
  const DesignLibrary library = LoadDesignLibrary();
  if (!library.IsLoaded()) {
    ShowMessage("Fehler: Dll für PID-Koeffizienten kann nicht geladen werden");
    return std::nullopt;
  }
  if (!library.HasStartDesign()) {
    ShowMessage("Fehler: Funktion StartDesign nicht gefunden");
    return std::nullopt;
  }
  PidDesign design = library.DesignPid(request);
  if (design.result == DesignResult::kSuccess) return design;
  ReportRefusal(design.result);
  return std::nullopt;
}

OnlineHandle CreateController(const InputChannel& channel) {
  const TPidEntry& pid = channel.Block().Pid[channel.number];
  const int32_t gainFactor = ChannelGainFactor(channel);
  const PidRequest request{.controllerType = pid.PIDRegler,
                           .p = pid.PIDP,
                           .i = pid.PIDI,
                           .d = pid.PIDD,
                           .minimumOutput = gainFactor * pid.PIDMin,
                           .maximumOutput = gainFactor * pid.PIDMax,
                           .samplingRate = SamplingRate(channel)};
  const std::optional<PidDesign> design = DesignController(request);
  if (!design) return kNoOnlineFunction;

  // The limits are taken from the request, so the DSP works with the same ones that the design was
  // made for.
  RealtimeFunctionSetup setup{.modeWord = design->triples,
                              .ratio1 = pid.PIDGain,
                              .level1 = gainFactor * pid.PIDSoll,
                              .level2 = request.minimumOutput,
                              .level3 = request.maximumOutput,
                              .ratio2 = design->resultValue,
                              .outputWord = design->resultInteger};
  std::ranges::transform(design->coefficients, setup.channels.begin(), FloatToFraction24);
  const OnlineHandle controller =
      channel.ExpectCreated(RealtimeFunctionCreate(channel.card, setup));
  // The output is set up only behind a controller that exists. Its own handle is checked but not
  // passed on, since the caller identifies the pair by the controller.
  if (controller != kNoOnlineFunction) {
    channel.ExpectCreated(OnlineScaleCreate(channel.card, pid.PIDDA, gainFactor));
  }
  return controller;
}

}  // namespace

OnlineHandle LoadFilter(const InputChannel& channel) {
  try {
    return CreateFilter(channel);
  } catch (const std::bad_alloc&) {
    // Reported before the throw, because `GroupSetupAbandoned` carries no data and stands for an
    // error that the user already knows.
    ReportDriverError(DriverError::kFilterDesign);
    throw GroupSetupAbandoned();
  }
}

OnlineHandle LoadController(const InputChannel& channel) {
  try {
    return CreateController(channel);
  } catch (const std::bad_alloc&) {
    // Only the controller is given up here, so the channel's later functions are still loaded.
    ShowMessage("Nicht genug Speicher für interne Strukturen");
    return kNoOnlineFunction;
  }
}

}  // namespace kx9::driver

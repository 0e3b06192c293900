#include "blockpackage/input/online_designs.h"

#include <span>
#include <string>
#include <vector>

#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/codes.h"
#include "blockpackage/floating_point.h"
#include "blockpackage/host/host.h"
#include "blockpackage/input/design_error_text.h"
#include "blockpackage/input/online_failure.h"
#include "common/filter_design/design_library.h"
#include "common/filter_design/online_filter.h"
#include "common/win32/modules.h"

namespace kx9::blocks {
namespace {

constexpr int kHighestIirOrder = 4;
constexpr int kFftSizes[] = {256, 512, 1024, 2048, 4096};

DesignLibrary LoadDesignLibrary() {
  DesignLibrary library("..FLTCALC.DLL");
  if (!library.IsLoaded()) library = DesignLibrary(ProgramDirGet() + kDesignLibraryFile);
  ResetFloatingPoint();
  return library;
}

OnlineId FailDesign(DesignResult result) {
  return FailWith(DesignErrorText(result), "Fehler aus StartDesign");
}

std::vector<DspWord> ToDspWords(std::span<const double> coefficients, double factor = 1.0) {
  std::vector<DspWord> words;
  for (double coefficient : coefficients) words.push_back(DoubleToDsp24(coefficient * factor));
  return words;
}

DesignRecord FilterRequest(const SignalFilterEntry& filter, double rate) {
  return {
      .frequencyUnit = FrequencyUnit{filter.frequencyUnit},
      .samplingRate = rate,
      .corner1 = filter.corner1,
      .corner2 = filter.corner2,
      .corner3 = filter.corner3,
      .corner4 = filter.corner4,
      .attenuationUnit = AttenuationUnit{filter.attenuationUnit},
      // The record has the stop band's attenuation first.
      .passBandAttenuation = static_cast<double>(filter.attenuation2),
      .stopBandAttenuation = static_cast<double>(filter.attenuation1),
      .order = filter.order,
      .method = DesignMethod{filter.method},
      .response = FilterResponse{filter.response},
      .window = FilterWindow{filter.window},
      .secondParameter = filter.reserved,
  };
}

OnlineId AddFilterEntry(int card, DesignKind kind, std::span<double> coefficients, int order) {
  const OnlineFilterKind type = FitToDsp(kind, coefficients);
  OnlineId id = kNoOnlineId;
  CardDll().SetFilterList(card, type, ToDspWords(coefficients).data(), order, &id);
  return id;
}

bool IsWindow(FftParameter parameter) {
  return parameter >= FftParameter::kHanning && parameter <= FftParameter::kDolphChebyshev;
}

// FLTCALC makes a window as it would an FIR filter, so it wants a plausible tolerance scheme.
DesignRecord WindowRequest(FftParameter window, double beta, int points) {
  return {
      .samplingRate = 1000.0,
      .corner1 = 20.0,
      .corner2 = 40.0,
      .corner3 = 10.0,
      .corner4 = 30.0,
      .passBandAttenuation = 3.0,
      .stopBandAttenuation = 5.0,
      .order = points - 1,
      .windowParameter = window == FftParameter::kKaiser ? beta : 0.0,
      .method = DesignMethod::kFirWindowOnly,
      .window = static_cast<FilterWindow>(window),
  };
}

}  // namespace

OnlineId DesignOnlineFilter(const InputSignalDefinition& record, int channel, double rate) {
  const DesignLibrary library = LoadDesignLibrary();
  if (!library.HasEstimateOrder() || !library.HasStartDesign()) {
    return FailWith("Fehler: DLL für Filterberechnung nicht korrekt geladen oder beschädigt",
                    "Fehler aus Hardwaretreiber");
  }

  const DesignKind kind{record.filters[channel].filterClass};
  DesignRecord request = FilterRequest(record.filters[channel], rate);
  library.EstimateOrder(kind, request);
  if (request.order < 1) {
    return FailWith("Fehler: Filterordnung ist kleiner 1", "Fehler aus Filter-DLL");
  }
  if (kind == DesignKind::kIir && request.order > kHighestIirOrder) {
    ShowOnlineMessage("IIR-Ordnung ist gößer als 4, die maximale Ordnung ist z.Zt. auf 4 begrenzt",
                      "Info");
    request.order = kHighestIirOrder;
  }

  FilterDesign design = library.DesignFilter(kind, request);
  if (!design.IsUsable()) return FailDesign(design.result);
  return AddFilterEntry(record.card, kind, design.coefficients, request.order);
}

OnlineId SetupOnlineControl(const InputSignalDefinition& record, int channel) {
  constexpr char kCaption[] = "Fehler aus Onlineberechnung";
  const DesignLibrary library = LoadDesignLibrary();
  if (!library.IsLoaded()) {
    return FailWith("DLL FLTCALC.DLL kann nicht geladen werden", kCaption, MB_ICONSTOP);
  }
  if (!library.HasStartDesign()) {
    return FailWith("Funktion StartDesign in Filterdll nicht gefunden", kCaption, MB_ICONSTOP);
  }

  const TPidEntry& pid = record.pids[channel];
  const PidDesign design =
      library.DesignPid({.controllerType = pid.controllerType,
                         .p = pid.proportional,
                         .i = pid.integral,
                         .d = pid.derivative,
                         .minimumOutput = pid.minimum,
                         .maximumOutput = pid.maximum,
                         .samplingRate = static_cast<double>(WholeSimulationRate())});
  if (design.result != DesignResult::kSuccess) return FailDesign(design.result);

  OnlineId id = kNoOnlineId;
  CardDll().SetPIDEntry(record.card, {.coefficients = ToDspWords(design.coefficients).data(),
                                      .triples = design.triples,
                                      .gain = pid.gain,
                                      .setpoint = pid.setpoint,
                                      .minimum = pid.minimum,
                                      .maximum = pid.maximum,
                                      .designValue = design.resultValue,
                                      .designInteger = design.resultInteger,
                                      .id = &id});
  OnlineId outputId = kNoOnlineId;
  CardDll().SetOnlineDA(record.card, pid.outputChannel, 1, &outputId);
  return id;
}

std::optional<int> FftPoints(const InputSignalDefinition& record) {
  const int32_t index = record.fftPointsIndex;
  if (!record.fftActive || index < 0 || index >= std::ssize(kFftSizes)) return std::nullopt;
  return kFftSizes[index];
}

void SetupOnlineFft(const InputSignalDefinition& record, int channel, ConverterChannel source,
                    int points) {
  const SignalFftEntry& fft = record.ffts[channel];
  std::vector<DspWord> window;
  if (IsWindow(fft.parameter)) {
    const FilterDesign design = LoadDesignLibrary().DesignFilter(
        DesignKind::kFir, WindowRequest(fft.parameter, record.windowBeta[channel], points));
    if (design.result != DesignResult::kSuccess) return;
    window = ToDspWords(design.coefficients, fft.gainFactor);
  }

  const auto spectrum = static_cast<int32_t>(fft.spectrum);
  CardDll().FFT_AddChannelList(
      record.card, {.channel = source.number,
                    .onSecondConverter = source.onSecondConverter,
                    .hasWindow = !window.empty(),
                    .gain = static_cast<float>(fft.gainFactor),
                    .spectrum = spectrum,
                    .window = window.empty() ? spectrum : reinterpret_cast<intptr_t>(window.data()),
                    .points = points,
                    .step = record.fftStep[channel]});
}

}  // namespace kx9::blocks

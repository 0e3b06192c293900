// What the card computes on the analog inputs: filters, controllers, PWM, curves and spectra.
#include "common/filter_design/design_library.h"
#include "common/text.h"
#include "sim/fltcalc/fltcalc.h"
#include "tests/blockpackage/block_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks what the set-up hands to the card for computing on analog channels: filters, controllers,
// PWM, curves and spectra. The simulated design library is told which order, coefficients and
// result to answer, and the tests compare both the request it received and the entries made from
// its answer. When an entry cannot be made, the channel is still measured, without an online list,
// and a box gives the reason; a spectrum that cannot be designed is left out silently.
std::string ChannelWithList(const char* firstEntry) {
  return Concat("AD_AddChannelList(0, {1, 0x200000, 8192, 4096, ", firstEntry, "}, 0, 0, 1)");
}

class OnlineTest : public BlockTest {
 protected:
  // The filter's switch opens the channel's online list; the master switch stays off.
  OnlineTest() { record.filterOn[1] = 1; }

  Calls Entries() {
    return SetupCalls(record, {"SetFilter", "SetPID", "SetOnline", "SetPWM", "SetKenn", "AD_Add"});
  }

  // The box that the set-up shows instead of making any entry.
  std::string Failure() {
    // The channel must still be added, with "none" in place of an entry. Any number of boxes other
    // than one comes back as a count, so it shows up in the comparison.
    EXPECT_EQ(Entries(), Calls{ChannelWithList("none")});
    const std::vector<std::string> boxes = TakeBoxes();
    return boxes.size() == 1 ? boxes[0] : Concat(boxes.size(), " boxes");
  }

  Fltcalc fltcalc{system.hostFolder};
  InputSignalDefinition record = BipolarInputs({1});
};

TEST_F(OnlineTest, AFirFilterIsDesignedFromItsEntryAndTheRate) {
  record.filtersActive = 1;
  record.filters[1] = {.response = 2,
                       .method = 1,
                       .window = 3,
                       .corner1 = 10,
                       .corner2 = 20,
                       .corner3 = 30,
                       .corner4 = 40,
                       .attenuation1 = 60,
                       .attenuation2 = 3,
                       .reserved = 9};
  host.rate = 500.5;
  fltcalc.AnswerOrder(6);
  // Coefficients are scaled by 2^23 = 8388608, cut towards zero and written as 24-bit two's
  // complement. 1.0 and -2.0 lie outside and are limited to 0x7FFFFF and 0x800000; 1.9 / 8388608
  // becomes 1.
  fltcalc.AnswerCoefficients({0.5, -0.5, 1.0, -1.0, -2.0, -1e-9, 1.9 / 8388608});

  EXPECT_EQ(Entries(), (Calls{"SetFilterList(0, 0, "
                              "[0x400000, 0xC00000, 0x7FFFFF, 0x800000, 0x800000, 0x0, 0x1], 6)",
                              ChannelWithList("101")}));
  // The request holds the attenuations in the opposite order to the entry, 3 before 60. The whole
  // record is compared as bytes.
  const DesignRecord expected{FrequencyUnit::kHertz,
                              500.5,
                              10,
                              20,
                              30,
                              40,
                              AttenuationUnit::kDecibel,
                              3,
                              60,
                              6,
                              0.0,
                              DesignMethod::kFirFft,
                              FilterResponse::kBandPass,
                              FilterWindow::kBlackman,
                              9};
  const DesignCall design = fltcalc.Designs().at(0);
  EXPECT_EQ(design.kind, DesignKind::kFir);
  EXPECT_EQ(std::memcmp(&design.filter, &expected, sizeof expected), 0);
  EXPECT_FALSE(fltcalc.IsLoaded());
}

TEST_F(OnlineTest, AnIirFilterIsHalvedWhereItMustAndLimitedToOrderFour) {
  record.filtersActive = record.filters[1].filterClass = 1;
  fltcalc.AnswerOrder(2);
  fltcalc.AnswerCoefficients({0.25, 0.5, 0.25, 1.0, -1.0, 0.5});
  EXPECT_EQ(Entries().at(0),
            "SetFilterList(0, 1, [0x200000, 0x400000, 0x200000, 0x7FFFFF, 0x800000, 0x400000], 2)");

  // -1.5 does not fit, so the last three coefficients are halved and the second argument rises to
  // 2: 1.0 becomes 0x400000 and -1.5 becomes 0xA00000. The first three stay as they are. -1.0
  // above still fitted.
  fltcalc.AnswerCoefficients({0.25, 0.5, 0.25, 1.0, -1.5, 0.5});
  // A missed tolerance is no failure: the coefficients are used and no box appears.
  fltcalc.AnswerResult(DesignResult::kToleranceNotMet);
  EXPECT_EQ(Entries().at(0),
            "SetFilterList(0, 2, [0x200000, 0x400000, 0x200000, 0x400000, 0xA00000, 0x200000], 2)");
  EXPECT_THAT(TakeBoxes(), IsEmpty());

  // The limit applies to the design request as well as to the list, so the library is asked for
  // order 4 and not 6.
  fltcalc.AnswerOrder(6);
  EXPECT_THAT(Entries().at(0), testing::EndsWith("], 4)"));
  EXPECT_EQ(int{fltcalc.Designs().back().filter.order}, 4);
  EXPECT_THAT(TakeBoxes(), ElementsAre("Info: IIR-Ordnung ist gößer als 4, die maximale Ordnung "
                                       "ist z.Zt. auf 4 begrenzt"));
}

TEST_F(OnlineTest, AChannelWhoseFilterFailsIsMeasuredWithoutIt) {
  record.filtersActive = 1;
  fltcalc.AnswerOrder(0);
  EXPECT_EQ(Failure(), "Fehler aus Filter-DLL: Fehler: Filterordnung ist kleiner 1");
  fltcalc.AnswerOrder(8);
  fltcalc.AnswerResult(DesignResult::kBadAttenuations);
  EXPECT_EQ(Failure(), "Fehler aus StartDesign: Fehler bei Dämpfungswerten");
  // A result without a text of its own is reported by its number.
  fltcalc.AnswerResult(DesignResult{20});
  EXPECT_EQ(Failure(), "Fehler aus StartDesign: Unbekannter Fehler 20");
  fltcalc.RemoveEntryPoint(kEstimateOrderName);
  EXPECT_EQ(Failure(),
            "Fehler aus Hardwaretreiber: Fehler: DLL für Filterberechnung nicht korrekt geladen "
            "oder beschädigt");
  EXPECT_FALSE(fltcalc.IsLoaded());
}

TEST_F(OnlineTest, TheDesignLibraryIsFirstLookedForUnderItsDottedName) {
  record.filtersActive = 1;
  fltcalc.AnswerOrder(1);
  fltcalc.AnswerCoefficients({0.5, 0.5});
  // The copy is made while the library is still complete. Afterwards the one under the usual name
  // lacks an entry point, so the filter can only come from the dotted copy.
  system.hostFolder.Copy(system.hostFolder.Path(kDesignLibraryFile), "..FLTCALC.DLL");
  fltcalc.RemoveEntryPoint(kStartDesignName);
  EXPECT_EQ(Entries().at(0), "SetFilterList(0, 0, [0x400000, 0x400000], 1)");
}

TEST_F(OnlineTest, TheChannelNamesTheFirstOfItsEntries) {
  record.pids[1] = {1, 0.5, 250.0, 0.0, 1, 1.5, 2.5, -7.0, 4.0, 3};
  record.pwms[1] = {1, -2.0, 8.0, 90, 10, 1, PwmModulation::kFrequency, 50};
  record.curves[1] = {.points = 5, .on = 1};
  // Numbers may be parted by any of these white spaces. Reading ends at the "x", so the remaining
  // points are 0; 2.5 becomes 131072, and 12 is limited to 524287.
  record.curves[1].fileName.Assign(system.hostFolder.Write("curve", " 12\r\n-12.0\t+2.5e0 x 1"));
  card.info.pwmChannels.count = 2;
  host.rate = 1000.9;

  // With these parts the simulated design gives 0.75, -0.5, 0 and 1, -1, 0, not scaled.
  EXPECT_EQ(
      Entries(),
      (Calls{"SetPIDEntry(0, [0x600000, 0xC00000, 0x0, 0x7FFFFF, 0x800000, 0x0], 0, 2, "
             "1.5, 2.5, -7, 4, 1, 0)",
             "SetOnlineDA(0, 3, 1)", "SetPWMEntry(0, 1, 50, -2, 8, [90, 10, 1, 90, 10, 50])",
             "SetKennlinienEntry(0, [524287, -629145, 131072, 0, 0, 0])", ChannelWithList("101")}));
  // The output range is the larger magnitude of the two limits, -7 and 4.
  EXPECT_EQ(double{fltcalc.Designs().at(0).pid.outputRange}, 7.0);

  record.pids[1].active = 0;
  card.info.pwmChannels.count = 0;
  // With the controller off and the PWM entry refused, the curve's entry is the first one left,
  // and the channel names that.
  EXPECT_EQ(Entries().back(), ChannelWithList("105")) << "the PWM entry is refused";

  record.filterOn[1] = 0;
  EXPECT_EQ(Entries(), Calls{ChannelWithList("none")}) << "no list without trigger or filter";
}

TEST_F(OnlineTest, AControllerThatFailsSaysWhy) {
  record.pids[1].active = 1;
  EXPECT_EQ(Failure(), "Fehler aus StartDesign: Nachstellzeit ist Null (Tn)");
  // Each fault is met earlier in the set-up than the one before, so it hides the previous one and
  // nothing has to be repaired in between.
  fltcalc.RemoveEntryPoint(kStartDesignName);
  EXPECT_EQ(Failure(),
            "Fehler aus Onlineberechnung: Funktion StartDesign in Filterdll nicht gefunden");
  system.hostFolder.Remove(kDesignLibraryFile);
  EXPECT_EQ(Failure(), "Fehler aus Onlineberechnung: DLL FLTCALC.DLL kann nicht geladen werden");
}

TEST_F(OnlineTest, ACurveThatFailsSaysWhy) {
  SignalCurveEntry& curve = record.curves[1];
  curve.on = 1;
  EXPECT_EQ(Failure(), "Fehler aus Onlineliste: Keine Datei für Kennlinienskalierung angegeben");
  curve.fileName.Assign(system.hostFolder.Path("curve"));
  EXPECT_EQ(Failure(), "Fehler aus Onlineliste: Datei für Kennlinienskalierung nicht gefunden");
  system.hostFolder.Write("curve", "1");
  for (int32_t points : {-1, INT32_MAX}) {
    curve.points = points;
    EXPECT_EQ(Failure(),
              "Fehler aus Onlineliste: Ungültige Anzahl Punkte für Kennlinienskalierung");
  }
}

class FftTest : public BlockTest {
 protected:
  // Channel 1 is measured without a spectrum, so the places of 20 and 40 in the scan, 1 and 2,
  // differ from their places among the spectra, 0 and 1.
  FftTest() {
    record.fftActive = record.fftOn[20] = record.fftOn[40] = 1;
    record.fftPointsIndex = 0;
    record.ffts[20] = {FftSpectrum::kPower, FftParameter::kGain, 2.0};
    record.ffts[40] = {FftSpectrum::kPhase, FftParameter::kKaiser, 0.5};
    record.fftStep[40] = 64;
    card.info.analogInputs.count = 64;
  }

  Fltcalc fltcalc{system.hostFolder};
  InputSignalDefinition record = BipolarInputs({1, 20, 40});
};

TEST_F(FftTest, ChannelsJoinWithTheirGainOrTheirWindow) {
  fltcalc.AnswerCoefficients({1.0, -0.5});
  EXPECT_EQ(SetupCalls(record, {"FFT"}),
            (Calls{"FFT_SetPoints(0, 256)",
                   "FFT_AddChannelList(0, [1, 1, 0, 0, 0, 0], 0, 2, 2, 2, 256, 1000)",
                   "FFT_AddChannelList(0, [1, 2, 0, 0, 0, 0], 1, 0.5, 4, window, 256, 64)"}));
  // The window is scaled by 2^22, half the scale of the filters: 1.0 gives 0x400000 and -0.5 gives
  // 0xE00000.
  EXPECT_THAT(std::span(card.fftWindow).first(3), ElementsAre(0x400000, 0xE00000, 0));
  // The Kaiser window is requested as a low-pass design of order 255, one less than the 256
  // points.
  const DesignRecord expected{FrequencyUnit::kHertz,
                              1000,
                              20,
                              40,
                              10,
                              30,
                              AttenuationUnit::kDecibel,
                              3,
                              5,
                              255,
                              0.35,
                              DesignMethod{3},
                              FilterResponse::kLowPass,
                              FilterWindow::kKaiser,
                              0};
  EXPECT_EQ(std::memcmp(&fltcalc.Designs().at(0).filter, &expected, sizeof expected), 0);

  // With two converters a channel is named by its input there: 20 is input 4 of the second and 40
  // is input 24 of the first.
  card.info.SetExtension(kDualConverterExtension);
  EXPECT_THAT(SetupCalls(record, {"FFT_Add"}),
              ElementsAre(testing::HasSubstr("[1, 4, 1, 0"), testing::HasSubstr("[1, 24, 0, 0")));

  // If the window cannot be designed, channel 40 drops out and channel 20 keeps its spectrum. A
  // points index of 5 yields no spectra at all.
  fltcalc.AnswerResult(DesignResult::kInaccurate);
  EXPECT_EQ(SetupCalls(record, {"FFT_Add"}).size(), 1u);
  record.fftPointsIndex = 5;
  EXPECT_THAT(SetupCalls(record, {"FFT"}), IsEmpty());
  EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(FftTest, SpectraLeaveThroughTheSecondOutputOnceEveryChannelHasOne) {
  HostBlock& block = Place(record);
  card.inputCodes.resize(100);
  StartRun();
  // Two spectra wait for channel 20, 128 lines at full scale and 128 of 1. Both are fetched in one
  // read, and the first is what goes out.
  card.spectra[0].assign(128, 8388607);
  card.spectra[0].resize(256, 1);
  EXPECT_EQ(StepAndTake(block).values.size(), 8u);
  EXPECT_FALSE(block.Take(1));

  card.spectra[1].resize(128);
  card.spectra[1][127] = -8388607;
  StepAndTake(block);
  const DataBlock spectra = block.Take(1).value();
  EXPECT_EQ(spectra.header, (DataHeader{256, 3, 12, kUnwritten, 500.0 / 128, 0.0, 1.0, 2}));
  Values expected(256);
  for (int line = 0; line < 128; ++line) expected[2 * line] = 1.0f;
  expected[255] = -1.0f;
  EXPECT_EQ(spectra.values, expected);
  EXPECT_EQ(library.TakeCalls({"FFT_GetData"}),
            (Calls{"FFT_GetData(0, 0, 2)", "FFT_GetData(0, 1, 1)"}));
}

TEST_F(FftTest, OnlyInputsThatATervanoCardHasWithItsModuleGiveSpectra) {
  MakeTervano();
  card.inputCodes.resize(100);
  // An output needs a spectrum from every joined channel, so channel 20 is switched off to let
  // channel 40 decide alone. Channel 40 thereby becomes spectrum 0, which is the one filled below.
  record.fftOn[20] = 0;
  const struct {
    uint8_t inputsInFlash;
    int32_t moduleWord;
    // The module word can add input 40 to a count of 16 and take it away from a count of 144, so
    // the count in the flash does not settle it.
    bool hasInput40;
  } kCases[] = {{16, 0, false}, {16, 2, true}, {144, 0, true}, {144, 8, false}};
  for (const auto& row : kCases) {
    card.info.analogInputs.count = row.inputsInFlash;
    card.registers[9] = row.moduleWord;
    card.spectra[0].resize(128);
    HostBlock& block = Place(record);
    StartRun();
    StepAndTake(block);
    EXPECT_EQ(block.Take(1).has_value(), row.hasInput40) << row.moduleWord;
    host.Stop();
    host.Destroy(block);
  }
}

}  // namespace
}  // namespace kx9::sim

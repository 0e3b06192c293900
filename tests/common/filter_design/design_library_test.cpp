// The binding of FLTCALC, against the simulated library.
#include "common/filter_design/design_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "common/filter_design/online_filter.h"
#include "common/text.h"
#include "sim/fltcalc/fltcalc.h"

namespace kx9 {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr DesignRecord kLowPass{.samplingRate = 1000,
                                .corner1 = 100,
                                .corner2 = 150,
                                .corner3 = 250,
                                .corner4 = 320,
                                .passBandAttenuation = 1,
                                .stopBandAttenuation = 40,
                                .order = 4,
                                .window = FilterWindow::kHamming};

double DecibelAt(DesignKind kind, std::span<const double> coefficients, double hertz) {
  const auto magnitude = [hertz](std::span<const double> polynomial) {
    std::complex<double> sum;
    for (size_t k = 0; k < polynomial.size(); ++k) {
      sum += polynomial[k] * std::polar(1.0, -2 * std::numbers::pi * hertz / 1000 * k);
    }
    return std::abs(sum);
  };
  if (kind == DesignKind::kFir) return 20 * std::log10(magnitude(coefficients));
  double gain = 1;
  for (size_t i = 0; i < coefficients.size(); i += 6) {
    gain *= magnitude(coefficients.subspan(i, 3)) / magnitude(coefficients.subspan(i + 3, 3));
  }
  return 20 * std::log10(gain);
}

class DesignLibraryTest : public testing::Test {
 protected:
  sim::HostFolder folder;
  sim::Fltcalc fltcalc{folder};
};

TEST_F(DesignLibraryTest, DesignedFiltersMeetTheirToleranceScheme) {
  const struct {
    FilterResponse response;
    std::vector<double> passed, stopped;
  } cases[] = {
      {FilterResponse::kLowPass, {0, 100}, {150, 490}},
      {FilterResponse::kHighPass, {150, 500}, {5, 100}},
      {FilterResponse::kBandPass, {150, 200, 250}, {100, 320}},
      {FilterResponse::kBandStop, {0, 100, 320, 500}, {150, 200, 250}},
  };
  const DesignLibrary library(kDesignLibraryFile);
  for (const DesignKind kind : {DesignKind::kFir, DesignKind::kIir}) {
    for (const auto& [response, passed, stopped] : cases) {
      SCOPED_TRACE(Concat("kind ", int(kind), ", response ", int(response)));
      DesignRecord record = kLowPass;
      record.response = response;
      library.EstimateOrder(kind, record);
      const FilterDesign design = library.DesignFilter(kind, record);

      ASSERT_EQ(design.result, DesignResult::kSuccess);
      for (double hertz : passed) {
        EXPECT_NEAR(DecibelAt(kind, design.coefficients, hertz), 0, 1.001);
      }
      for (double hertz : stopped) EXPECT_LT(DecibelAt(kind, design.coefficients, hertz), -40);
    }
  }
}

TEST_F(DesignLibraryTest, WhatDescribesNoFilterNeverReachesTheLibrary) {
  const struct {
    DesignKind kind;
    int order;
    DesignResult result;
  } cases[] = {
      {DesignKind::kPid, 4, DesignResult::kTypeUnavailable},
      {DesignKind::kFir, -2, DesignResult::kUndefinedOrder},
      {DesignKind::kIir, INT32_MAX, DesignResult::kOrderTooHigh},
  };
  const DesignLibrary library(kDesignLibraryFile);
  for (const auto& [kind, order, result] : cases) {
    const FilterDesign design = library.DesignFilter(kind, {.order = order});
    EXPECT_EQ(design.result, result);
    EXPECT_THAT(design.coefficients, IsEmpty());
  }
  EXPECT_THAT(fltcalc.Designs(), IsEmpty());
}

TEST_F(DesignLibraryTest, MissingEntryPointsAreToldApartAndTheLibraryIsFreed) {
  EXPECT_FALSE(DesignLibrary("ELSEWHERE.DLL").IsLoaded());

  fltcalc.RemoveEntryPoint(kStartDesignName);
  {
    const DesignLibrary library(kDesignLibraryFile);
    EXPECT_TRUE(fltcalc.IsLoaded());
    EXPECT_TRUE(library.HasEstimateOrder());
    EXPECT_FALSE(library.HasStartDesign());
    const FilterDesign design = library.DesignFilter(DesignKind::kIir, kLowPass);
    EXPECT_FALSE(design.IsUsable());
    EXPECT_THAT(design.coefficients, testing::AllOf(testing::SizeIs(12), Each(0.0)));
  }
  EXPECT_FALSE(fltcalc.IsLoaded());

  fltcalc.RemoveEntryPoint(kEstimateOrderName);
  DesignRecord record = kLowPass;
  DesignLibrary(kDesignLibraryFile).EstimateOrder(DesignKind::kFir, record);
  EXPECT_EQ(int{record.order}, 4);
}

TEST_F(DesignLibraryTest, AControllerIsDesignedForTheLargerOutputLimit) {
  const PidDesign design = DesignLibrary(kDesignLibraryFile)
                               .DesignPid({.controllerType = 1,
                                           .p = 2,
                                           .i = 64,
                                           .d = 0.00390625,
                                           .minimumOutput = -8,
                                           .maximumOutput = 5,
                                           .samplingRate = 128});

  EXPECT_EQ(double{fltcalc.Designs().at(0).pid.outputRange}, 8);
  EXPECT_THAT(design.coefficients, ElementsAre(0.75, -0.75, 0.125, 1, -1, 0));
  EXPECT_EQ(design.resultValue, 0.25);
  EXPECT_EQ(design.resultInteger, 2);
}

TEST(FitToDsp, OneCoefficientBeyondTheFractionsHalvesEverySection) {
  std::vector<double> fits = {1, -1, 0.5, 1, -1, 0.5};
  EXPECT_EQ(FitToDsp(DesignKind::kIir, fits), OnlineFilterKind::kIir);
  EXPECT_THAT(fits, ElementsAre(1, -1, 0.5, 1, -1, 0.5));

  std::vector<double> beyond = {0.2, 0.4, 0.2, 1, 0.5, 0.25, 0.1, 0.2, 0.1, 1, -1.8, 0.9};
  EXPECT_EQ(FitToDsp(DesignKind::kIir, beyond), OnlineFilterKind::kIirHalvedDenominator);
  EXPECT_THAT(beyond, ElementsAre(0.2, 0.4, 0.2, 0.5, 0.25, 0.125, 0.1, 0.2, 0.1, 0.5, -0.9, 0.45));
}

}  // namespace
}  // namespace kx9

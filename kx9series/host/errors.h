// Errors and warnings. DIAdem looks their numbers up in our message file and inserts the text.
#pragma once

#include <cstdint>
#include <string>

#include "kx9series/host/messages.h"

namespace kx9::driver {

enum class DriverError : int32_t {
  kNone = 0,
  kDeviceSetUp = 2,
  kChannelOutOfRange = 4,
  kKindNotSupported = 5,
  kOutputOutOfRange = 8,
  kOverrun = 10,
  kChannelOrder = 12,
  kSampleRate = 16,
  kGroupWithoutDevice = 18,
  kNoMemory = 20,
  kModeNotSupported = 22,
  kFilterDesign = 25,
  kGroupConditionText = 33,
  kGroupConditionCode = 34,
  kSeveralDevices = 35,
  kSecondDiskGroup = 36,
  kBadSetting = 37,
  kCardNotOpen = 53,  // With `MessageFlag::kClear`: start and stop trigger do not go together.
  kCurveFile = 54,
  kDatChannel = 55,
  kLinearisedToDisk = 57,
  kDigitalFirst = 61,
  kFinalize = 64,
  kFilterLibrary = 67,
  kFilterEntryPoint = 68,
  kCounterAfterDigital = 69,
  kNotOnPeripheryModule = 70,
  kPwmFrequencyTooLow = 71,
  kGeneratorMultiplier = 74,
  kCardUnsuitable = 75,  // Not installed, or its firmware is too old.
  kOutputNotServed = 76,
  kDataFile = 77,
  kChannelRefused = 78,
};

enum class DriverWarning : int32_t {
  kReadoutNotActive = 1,
  kAcquisitionNotActive = 2,
  kOverrun = 10,
};

// Tells DIAdem at once, and keeps the error pending. The first form passes the flag that belongs
// to the error; the second is for the two errors that come with either.
void ReportDriverError(DriverError error, const std::string& text = "");
void ReportDriverError(DriverError error, const std::string& text, MessageFlag flag);

// Leaves a pending error as it is, and makes none.
void ReportDriverWarning(DriverWarning warning, const std::string& text = "");

// A loop stops once an error is pending, even one of an earlier command. Those of finalising and
// starting test after each element, so that the first always runs; the channel loops of the set-up
// test before the first too. The device set-up repeats a pending error for each device instead, a
// group's hand-over runs whole, and the end heeds no pending error, so that no card is left
// running.
bool NoErrorPending();
void ClearDriverError();

}  // namespace kx9::driver

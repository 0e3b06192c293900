// The catalogue of host commands that the DSP's boot program and kernel understand.
#pragma once

#include <cstdint>

namespace kx9::driver {

// Names one command by the host command's vector and, where several commands share a vector, by
// the word that picks one of them. `kStopMeasurement`, for instance, is vector 116 followed by 5.
// An absent part is -1, so that 0 remains usable as a real vector or word.
struct DspCommand {
  static constexpr int32_t kNone = -1;

  int32_t vector = kNone;
  int32_t word = kNone;  // Sent right after the host command, before the words out.
};

namespace command {

// Words without a host command: the way online functions are created.
inline constexpr DspCommand kDataChannel{};

inline constexpr DspCommand kReadParameter{.vector = 66};
inline constexpr DspCommand kWriteParameter{.vector = 67};
inline constexpr DspCommand kReadFlash{.vector = 68};
inline constexpr DspCommand kAcquisitionStatus{.vector = 80};
inline constexpr DspCommand kAcquisitionData{.vector = 81};
inline constexpr DspCommand kBusConfiguration{.vector = 86};
inline constexpr DspCommand kProgramRecord{.vector = 87};
// Takes a group mask and answers two words: the flags of the groups, then the free count.
inline constexpr DspCommand kOutputStatus{.vector = 88};
// The word is data here, not a selector: the number of words in a frame. For frames of 2 words
// this is vector 89 with word 2, followed by the codes. The DSP answers two words, and the second
// is 0 when it took them.
constexpr DspCommand OutputData(int32_t frameWords) { return {.vector = 89, .word = frameWords}; }
inline constexpr DspCommand kRealtimeStatus{.vector = 90};
inline constexpr DspCommand kRealtimeData{.vector = 91};

inline constexpr DspCommand kSingleConversion{.vector = 104};
// Takes the channel, then the code.
inline constexpr DspCommand kAnalogOutput{.vector = 105};
inline constexpr DspCommand kCounterValue{.vector = 106};
inline constexpr DspCommand kReadTtlPort{.vector = 107};
inline constexpr DspCommand kWriteTtlPort{.vector = 108};
inline constexpr DspCommand kTtlDirection{.vector = 109};

// Shared by the commands below, so none of them can be recognised by its vector alone; a new one
// needs a word that its group does not use yet.
inline constexpr int32_t kSystemVector = 115;
inline constexpr DspCommand kMemoryMap{.vector = kSystemVector, .word = 1};
inline constexpr DspCommand kKernelVersion{.vector = kSystemVector, .word = 3};
// Answers two words; a second word other than 0 is a refusal. In software AD mode `ConfigMeasure`
// sends `kSoftwareAdMode` and `kSoftwareAdSize` before it.
inline constexpr DspCommand kConfigureMeasurement{.vector = kSystemVector, .word = 4};
inline constexpr DspCommand kTriggerMode{.vector = kSystemVector, .word = 5};
inline constexpr DspCommand kTriggerDelay{.vector = kSystemVector, .word = 6};
inline constexpr DspCommand kPrepareMeasurement{.vector = kSystemVector, .word = 9};
inline constexpr DspCommand kModelTable{.vector = kSystemVector, .word = 13};
inline constexpr DspCommand kCardRevision{.vector = kSystemVector, .word = 14};

inline constexpr int32_t kAcquisitionVector = 116;
inline constexpr DspCommand kAddGroupA{.vector = kAcquisitionVector, .word = 1};
inline constexpr DspCommand kResetMeasurement{.vector = kAcquisitionVector, .word = 2};
inline constexpr DspCommand kStartMeasurement{.vector = kAcquisitionVector, .word = 4};
inline constexpr DspCommand kStopMeasurement{.vector = kAcquisitionVector, .word = 5};
inline constexpr DspCommand kBeginOnlineSetup{.vector = kAcquisitionVector, .word = 8};
inline constexpr DspCommand kLoadOnlineChain{.vector = kAcquisitionVector, .word = 9};
inline constexpr DspCommand kAddGroupB{.vector = kAcquisitionVector, .word = 10};
inline constexpr DspCommand kAddGroupC{.vector = kAcquisitionVector, .word = 11};
inline constexpr DspCommand kSoftwareAdMode{.vector = kAcquisitionVector, .word = 16};
// Takes one word, the block size, which `SoftwareAdSizeSend` makes a power of two of at least 2.
inline constexpr DspCommand kSoftwareAdSize{.vector = kAcquisitionVector, .word = 17};
// `DmaModeEnable` counts this as done only when the DSP answers 0.
inline constexpr DspCommand kDmaMode{.vector = kAcquisitionVector, .word = 18};
inline constexpr DspCommand kWordsPerScan{.vector = kAcquisitionVector, .word = 19};
inline constexpr DspCommand kSmsMode{.vector = kAcquisitionVector, .word = 21};
inline constexpr DspCommand kSampleClock{.vector = kAcquisitionVector, .word = 24};

inline constexpr int32_t kOutputVector = 117;
// Takes four words: channel, repeat flag, twice the value count plus 1, and the value count.
inline constexpr DspCommand kAddOutputGroup{.vector = kOutputVector, .word = 1};
inline constexpr DspCommand kResetOutput{.vector = kOutputVector, .word = 2};
// `DaReset` sends this before `kResetOutput` and gives up when it fails.
inline constexpr DspCommand kClearOutput{.vector = kOutputVector, .word = 3};
inline constexpr DspCommand kStartOutput{.vector = kOutputVector, .word = 5};
inline constexpr DspCommand kStopOutput{.vector = kOutputVector, .word = 6};
// Takes the divider of the converter clock, not a rate in Hz: at 40 MHz, 4000 stands for 10 kHz.
inline constexpr DspCommand kOutputRate{.vector = kOutputVector, .word = 7};

inline constexpr int32_t kRealtimeVector = 118;
inline constexpr DspCommand kAddRealtimeFunction{.vector = kRealtimeVector, .word = 1};
inline constexpr DspCommand kClearRealtimeFunctions{.vector = kRealtimeVector, .word = 2};
inline constexpr DspCommand kRealtimeStart{.vector = kRealtimeVector, .word = 5};
inline constexpr DspCommand kRealtimeStop{.vector = kRealtimeVector, .word = 6};
inline constexpr DspCommand kPwmValue{.vector = kRealtimeVector, .word = 9};
inline constexpr DspCommand kRealtimeRate{.vector = kRealtimeVector, .word = 10};
inline constexpr DspCommand kPwmFrequency{.vector = kRealtimeVector, .word = 11};
inline constexpr DspCommand kPwmDuty{.vector = kRealtimeVector, .word = 12};
inline constexpr DspCommand kPwmMode{.vector = kRealtimeVector, .word = 13};

inline constexpr int32_t kExtensionVector = 119;
inline constexpr DspCommand kTtlExtensions{.vector = kExtensionVector, .word = 1};
inline constexpr DspCommand kRelay{.vector = kExtensionVector, .word = 3};

}  // namespace command
}  // namespace kx9::driver

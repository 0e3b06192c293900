/*
 * Ties the names that scripts use to fields of the driver's settings, each with its scope, type
 * and limits. The catalogue reads the table to announce the variables, and fVariableDo reads it to
 * serve them: it picks an entry by index, works out the card, channel and block, and calls the
 * field's `get` or `set`. The table itself is constant, so what a script changes lies in the
 * settings behind the fields. Both users take the index from this one table, which keeps the keys
 * and the served entries in step.
 */
#include "kx9series/gpi/variables/variable_table.h"

#include "common/converter_codes.h"

namespace kx9::driver {
namespace {

using enum VariableScope;

// The limits are kept as doubles, which hold every 32-bit integer exactly. The type tag makes
// fVariableDo turn them back into a 32-bit integer before it hands them to DIAdem.
constexpr VariableRange Integer(int32_t minimum, int32_t maximum) {
  return {VariableType::kInteger, static_cast<double>(minimum), static_cast<double>(maximum)};
}

// The type tag also fixes the size of the host's value: 8 bytes are copied here, against 4 for an
// integer.
constexpr VariableRange Double(double minimum, double maximum) {
  return {VariableType::kDouble, minimum, maximum};
}

constexpr VariableRange kZeroOrOne = Integer(0, 1);
// Shared by the setting "PWM_Out_BaseFreq" and the command parameter "BaseFreq", so a change here
// moves the limits of both.
constexpr VariableRange kPwmFrequency = Integer(7, 16'777'215);
constexpr VariableRange kVolts = Double(-10, 10);
// The limits are left at 0 and mean nothing, because fVariableDo does not answer a request for the
// minimum or maximum of a text.
constexpr VariableRange kFileName{VariableType::kText};

// For variables that only describe a command parameter. Reading one delivers 0 in the variable's
// own type and writing one changes nothing. That differs from an entry without a field, where a
// read leaves DIAdem's value as it was.
constexpr SettingField kAlwaysZero{
    .get = [](const SettingPlace&) -> SettingValue { return 0; },
    .set = [](const SettingPlace&, const SettingValue&) {},
};

// A field that holds a 12-bit code.
template <const SettingField& kCode>
constexpr SettingField kInVolts{
    .get = [](const SettingPlace& place) -> SettingValue {
      // The setting stays a code, and volts exist only on the way in and out. A script that reads
      // back a value gets the volts of the stored code, which may differ slightly from what it
      // wrote, since 12 bits give only 4096 steps.
      return CodeToVolts12(AsInteger(kCode.get(place)));
    },
    .set = [](const SettingPlace& place,
              const SettingValue& volts) { kCode.set(place, VoltsToCode12(AsNumber(volts))); },
};

// Works on a copy and redirects the entry to the counter block. PlaceOf passes `inputKind` on to
// the field, so without this wrapper the entry would address the analog inputs, which are the
// default.
constexpr DriverVariable OfCounter(DriverVariable variable) {
  variable.inputKind = InputKind::kCounter;
  return variable;
}

// The same for outputs: the default is the function generator block, so an entry for a PWM output
// setting has to name its block here.
constexpr DriverVariable OfPwm(DriverVariable variable) {
  variable.outputKind = OutputKind::kPwm;
  return variable;
}

// The position of an entry is its key, so inserting or moving one renumbers those after it. Names
// have at most 16 characters, which fill the 17-byte name field together with a NUL. "OnlineCalc"
// has no field, so reads and writes of it do nothing. The entries from "Karte" to "DAKanal" must
// stay even though they store nothing, because the catalogue looks up the types of command
// parameters among them. The Trig1 and Trig2 entries use the same members, once in the start
// trigger and once in the stop trigger.
constexpr DriverVariable kVariables[] = {
    {"InputRange", kCard, kZeroOrOne, kField<&TInterruptMeasurementSettings::InputRange>},
    {"OutputRange", kCard, kZeroOrOne, kField<&TInterruptMeasurementSettings::OutputRange>},
    {"MeasMode", kCard, kZeroOrOne, kField<&TCardConfig::Eingangsart>},
    {"ExtTrigger", kCard, kZeroOrOne, kField<&TCardConfig::TrigFlanke>},
    {"HoldVolt", kCard, kZeroOrOne, kField<&TCardConfig::AusgHalt>},
    {"ADCType", kCard, kZeroOrOne, kField<&TCardConfig::ADConv>},
    {"DACType", kCard, kZeroOrOne, kField<&TCardConfig::DAConv>},
    {"MasterSlave", kCard, Integer(0, 2), kField<&TCardConfig::SMS>},
    {"Oversampling", kChannel, Integer(0, 4), kField<&TInputChannelConfig::Oversmpl>},
    {"OnlineCalc", kChannel, Integer(0, 0)},

    OfCounter({"CounterMode", kChannel, Integer(0, 3), kField<&TInputChannelConfig::Zaehlart>}),
    OfCounter(
        {"CounterPreset", kChannel, Integer(0, 16'777'215), kField<&TInputChannelConfig::Counter>}),
    OfCounter({"CounterEdge", kChannel, kZeroOrOne, kField<&TInputChannelConfig::extFlanke>}),
    OfCounter({"CounterRslt", kChannel, Integer(0, 3), kField<&TInputChannelConfig::Aufloesung>}),

    {"EnableTrigger", kCard, kZeroOrOne, kField<&TInputTypeBlock::ActTrig>},
    {"WaitForStartTrig", kCard, kZeroOrOne, kField<&TInputTypeBlock::WfST>},
    {"Retrigger", kChannel, kZeroOrOne, kField<&TTriggerEntry::Retrig>},
    {"Trig1PrePost", kCard, Integer(-2048, 2048), kField<&TInputTypeBlock::PreTrig>},
    {"Trig2PrePost", kCard, Integer(-2048, 2048), kField<&TInputTypeBlock::PostTrig>},

    {"EnableTrig1", kChannel, kZeroOrOne, kStartTriggerField<&TriggerSettings::Akt>},
    {"SetTrig1Type", kChannel, Integer(0, 9), kStartTriggerField<&TriggerSettings::Typ>},
    {"SetTrig1Value1", kChannel, kVolts, kInVolts<kStartTriggerField<&TriggerSettings::Val1>>},
    {"SetTrig1Value2", kChannel, kVolts, kInVolts<kStartTriggerField<&TriggerSettings::Val2>>},
    {"Trig1FromStart", kChannel, kZeroOrOne, kStartTriggerField<&TriggerSettings::AbSta>},
    {"SetTrig1Meas", kChannel, Integer(0, 2), kStartTriggerField<&TriggerSettings::Mess>},
    {"SetTrig1Bit", kChannel, kZeroOrOne, kStartTriggerField<&TriggerSettings::UseTTL>},
    {"Trig1BitChannel", kChannel, Integer(0, 31), kStartTriggerField<&TriggerSettings::Klem>},
    {"Trig1BitLevel", kChannel, kZeroOrOne, kStartTriggerField<&TriggerSettings::TTLFla>},
    {"Trig1BitStartLvl", kChannel, kZeroOrOne, kStartTriggerField<&TriggerSettings::StartL>},

    {"EnableTrig2", kChannel, kZeroOrOne, kStopTriggerField<&TriggerSettings::Akt>},
    {"SetTrig2Type", kChannel, Integer(0, 9), kStopTriggerField<&TriggerSettings::Typ>},
    {"SetTrig2Value1", kChannel, kVolts, kInVolts<kStopTriggerField<&TriggerSettings::Val1>>},
    {"SetTrig2Value2", kChannel, kVolts, kInVolts<kStopTriggerField<&TriggerSettings::Val2>>},
    {"Trig2FromStart", kChannel, kZeroOrOne, kStopTriggerField<&TriggerSettings::AbSta>},
    {"SetTrig2Meas", kChannel, Integer(0, 2), kStopTriggerField<&TriggerSettings::Mess>},
    {"SetTrig2Bit", kChannel, kZeroOrOne, kStopTriggerField<&TriggerSettings::UseTTL>},
    {"Trig2BitChannel", kChannel, Integer(0, 31), kStopTriggerField<&TriggerSettings::Klem>},
    {"Trig2BitLevel", kChannel, kZeroOrOne, kStopTriggerField<&TriggerSettings::TTLFla>},
    {"Trig2BitStartLvl", kChannel, kZeroOrOne, kStopTriggerField<&TriggerSettings::StartL>},

    {"FuncGen_Function", kChannel, Integer(0, 6), kField<&TFunktionsgenerator::Funktion>},
    {"FuncGen_Ampl", kChannel, kVolts, kField<&TFunktionsgenerator::Ampl>},
    {"FuncGen_Offset", kChannel, kVolts, kField<&TFunktionsgenerator::Offs>},
    {"FuncGen_Phase", kChannel, Double(-360, 360), kField<&TFunktionsgenerator::Phase>},
    {"FuncGen_Multipl", kChannel, Double(1, 100), kField<&TFunktionsgenerator::Multi>},
    {"FuncGen_File", kChannel, kFileName, kField<&TFunktionsgenerator::HDatNam>},
    {"FuncGen_FileChan", kChannel, Integer(0, 31), kField<&TFunktionsgenerator::Dat_Kanal>},
    {"FuncGen_SnglSht", kChannel, kZeroOrOne, kField<&TFunktionsgenerator::SnglSht>},
    OfPwm({"PWM_Out_BaseFreq", kChannel, kPwmFrequency, kField<&TBlockOutputChannel::PWMArr>}),
    {"OnlineScale", kCard, kZeroOrOne, kField<&TInputTypeBlock::Maskierung>},
    {"OnlineScaleFile", kCard, kFileName, kField<&TInputTypeBlock::datname>},
    {"FuncGen_BaseFreq", kCard, Integer(1, 100'000), kField<&TOutputData::Frequenz>},
    {"FuncGen_NoV", kCard, Integer(1, 100'000), kField<&TFunktionsgenerator::NumberOfValues>},

    {"Karte", kParameter, Integer(0, 3), kAlwaysZero},
    {"Kanal", kParameter, Integer(0, 63), kAlwaysZero},
    {"Volt", kParameter, kVolts, kAlwaysZero},
    {"Pegel", kParameter, kZeroOrOne, kAlwaysZero},
    {"BaseFreq", kParameter, kPwmFrequency, kAlwaysZero},
    {"Verhaeltnis", kParameter, Integer(-100, 200), kAlwaysZero},
    {"ADKanal", kParameter, Integer(0, 64), kAlwaysZero},
    {"DAKanal", kParameter, Integer(0, 64), kAlwaysZero},

    {"PGAGain", kChannel, Integer(0, 3), kField<&TInputChannelConfig::PGA>},
    OfPwm({"PWMOrFM", kChannel, kZeroOrOne, kField<&TBlockOutputChannel::PWMOrFM>}),

    {"PIDAktiv", kChannel, kZeroOrOne, kField<&TPidEntry::PIDAktiv>},
    {"PIDArt", kChannel, Integer(0, 2), kField<&TPidEntry::PIDRegler>},
    {"PIDPAnteil", kChannel, Double(0, 100), kField<&TPidEntry::PIDP>},
    {"PIDIAnteil", kChannel, Double(0, 100), kField<&TPidEntry::PIDI>},
    {"PIDDAnteil", kChannel, Double(0, 100), kField<&TPidEntry::PIDD>},
    {"PIDGain", kChannel, Double(0, 100), kField<&TPidEntry::PIDGain>},
    {"PIDMin", kChannel, kVolts, kField<&TPidEntry::PIDMin>},
    {"PIDMax", kChannel, kVolts, kField<&TPidEntry::PIDMax>},
    {"PIDSollwert", kChannel, kVolts, kField<&TPidEntry::PIDSoll>},
    {"PIDDAKanal", kChannel, Integer(0, 64), kField<&TPidEntry::PIDDA>},

    {"FilterAktiv", kChannel, kZeroOrOne, kField<&TInputChannelConfig::FltEn>},
    {"FilterArt", kChannel, kZeroOrOne, kField<&TInputChannelConfig::FltMds>},
    {"FilterFreqGang", kChannel, Integer(0, 3), kField<&TInputChannelConfig::FltArt>},
    {"FilterFreq1", kChannel, Integer(0, 999'999), kField<&TInputChannelConfig::Frq0>},
    {"FilterFreq2", kChannel, Integer(0, 999'999), kField<&TInputChannelConfig::Frq1>},
    {"FilterFreq3", kChannel, Integer(0, 999'999), kField<&TInputChannelConfig::Frq2>},
    {"FilterFreq4", kChannel, Integer(0, 999'999), kField<&TInputChannelConfig::Frq3>},
    {"FilterEntwurf", kChannel, Integer(0, 7), kField<&TInputChannelConfig::Entwrf>},
    {"FilterFenster", kChannel, Integer(0, 7), kField<&TInputChannelConfig::FltPrm0>},
    {"FilterSperrDmpf", kChannel, Integer(0, 99), kField<&TInputChannelConfig::Spdmpf>},
    {"FilterDurchlDmpf", kChannel, Integer(0, 99), kField<&TInputChannelConfig::Dldmpf>},
    {"FilterDaempfUnit", kChannel, Integer(0, 0), kField<&TInputChannelConfig::Dmpf>},
    {"FilterFreqUnit", kChannel, Integer(0, 0), kField<&TInputChannelConfig::FrqUnt>},

    {"OPWMAktiv", kChannel, kZeroOrOne, kField<&TInputChannelConfig::PWAkt>},
    {"OPWMMinV", kChannel, kVolts, kField<&TInputChannelConfig::V_Min>},
    {"OPWMMaxV", kChannel, kVolts, kField<&TInputChannelConfig::V_Max>},
    {"OPWMMinPPV", kChannel, Integer(0, 100), kField<&TInputChannelConfig::PPVMin>},
    {"OPWMMaxPPV", kChannel, Integer(0, 100), kField<&TInputChannelConfig::PPVMax>},
    {"OPWMKanal", kChannel, Integer(0, 64), kField<&TInputChannelConfig::OPWMKl>},
    {"OPWMFrequenz", kChannel, Integer(0, 500'000), kField<&TInputChannelConfig::PWHz>},
    {"OPWMPWMOrFM", kChannel, kZeroOrOne, kField<&TInputChannelConfig::OPoF>},
};

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it. It does not check an
// index, so callers compare theirs with `size()` first.
std::span<const DriverVariable> DriverVariableTable() { return kVariables; }

}  // namespace kx9::driver

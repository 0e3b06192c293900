/*
 * Holds the tables that tie each key name of a configuration text to a settings field and to a
 * pair of functions that spell the value and read it back. TextKeysOf picks the table by the kind
 * of configuration. Writer and parser work from the same rows, so a key added here serves both
 * directions. The forms come first, then the two row builders, then the tables, since each part is
 * built from the one before it at compile time.
 */
#include "kx9series/config/text_keys.h"

#include "common/converter_codes.h"
#include "common/number_text.h"
#include "common/text.h"

namespace kx9::driver {
namespace {

// The default form of a row. kSwitch borrows its writer, so it has to be defined before that one.
// The two differ in reading: "17" is 17 here, but 1 for a switch, which looks no further than the
// first character.
constexpr TextForm kInteger{
    .write = [](const SettingValue& value) { return Concat(AsInteger(value)); },
    .read = [](std::string_view text) -> SettingValue { return ReadLeadingInteger(text); },
};

// Only the first character counts.
constexpr TextForm kSwitch{
    .write = kInteger.write,
    .read = [](std::string_view text) -> SettingValue { return text.starts_with('1') ? 1 : 0; },
};

// The one form that sets isText. The others leave it at false and carry numbers, even where the
// text is a converter code.
constexpr TextForm kText{
    .write = [](const SettingValue& value) { return std::string(AsText(value)); },
    .read = [](std::string_view text) -> SettingValue { return text; },
    .isText = true,
};

// The two numbers go to the writer alone. Changing them for a key alters the texts written from
// then on, while reading stays as it is.
template <int kPrecision, int kDecimals>
constexpr TextForm kFixed{
    .write =
        [](const SettingValue& value) {
          // The precision comes before the decimals, so kFixed<11, 6> asks for a precision of 11
          // with 6 decimals.
          return FormatFixed(AsNumber(value), kPrecision, kDecimals);
        },
    .read = [](std::string_view text) -> SettingValue { return StrToFloatComma(text); },
};

// For settings kept in volts whose text holds an integer converter code. The two functions have to
// be inverses of the same width, or a value would change its size each time it is saved and
// loaded. A volt value between two codes does not come back exactly, since the text can hold only
// whole codes.
template <auto kToCode, auto kToVolts>
constexpr TextForm kCode{
    .write = [](const SettingValue& value) { return Concat(kToCode(AsNumber(value))); },
    .read = [](std::string_view text) -> SettingValue {
      // The text is a code, not a voltage, so it must pass through the integer reader before it is
      // converted.
      return kToVolts(ReadLeadingInteger(text));
    },
};
// Pairs both directions once, so that a row cannot mix a 12-bit writer with a 16-bit reader.
constexpr TextForm kCode12 = kCode<VoltsToCode12, CodeToVolts12>;
constexpr TextForm kCode16 = kCode<VoltsToCode16, CodeToVolts16>;

// Stored texts hold a phase and a gain as codes too, but neither ends at 10.
template <int kBits>
constexpr TextForm kUnlimitedCode{
    .write =
        [](const SettingValue& value) {
          // The writer and the reader take the same kBits. The width belongs to the stored format:
          // Phase is spelled with 12 bits and PIDGain with 16, and reading one with the other's
          // width would scale it wrongly.
          return Concat(ValueToUnlimitedCode(AsNumber(value), kBits));
        },
    .read = [](std::string_view text) -> SettingValue {
      return UnlimitedCodeToValue(ReadLeadingInteger(text), kBits);
    },
};

// For a value that stands once in the text. The default form lets the many integer rows name just
// their key and field.
constexpr TextKey Single(std::string_view name, SettingField field, TextForm form = kInteger) {
  return {name, field, form, false};
}

// Differs from Single in isList alone. The flag has to suit the field, as a row gives no other
// sign that its value repeats per channel.
constexpr TextKey List(std::string_view name, SettingField field, TextForm form = kInteger) {
  return {name, field, form, true};
}

// The strings are the stored format, while the member names are not, and the two may differ:
// "50HzTest" lies in Test50Hz, because a C++ name cannot begin with a digit. A changed string
// would no longer match the texts saved before. The rows draw on two structures, since the input
// and output ranges lie in the interrupt measurement settings and not in TCardConfig.
constexpr TextKey kBoardKeys[] = {
    Single("DiskDatName", kField<&TCardConfig::DiskDatName>, kText),
    Single("InputRange", kField<&TInterruptMeasurementSettings::InputRange>),
    Single("OutputRange", kField<&TInterruptMeasurementSettings::OutputRange>),
    Single("Eingangsart", kField<&TCardConfig::Eingangsart>),
    Single("50HzTest", kField<&TCardConfig::Test50Hz>),
    Single("TrigVerz", kField<&TCardConfig::TrigVerz>),
    Single("AusgHalt", kField<&TCardConfig::AusgHalt>),
    Single("Sprache", kField<&TCardConfig::Sprache>),
    Single("TrigFlanke", kField<&TCardConfig::TrigFlanke>),
    Single("ADConv", kField<&TCardConfig::ADConv>),
    Single("DAConv", kField<&TCardConfig::DAConv>),
    Single("SMS", kField<&TCardConfig::SMS>),
    Single("SwAdTeil", kField<&TCardConfig::SwAdTeil>),
    Single("SwAdSize", kField<&TCardConfig::SwAdSize>),
    Single("MeasStatus", kField<&TCardConfig::MeasStatus>),
    Single("StateChannelNr", kField<&TCardConfig::StateChannelNr>),
};

constexpr TextKey kInputKeys[] = {
    Single("Maskierung", kField<&TInputTypeBlock::Maskierung>),
    Single("datname", kField<&TInputTypeBlock::datname>, kText),
    Single("extTakt", kField<&TInputTypeBlock::extTakt>),

    List("Oversmpl", kField<&TInputChannelConfig::Oversmpl>),
    List("Knldt", kField<&TInputChannelConfig::Knldt>, kText),
    List("Knlpkt", kField<&TInputChannelConfig::Knlpkt>),
    List("Knlakt", kField<&TInputChannelConfig::Knlakt>),
    List("PWAkt", kField<&TInputChannelConfig::PWAkt>),
    List("PWHz", kField<&TInputChannelConfig::PWHz>),
    List("PPVMin", kField<&TInputChannelConfig::PPVMin>),
    List("PPVMax", kField<&TInputChannelConfig::PPVMax>),
    List("OPWMKl", kField<&TInputChannelConfig::OPWMKl>),
    List("OPoF", kField<&TInputChannelConfig::OPoF>),
    List("V_Min", kField<&TInputChannelConfig::V_Min>, kFixed<2, 8>),
    List("V_Max", kField<&TInputChannelConfig::V_Max>, kFixed<2, 8>),
    List("Zaehlart", kField<&TInputChannelConfig::Zaehlart>),
    List("extFlanke", kField<&TInputChannelConfig::extFlanke>),
    List("Counter", kField<&TInputChannelConfig::Counter>),
    List("Aufloesung", kField<&TInputChannelConfig::Aufloesung>),
    List("InkrSWRst", kField<&TInputChannelConfig::InkrSWRst>),
    List("InkrHWRst", kField<&TInputChannelConfig::InkrHWRst>),
    List("InkrHWRstFln", kField<&TInputChannelConfig::InkrHWRstFln>),
    List("InkrInter", kField<&TInputChannelConfig::InkrInter>),
    List("IkrTRes", kField<&TInputChannelConfig::IkrTRes>),
    List("IkrTDir", kField<&TInputChannelConfig::IkrTDir>),
    List("FltEn", kField<&TInputChannelConfig::FltEn>),
    List("FltMds", kField<&TInputChannelConfig::FltMds>),
    List("FltArt", kField<&TInputChannelConfig::FltArt>),
    List("Entwrf", kField<&TInputChannelConfig::Entwrf>),
    List("Frq0", kField<&TInputChannelConfig::Frq0>),
    List("Frq1", kField<&TInputChannelConfig::Frq1>),
    List("Frq2", kField<&TInputChannelConfig::Frq2>),
    List("Frq3", kField<&TInputChannelConfig::Frq3>),
    List("Dmpf", kField<&TInputChannelConfig::Dmpf>),
    List("FrqUnt", kField<&TInputChannelConfig::FrqUnt>),
    List("Dldmpf", kField<&TInputChannelConfig::Dldmpf>),
    List("Spdmpf", kField<&TInputChannelConfig::Spdmpf>),
    List("FltPrm0", kField<&TInputChannelConfig::FltPrm0>),
    List("FltPrm1", kField<&TInputChannelConfig::FltPrm1>),
    List("PGA", kField<&TInputChannelConfig::PGA>),
    List("Bip", kField<&TInputChannelConfig::Bip>),
    List("SSI", kField<&TInputChannelConfig::SSI>),
    List("SSIRes", kField<&TInputChannelConfig::SSIRes>),
    List("SSIClk", kField<&TInputChannelConfig::SSIClk>),
    List("SSIFrq", kField<&TInputChannelConfig::SSIFrq>),

    Single("ActTrig", kField<&TInputTypeBlock::ActTrig>),
    Single("WfST", kField<&TInputTypeBlock::WfST>),
    Single("PreTrig", kField<&TInputTypeBlock::PreTrig>),
    Single("PostTrig", kField<&TInputTypeBlock::PostTrig>),
    List("Retrig", kField<&TTriggerEntry::Retrig>),
    List("StaAkt", kStartTriggerField<&TriggerSettings::Akt>),
    List("StaVal1", kStartTriggerField<&TriggerSettings::Val1>),
    List("StaVal2", kStartTriggerField<&TriggerSettings::Val2>),
    List("StaTyp", kStartTriggerField<&TriggerSettings::Typ>),
    List("StaAbSta", kStartTriggerField<&TriggerSettings::AbSta>),
    List("StaMess", kStartTriggerField<&TriggerSettings::Mess>),
    List("StaUseTTL", kStartTriggerField<&TriggerSettings::UseTTL>),
    List("StaKlem", kStartTriggerField<&TriggerSettings::Klem>),
    List("StaStartL", kStartTriggerField<&TriggerSettings::StartL>),
    List("StaTTLFla", kStartTriggerField<&TriggerSettings::TTLFla>),
    List("StoAkt", kStopTriggerField<&TriggerSettings::Akt>),
    List("StoVal1", kStopTriggerField<&TriggerSettings::Val1>),
    List("StoVal2", kStopTriggerField<&TriggerSettings::Val2>),
    List("StoTyp", kStopTriggerField<&TriggerSettings::Typ>),
    List("StoAbSta", kStopTriggerField<&TriggerSettings::AbSta>),
    List("StoMess", kStopTriggerField<&TriggerSettings::Mess>),
    List("StoUseTTL", kStopTriggerField<&TriggerSettings::UseTTL>),
    List("StoKlem", kStopTriggerField<&TriggerSettings::Klem>),
    List("StoStartL", kStopTriggerField<&TriggerSettings::StartL>),
    List("StoTTLFla", kStopTriggerField<&TriggerSettings::TTLFla>),

    List("PIDAktiv", kField<&TPidEntry::PIDAktiv>),
    List("PIDP", kField<&TPidEntry::PIDP>, kFixed<11, 6>),
    List("PIDI", kField<&TPidEntry::PIDI>, kFixed<11, 6>),
    List("PIDD", kField<&TPidEntry::PIDD>, kFixed<11, 6>),
    List("PIDRegler", kField<&TPidEntry::PIDRegler>),
    List("PIDGain", kField<&TPidEntry::PIDGain>, kUnlimitedCode<16>),
    List("PIDSoll", kField<&TPidEntry::PIDSoll>, kCode16),
    List("PIDMin", kField<&TPidEntry::PIDMin>, kCode16),
    List("PIDMax", kField<&TPidEntry::PIDMax>, kCode16),
    List("PIDDA", kField<&TPidEntry::PIDDA>),

    Single("InterruptMeasureMode", kField<&DialogModel::interruptMeasurement>, kSwitch),
};

// Ampl and Offs are voltages and use the 12-bit code, while Phase has the same width but the
// unlimited form. Frequenz and PWM100ns stand once for the whole type. The other rows have a value
// per channel, from the function generator or from the block output channel.
constexpr TextKey kOutputKeys[] = {
    List("Funktion", kField<&TFunktionsgenerator::Funktion>),
    List("Ampl", kField<&TFunktionsgenerator::Ampl>, kCode12),
    List("Phase", kField<&TFunktionsgenerator::Phase>, kUnlimitedCode<12>),
    List("Offs", kField<&TFunktionsgenerator::Offs>, kCode12),
    List("Multi", kField<&TFunktionsgenerator::Multi>),
    List("NumberOfValues", kField<&TFunktionsgenerator::NumberOfValues>),
    List("Dat_Kanal", kField<&TFunktionsgenerator::Dat_Kanal>),
    List("HDatNam", kField<&TFunktionsgenerator::HDatNam>, kText),
    List("SnglSht", kField<&TFunktionsgenerator::SnglSht>),
    Single("Frequenz", kField<&TOutputData::Frequenz>),
    Single("PWM100ns", kField<&TOutputData::PWM100ns>),
    List("PWMArr", kField<&TBlockOutputChannel::PWMArr>, kFixed<6, 2>),
    List("PWMOrFM", kField<&TBlockOutputChannel::PWMOrFM>),
    List("OnlKlm", kField<&TBlockOutputChannel::OnlKlm>),
    List("OnlTyp", kField<&TBlockOutputChannel::OnlTyp>),
    List("PWMDiv", kField<&TBlockOutputChannel::PWMDiv>),
};

}  // namespace

// The spans point at constant tables that live as long as the module, so callers may keep them.
// Any other kind gets an empty span, and a loop over it does nothing.
std::span<const TextKey> TextKeysOf(ConfigKind kind) {
  switch (kind) {
    case ConfigKind::kBoard: return kBoardKeys;
    case ConfigKind::kInputType: return kInputKeys;
    case ConfigKind::kOutputType: return kOutputKeys;
    default: return {};
  }
}

}  // namespace kx9::driver

#include "blockdialogs/input/channel_settings.h"

#include "blockdialogs/input/channel_pages.h"
#include "blockdialogs/number_formats.h"
#include "blockdialogs/signal_form.h"

namespace kx9::dialogs {
namespace {

// The fields of a channel for which the record has an array each.
struct LooseFields {
  int32_t interpolation;
  int32_t clearAtStart;
  int32_t evaluateResetPulse;
  SignalEdge resetPulseEdge;
  int32_t filterOn;
  int32_t fftOn;
  int32_t fftStep;
  double windowBeta;
};

LooseFields Gather(const InputSignalDefinition& record, int channel) {
  return {.interpolation = record.interpolation[channel],
          .clearAtStart = record.clearAtStart[channel],
          .evaluateResetPulse = record.evaluateResetPulse[channel],
          .resetPulseEdge = record.resetPulseEdge[channel],
          .filterOn = record.filterOn[channel],
          .fftOn = record.fftOn[channel],
          .fftStep = record.fftStep[channel],
          .windowBeta = record.windowBeta[channel]};
}

void Scatter(const LooseFields& fields, InputSignalDefinition& record, int channel) {
  record.interpolation[channel] = fields.interpolation;
  record.clearAtStart[channel] = fields.clearAtStart;
  record.evaluateResetPulse[channel] = fields.evaluateResetPulse;
  record.resetPulseEdge[channel] = fields.resetPulseEdge;
  record.filterOn[channel] = fields.filterOn;
  record.fftOn[channel] = fields.fftOn;
  record.fftStep[channel] = fields.fftStep;
  record.windowBeta[channel] = fields.windowBeta;
}

using Loose = ui::Binding<LooseFields>;
const Loose kLooseFields[] = {
    Loose::Position("ComboBox12", &LooseFields::interpolation),
    Loose::Flag("CheckBox17", &LooseFields::clearAtStart),
    Loose::Flag("CheckBox18", &LooseFields::evaluateResetPulse),
    Loose::Position("ComboBox13", &LooseFields::resetPulseEdge),
    Loose::Flag("CheckBox19", &LooseFields::filterOn),
    Loose::Flag("CheckBox20", &LooseFields::fftOn),
    Loose::Number("Edit17", &LooseFields::fftStep, Integer()),
    Loose::Number("Edit18", &LooseFields::windowBeta, Fixed(5, 4)),
};

using Analog = ui::Binding<SignalChannelEntry>;
const Analog kAnalogFields[] = {
    Analog::Position("Oversampling", &SignalChannelEntry::oversampling),
    Analog::Position("RadioGroup2", &SignalChannelEntry::gain),
    Analog::Position("RadioGroup6", &SignalChannelEntry::range),
};

using Filter = ui::Binding<SignalFilterEntry>;
const Filter kFilterFields[] = {
    Filter::Position("ComboBox14", &SignalFilterEntry::filterClass),
    Filter::Position("ComboBox15", &SignalFilterEntry::response),
    Filter::Position("ComboBox16", &SignalFilterEntry::method),
    Filter::Position("ComboBox17", &SignalFilterEntry::window),
    Filter::Position("RadioGroup4", &SignalFilterEntry::frequencyUnit),
    Filter::Number("Edit1", &SignalFilterEntry::corner1, General(8)),
    Filter::Number("Edit9", &SignalFilterEntry::corner2, General(8)),
    Filter::Number("Edit10", &SignalFilterEntry::corner3, General(8)),
    Filter::Number("Edit13", &SignalFilterEntry::corner4, General(8)),
    Filter::Position("RadioGroup3", &SignalFilterEntry::attenuationUnit),
    Filter::Number("Edit14", &SignalFilterEntry::attenuation1, Integer()),
    Filter::Number("Edit15", &SignalFilterEntry::attenuation2, Integer()),
};

// One field holds both the choice between gain and window, and the window.
constexpr int kGainPosition = 0;
constexpr int kWindowPosition = 1;
constexpr int kFirstWindow = static_cast<int>(FftParameter::kHanning);

void LoadFftParameter(const SignalFftEntry& fft, ui::Form& form) {
  const bool isWindow = fft.parameter > FftParameter::kGain;
  form["RadioGroup5"].SetPosition(isWindow ? kWindowPosition : kGainPosition);
  form["ComboBox21"].SetPosition(isWindow ? static_cast<int>(fft.parameter) - kFirstWindow : 0);
}

void StoreFftParameter(const ui::Form& form, SignalFftEntry& fft) {
  if (form["RadioGroup5"].Position() == kGainPosition) {
    fft.parameter = FftParameter::kGain;
  } else if (const int window = form["ComboBox21"].Position(); window >= 0) {
    fft.parameter = FftParameter{kFirstWindow + window};
  }
}

using Fft = ui::Binding<SignalFftEntry>;
const Fft kFftFields[] = {
    Fft::Position("ComboBox20", &SignalFftEntry::spectrum),
    {LoadFftParameter, StoreFftParameter},
    Fft::Number("Edit16", &SignalFftEntry::gainFactor, Fixed(5, 4)),
};

using Pwm = ui::Binding<SignalPwmEntry>;
const Pwm kPwmFields[] = {
    Pwm::Flag("CheckBox23", &SignalPwmEntry::active),
    Pwm::Number("Edit24", &SignalPwmEntry::minimumVolts, Fixed(4, 2)),
    Pwm::Number("Edit37", &SignalPwmEntry::maximumVolts, Fixed(4, 2)),
    Pwm::Number("Edit38", &SignalPwmEntry::minimum, Integer()),
    Pwm::Number("Edit39", &SignalPwmEntry::maximum, Integer()),
    Pwm::Number("Edit40", &SignalPwmEntry::outputChannel, Integer()),
    Pwm::Number("Edit41", &SignalPwmEntry::fixed, Integer()),
    Pwm::Choice("RadioButton5", "RadioButton6", &SignalPwmEntry::modulation),
};

using Curve = ui::Binding<SignalCurveEntry>;
const Curve kCurveFields[] = {
    Curve::Flag("CheckBox24", &SignalCurveEntry::on),
    Curve::Text("Edit42", &SignalCurveEntry::fileName),
    Curve::Number("Edit23", &SignalCurveEntry::points, Integer()),
};

using Pid = ui::Binding<TPidEntry>;
const Pid kPidFields[] = {
    Pid::Flag("CheckBox25", &TPidEntry::active),
    Pid::Number("Edit20", &TPidEntry::proportional, Fixed(4, 3)),
    Pid::Number("Edit21", &TPidEntry::integral, Fixed(4, 3)),
    Pid::Number("Edit31", &TPidEntry::derivative, Fixed(4, 3)),
    Pid::Position("ComboBox28", &TPidEntry::controllerType),
    Pid::Number("Edit32", &TPidEntry::gain, Fixed(3, 2)),
    Pid::Number("Edit33", &TPidEntry::setpoint, Fixed(4, 3)),
    Pid::Number("Edit35", &TPidEntry::minimum, Fixed(4, 3)),
    Pid::Number("Edit34", &TPidEntry::maximum, Fixed(4, 3)),
    Pid::Number("Edit36", &TPidEntry::outputChannel, Integer()),
};

}  // namespace

void LoadChannelSettings(const InputSignalDefinition& record, int channel, ui::Form& form) {
  // The list of methods must be that of the class before a method can be shown.
  form["ComboBox14"].SetPosition(record.filters[channel].filterClass);
  ListDesignMethods(form);

  Loose::Load(kLooseFields, Gather(record, channel), form);
  Analog::Load(kAnalogFields, record.channels[channel], form);
  Filter::Load(kFilterFields, record.filters[channel], form);
  Fft::Load(kFftFields, record.ffts[channel], form);
  Pwm::Load(kPwmFields, record.pwms[channel], form);
  Curve::Load(kCurveFields, record.curves[channel], form);
  Pid::Load(kPidFields, record.pids[channel], form);

  ShowFirstWhereUnset(form, {"RadioGroup2", "RadioGroup6", "ComboBox12", "ComboBox13"});
  RadioButton5Click(form);
}

void StoreChannelSettings(const ui::Form& form, InputSignalDefinition& record, int channel) {
  LooseFields loose = Gather(record, channel);
  Loose::Store(kLooseFields, form, loose);
  Scatter(loose, record, channel);

  Analog::Store(kAnalogFields, form, record.channels[channel]);
  Filter::Store(kFilterFields, form, record.filters[channel]);
  Fft::Store(kFftFields, form, record.ffts[channel]);
  Pwm::Store(kPwmFields, form, record.pwms[channel]);
  Curve::Store(kCurveFields, form, record.curves[channel]);
  Pid::Store(kPidFields, form, record.pids[channel]);
}

}  // namespace kx9::dialogs

// The controls of the start trigger and of the stop trigger, which are twins.
#pragma once

namespace kx9::driver {

struct LabelledControl {
  const char* label;
  const char* control;
};

struct SteppedControl {
  const char* label;
  const char* edit;
  const char* arrows;
};

// A list of levels in the middle of a sentence.
struct LevelControl {
  const char* before;
  const char* list;
  const char* after;
};

struct TriggerControls {
  const char* active;
  const char* kind;
  LabelledControl target;
  LabelledControl threshold1;
  LabelledControl threshold2;
  const char* armedFromStart;
  const char* setsTtlBit;
  SteppedControl terminal;
  LevelControl firedLevel;
  LevelControl startLevel;

  // The number of values before the start, or after the stop.
  const char* extraValuesHeading;
  SteppedControl extraValues;
};

inline constexpr TriggerControls kStartTrigger = {
    .active = "CheckBox21",
    .kind = "ComboBox40",
    .target = {"Label71", "ComboBox48"},
    .threshold1 = {"Label59", "Edit25"},
    .threshold2 = {"Label60", "Edit26"},
    .armedFromStart = "CheckBox18",
    .setsTtlBit = "CheckBox19",
    .terminal = {"Label61", "Edit29", "UpDown3"},
    .firedLevel = {"Label62", "ComboBox42", "Label63"},
    .startLevel = {"Label74", "ComboBox43", "Label64"},
    .extraValuesHeading = "Label6",
    .extraValues = {"Label41", "Edit14", "UpDown5"},
};

inline constexpr TriggerControls kStopTrigger = {
    .active = "CheckBox22",
    .kind = "ComboBox47",
    .target = {"Label72", "ComboBox49"},
    .threshold1 = {"Label65", "Edit27"},
    .threshold2 = {"Label66", "Edit28"},
    .armedFromStart = "CheckBox25",
    .setsTtlBit = "CheckBox23",
    .terminal = {"Label67", "Edit30", "UpDown4"},
    .firedLevel = {"Label68", "ComboBox45", "Label69"},
    .startLevel = {"Label75", "ComboBox46", "Label70"},
    .extraValuesHeading = "Label40",
    .extraValues = {"Label42", "Edit15", "UpDown6"},
};

}  // namespace kx9::driver

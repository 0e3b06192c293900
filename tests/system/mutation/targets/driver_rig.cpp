#include "tests/system/mutation/targets/driver_rig.h"

#include <gmock/gmock.h>

#include <chrono>

#include "sim/user/user.h"
#include "tests/system/mutation/target.h"

namespace kx9::sim {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kValuesPerChannel = 8;
constexpr int kTransfers = 2;
constexpr auto kTransferPause = 10ms;

// A trigger may never come, and then it is for the user to end the measurement.
constexpr auto kUsersPatience = 200ms;

void LookAndLeave(Window& dialog) {
  dialog.Choose("TabNotebook", 0);
  if (dialog.OnScreen("Button1")) {
    Operate([&] { dialog.Click("Button1"); },
            [](Window& information) { information.Click("Button1"); });
  }
  dialog.Click("OKButton");
  if (dialog.IsOpen()) dialog.Click("Abbrechen");
}

}  // namespace

DriverRig::DriverRig(std::span<const CardModel> models, Stage stage) {
  machine.hostFolder.Write("userlogo.off", "");
  for (const CardModel& model : models) machine.Plug(model, stage);
}

void DriverRig::Load() {
  diadem.Load();
  diadem.OpenConfiguration();
}

bool DriverRig::Measure(const MeasurementPlan& plan) {
  diadem.AddDevice(Board(plan.card));
  AddGroups(plan);
  diadem.Prepare();
  if (diadem.Errors().empty()) Run();
  diadem.Finish();
  diadem.RemoveGroups();
  diadem.Services().RemoveDevices();
  return Judge();
}

void DriverRig::VisitDialog(const Subject& subject) {
  Operate([&] { diadem.ShowDialog(subject, {{"Druck", 0}, {"Weg", 1}}); }, LookAndLeave);
}

void DriverRig::AddGroups(const MeasurementPlan& plan) {
  if (!plan.inputs.empty()) {
    diadem.AddInputGroup(plan.mode, plan.inputs).valuesPerChannel = kValuesPerChannel;
  }
  if (!plan.outputs.empty()) {
    HostOutputGroup& group = diadem.AddOutputGroup(Mode::kSingleValues, plan.outputs);
    for (size_t channel = 0; channel < plan.outputs.size(); ++channel) group.Queue(channel, 1.0f);
  }
}

void DriverRig::Run() {
  diadem.Services().userHasEnded = [this, end = machine.clock.Now() + kUsersPatience] {
    return machine.clock.Now() > end;
  };
  diadem.Start();
  for (int transfer = 0; transfer < kTransfers; ++transfer) {
    machine.clock.Advance(kTransferPause);
    diadem.Transfer();
    diadem.Tick();
  }
}

bool DriverRig::Judge() {
  EXPECT_THAT(diadem.TakeBreaches(), testing::IsEmpty());
  const std::vector<std::string> cardBreaches = machine.TakeBreaches();
  if (!cardsAreMisdescribed) {
    EXPECT_THAT(cardBreaches, testing::IsEmpty());
  }

  const bool reported = !diadem.Errors().empty() || !diadem.Warnings().empty();
  diadem.ClearReports();
  machine.driver.ClearLog();
  for (size_t card = 0; card < machine.CardCount(); ++card) machine.CardAt(card).TakeLog();
  return CloseCase(machine) && !reported;
}

}  // namespace kx9::sim

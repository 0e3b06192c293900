// How much is handed over, and in which form.

#include <windows.h>

#include "common/text.h"
#include "common/win32/file.h"
#include "sim/windows/file_refusal.h"
#include "sim/windows/import_patch.h"
#include "tests/kx9series/gpi/measurement/measurement_test.h"

namespace kx9::sim {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

class HandOver : public MeasurementTest {
 protected:
  // A group that is started, with no time passing from then on.
  HostInputGroup& StartBlocks(const std::vector<HostChannel>& channels) {
    HostInputGroup& group = diadem.AddInputGroup(Mode::kBlocks, channels);
    // At a tenth of a second for each scan, the card gains none in the microseconds that pass in
    // these tests. The scans that arrive are those a test adds, which makes the block sizes exact.
    group.interval = 0.1;
    diadem.Prepare();
    diadem.Start();
    return group;
  }

  void EndAfterPolls(int polls) {
    // The count is kept inside the lambda, which must be mutable to lower it. With 3 the answers
    // are false, false, true, so the measurement is ended at the third poll; with 1 it is ended at
    // the first.
    diadem.Services().userHasEnded = [polls]() mutable { return --polls <= 0; };
  }

  // As a member initialiser this runs before each test body, so a test may change settings and the
  // registry, but the card is already installed by then.
  Card& card = Install({kFenn});
};

TEST_F(HandOver, BlocksBeginAfterTheDiscardedScansAndFitDiademsBuffer) {
  HostInputGroup& group = StartBlocks({{"Analog_In", 0}, {"Analog_In", 1}, {"Analog_In", 2}});

  // Two scans are not enough to drop two, and a single one is not fetched.
  for (const int scans : {2, 1, 2, 3000, 0, 0}) {
    // The first 2 scans give no block; with 1 more, a single scan would remain after the two
    // dropped ones, so it waits; with 2 more a block of 3 is made. The 3000 then go out over three
    // calls.
    card.acquisition.AddScans(scans);
    machine.clock.Advance(std::chrono::microseconds(1));
    diadem.Transfer();
  }

  // With three channels, 1365 scans are 4095 values, and one more scan would make 4098, beyond a
  // limit of 4096. The sum is 3003, which is the 3005 added less the two dropped.
  EXPECT_THAT(group.blockScans, ElementsAre(3, 1365, 1365, 270));
  ExpectStaircase(group.Values(2), 3003, 2);
  diadem.Finish();
}

TEST_F(HandOver, AFullBufferIsAnOverrunAfterWhichTheBlocksGoOn) {
  // The counter's buffer is the smaller, until the administrator allows still less.
  std::vector<HostChannel> channels(6, {"Analog_In", 0});
  channels.push_back({"Counter_In", 0});
  for (const auto& [allowed, full] : {std::pair{32768, 8192}, {100, 100}}) {
    SCOPED_TRACE(allowed);
    // The limit is set before the new group is prepared. The default case fills up at 8192 scans,
    // the second at the 100 that the registry allows.
    machine.registry.SetInteger("MaxADBufferSize", allowed);
    diadem.RemoveGroups();
    HostInputGroup& group = StartBlocks(channels);
    // One scan short of a full buffer must pass without a warning; this pins the border from
    // below.
    card.acquisition.AddScans(full - 1);
    diadem.Transfer();
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // The first transfer may leave scans on the card, so the buffer is topped up from what is
    // still waiting to exactly full. The overrun is warned of, but the call still hands over its
    // block, the second.
    card.acquisition.AddScans(full - card.acquisition.Waiting());
    diadem.Transfer();
    EXPECT_THAT(TakeWarnings(), ElementsAre(Report{10, ""}));
    EXPECT_THAT(group.blockScans, SizeIs(2));
    diadem.Finish();
  }
}

TEST_F(HandOver, ACardThatCallsItsValuesInvalidHasNotOverrun) {
  constexpr Word kActiveAndInvalid = 0x900000;
  for (const Mode mode : {Mode::kBuffered, Mode::kBlocks}) {
    diadem.RemoveGroups();
    HostInputGroup& group = diadem.AddInputGroup(mode, {{"Analog_In", 0}});
    diadem.Prepare();
    // A buffered measurement reads the status during Start, so the answer has to be queued before
    // it. In blocks the status is read by Transfer, and the answer is queued after Start so that
    // Start cannot use it up.
    if (mode == Mode::kBuffered) card.AnswerNext({80}, {kActiveAndInvalid, 0});
    diadem.Start();
    if (mode == Mode::kBlocks) card.AnswerNext({80}, {kActiveAndInvalid, 0});
    Collect();
    Finish();
    ExpectStaircase(group.Values(0), 1000, 0);
  }
  // Only the blocks look at the bit.
  EXPECT_THAT(TakeWarnings(), ElementsAre(Report{2, ""}));
}

TEST_F(HandOver, TwoGroupsOnOneConverterGiveAWarningAndNoShiftedValues) {
  for (const Mode mode : {Mode::kBuffered, Mode::kToDisk, Mode::kBlocks}) {
    SCOPED_TRACE(NameOf(mode));
    diadem.RemoveGroups();
    HostInputGroup& group = diadem.AddInputGroup(mode, {{"Analog_In", 0}});
    diadem.AddInputGroup(mode, {{"Analog_In", 1}});
    Measure();
    // The second group's channel would shift the values of the first, so neither the blocks nor
    // the file or buffer give anything: no values and a warning are preferred to values in the
    // wrong channel.
    EXPECT_THAT(group.Raw(0), IsEmpty());
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::Field(&Report::number, 2)));
  }
}

TEST_F(HandOver, TheLimitOfACounterBlockCountsValues) {
  ConfigureInputs("HS_Counter_In", {"extTakt=2"});
  HostInputGroup& group = StartBlocks({{"HS_Counter_In", 0}, {"HS_Counter_In", 1}});
  // High-speed counters are read through the card's realtime side, so the scans are added there
  // and not to the acquisition. Of the 3000 scans 2048 go out at once, since 2048 scans of two
  // counters are 4096 values.
  card.realtime.AddScans(3000);
  diadem.Transfer();

  EXPECT_THAT(group.blockScans, ElementsAre(2048));
  diadem.Finish();
}

TEST_F(HandOver, ScansStayOnTheCardWhileDiademHasNoBuffer) {
  HostInputGroup& group = StartBlocks({{"Analog_In", 0}});
  card.acquisition.AddScans(12);
  // DIAdem refuses the buffer for one call. The 12 scans must not be fetched then, as there would
  // be nowhere to put them; the next call gives 10 of them, the first two being dropped as usual.
  group.givesBlockBuffer = false;
  diadem.Transfer();
  group.givesBlockBuffer = true;
  diadem.Transfer();

  EXPECT_THAT(group.blockScans, ElementsAre(10));
  ExpectStaircase(group.Values(0), 10, 0);
  diadem.Finish();
}

TEST_F(HandOver, ABlockThatWasNotReadIsNotHandedOver) {
  HostInputGroup& group = StartBlocks({{"Analog_In", 0}, {"Analog_In", 1}});
  card.acquisition.AddScans(12);
  diadem.Transfer();
  card.acquisition.AddScans(12);
  // The second read is answered with a wrong number of words. Its 12 scans give no block, so
  // blockScans keeps the single 10 of the first transfer, and the failure is warned of once.
  card.Fail(Fault::kWrongCount, {.times = 1, .only = Command{81}, .count = 1});
  diadem.Transfer();

  EXPECT_THAT(group.blockScans, ElementsAre(10));
  EXPECT_THAT(TakeWarnings(), ElementsAre(Report{2, ""}));
  diadem.Finish();
}

TEST_F(HandOver, FailedSingleReadsKeepTheChannelsAlignedAndWarnOnce) {
  HostInputGroup& group = diadem.AddInputGroup(
      Mode::kSingleValues, {{"Analog_In", 1}, {"Digital_In_Byte", 0}, {"Counter_In", 0}});
  diadem.Prepare();
  diadem.Start();
  // The card answers nothing, so all three reads fail. Each channel still gets one value, 0,
  // because leaving one out would move later values to another scan; the three failures give one
  // warning.
  card.Fail(Fault::kSilent);
  diadem.Transfer();
  card.Recover();

  for (const size_t channel : {0, 1, 2}) EXPECT_THAT(group.Raw(channel), ElementsAre(0));
  EXPECT_THAT(TakeWarnings(), ElementsAre(Report{2, ""}));
  diadem.Finish();
}

TEST_F(HandOver, TheBufferGivesJustWhatWasAskedForOrWhatWasMeasured) {
  HostInputGroup& group =
      diadem.AddInputGroup(Mode::kBuffered, {{"Analog_In", 0}, {"Analog_In", 1}});
  // An odd number, so a buffer that was filled in larger units would give more than was asked for.
  group.valuesPerChannel = 101;
  Measure();
  EXPECT_THAT(group.Raw(1), SizeIs(101));

  // The third look at the card comes after 40 ms.
  group.ClearValues();
  EndAfterPolls(3);
  Measure();
  // At one scan a millisecond 40 scans have been taken, of which the first two are dropped,
  // leaving 38. That is less than the 101 asked for, so the user's end cuts the measurement short.
  EXPECT_THAT(group.Raw(1), SizeIs(40 - kFirstAcquired));
  ExpectStaircase(group.Values(1), 1, 1);
}

// Text 7 of the message file names the folder, which is not there on a fresh installation.
TEST_F(HandOver, TheFileHoldsWholeBlocksInTheDataFolderAndIsDescribedToDiadem) {
  ConfigureBoard({"DiskDatName=PROBE"});
  // The port's buffer is larger than the analog input's, which must not overrun meanwhile.
  HostInputGroup& group =
      diadem.AddInputGroup(Mode::kToDisk, {{"Analog_In", 0}, {"Digital_In_Bit", 0}});
  group.valuesPerChannel = 3000;
  diadem.Prepare();
  diadem.Start();
  diadem.Control(group, 3);
  diadem.Finish();

  const std::string path = machine.hostFolder.Path("Messdaten\\PROBE.I32");
  // The 3000 scans asked for end inside the second block, which is still written in full: 2 blocks
  // of 2048 scans, with 2 channels of 4 bytes each, make 32768 bytes.
  EXPECT_THAT(ReadWholeFile(path), Optional(SizeIs(2 * 2 * 2048 * 4)));
  // Once for the measurement and once when the group ends.
  EXPECT_THAT(diadem.Services().dataFilePaths, ElementsAre(path, path));
  EXPECT_EQ(group.PassesEnded(), 1);
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes in the text; a plain literal would end at the first of them.
  EXPECT_EQ(group.dataInfo,
            "\x70\x17\0\0"s + "PROBE\0\0\0\0"s + "\0\0\0\0\0\0"s + "\5\0\0\0\0\0\0\0\1\0\0\0"s);
}

TEST_F(HandOver, AMeasurementThatEndsAtOnceLeavesAnEmptyFile) {
  // An older file of four bytes, one value's worth, lies where the new one goes. It has to be
  // emptied even though the measurement ends at its first poll and writes nothing.
  machine.hostFolder.Write("Messdaten\\KX9PCI.I32", "old!");
  HostInputGroup& group = diadem.AddInputGroup(Mode::kToDisk, {{"Analog_In", 0}});
  EndAfterPolls(1);
  Measure();

  EXPECT_THAT(diadem.DataFileValues(), IsEmpty());
  EXPECT_EQ(group.dataInfo.substr(0, 4), std::string(4, '\0'));
}

TEST_F(HandOver, AFileThatCannotBeCreatedIsReported) {
  // The trailing backslash makes a folder with the very name of the data file, so the file cannot
  // be created there.
  CreateFoldersOf(diadem.DataFilePath() + "\\");
  HostInputGroup& group = diadem.AddInputGroup(Mode::kToDisk, {{"Analog_In", 0}});
  diadem.Prepare();
  diadem.Start();

  EXPECT_THAT(TakeErrors(), ElementsAre(Report{77, diadem.DataFilePath()}));
  // The failure must not leave the card measuring, and the pass has to count as ended so that
  // DIAdem does not wait for it.
  EXPECT_FALSE(card.acquisition.IsRunning());
  EXPECT_EQ(group.PassesEnded(), 1);
  diadem.Finish();
}

TEST_F(HandOver, AStoredNameCannotLeadOutOfTheDataFolder) {
  // The file lies one level above the data folder, just where the stored name would lead. Its four
  // bytes are one value; finding that one value afterwards shows that the file was neither emptied
  // nor extended.
  machine.hostFolder.Write("other.I32", "kept");
  ConfigureBoard({"DiskDatName=..\\other"});
  HostInputGroup& group = diadem.AddInputGroup(Mode::kToDisk, {{"Analog_In", 0}});
  diadem.Prepare();
  diadem.Start();
  diadem.Finish();

  EXPECT_THAT(TakeErrors(), ElementsAre(Report{77, diadem.DataFilePath("..\\other")}));
  EXPECT_THAT(diadem.DataFileValues("..\\other"), SizeIs(1));
  EXPECT_THAT(group.dataInfo, IsEmpty());
}

// Opening a port or a printer may already act on it, so neither the driver nor DIAdem may try. A
// folder of a device's name would be the device too, so none is made on the way.
TEST_F(HandOver, AStoredNameOfADeviceIsRefusedUnopened) {
  // The names cover what Windows also takes for a device: other letter case, an extension, blanks
  // before the dot, and the device's name as a folder at the start or in the middle, with either
  // kind of slash.
  for (const char* name :
       {"NUL", "com1", "LPT9.dat", "Aux .x", "Prn.I32", R"(COM1\x)", "a/Nul/b"}) {
    SCOPED_TRACE(name);
    ConfigureBoard({Concat("DiskDatName=", name)});
    diadem.RemoveGroups();
    HostInputGroup& group = diadem.AddInputGroup(Mode::kToDisk, {{"Analog_In", 0}});
    diadem.Prepare();
    // The refusal covers the start alone and records the paths that the driver's module tries to
    // open. An empty list shows that the name was turned down before any attempt, not that an
    // attempt failed.
    std::optional<FileRefusal> refusal(diadem.Driver().Module());
    diadem.Start();
    EXPECT_THAT(refusal->triedPaths, IsEmpty());
    refusal.reset();
    diadem.Finish();

    EXPECT_THAT(TakeErrors(), ElementsAre(Report{77, diadem.DataFilePath(name)}));
    EXPECT_THAT(group.dataInfo, IsEmpty());
  }
}

// Takes the place of WriteFile in the driver's module. It fails as a full disk does: no bytes
// written, the error code set and FALSE returned.
BOOL WINAPI WriteToFullDisk(HANDLE, const void*, DWORD, DWORD* written, OVERLAPPED*) {
  *written = 0;
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

TEST_F(HandOver, AFullDiskStopsTheCardAndKeepsWhatWasWritten) {
  HostInputGroup& group = diadem.AddInputGroup(Mode::kToDisk, {{"Analog_In", 0}});
  group.valuesPerChannel = 10'000;
  std::optional<ImportPatch> fullDisk;
  int polls = 0;
  // The poll serves as a clock here. At 20 ms a poll, 150 polls are 3 seconds or about 3000 scans:
  // the first block of 2048 is on the disk, and the second, complete at 4096, meets the fault.
  diadem.Services().userHasEnded = [&] {
    // After three seconds one block has been written.
    if (++polls == 150) {
      fullDisk.emplace("kernel32.dll", "WriteFile", &WriteToFullDisk, diadem.Driver().Module());
    }
    return false;
  };
  diadem.Prepare();
  diadem.Start();

  EXPECT_THAT(TakeErrors(), ElementsAre(Report{77, diadem.DataFilePath()}));
  EXPECT_FALSE(card.acquisition.IsRunning());
  // The fixture's Finish also reads the file back into the group, so the block written before the
  // fault can be checked.
  Finish();
  EXPECT_THAT(group.Raw(0), SizeIs(2048));
  ExpectStaircase(group.Values(0), 2048, 0);
}

TEST_F(HandOver, OnlyAnalogChannelsGoThroughTheirCurvesAndOnlyWhileThatIsAskedFor) {
  std::string curves;
  // Each line holds two columns, the line's number and its negative. A channel that used the wrong
  // column would give a positive value.
  for (int line = 0; line < 4096; ++line) curves += Concat(line, "\t", -line, "\t\r\n");
  const std::string path = machine.hostFolder.Write("curves.txt", curves);
  card.inputs.SetVolts(1, 5.0);
  card.inputs.SetCount(1, 1234);

  for (const Mode mode : {Mode::kSingleValues, Mode::kBuffered, Mode::kBlocks}) {
    for (const bool linearised : {true, false}) {
      SCOPED_TRACE(NameOf(mode));
      // The same file is named in both passes, so the setting Maskierung alone decides whether the
      // curve is applied. The counter must stay at 1234 either way.
      ConfigureInputs("Analog_In", {Concat("Maskierung=", int{linearised}), "datname=" + path});
      diadem.RemoveGroups();
      HostInputGroup& group = diadem.AddInputGroup(mode, {{"Analog_In", 1}, {"Counter_In", 1}});
      group.valuesPerChannel = 5;
      Measure();

      // 5 V lies three quarters up the range, and input 1 has the second column.
      ExpectValues(group.Values(0), 5, [=](int64_t) { return linearised ? -3072.0 : 5.0; });
      EXPECT_THAT(group.Raw(1), Each(1234));
    }
  }
}

TEST_F(HandOver, AChannelOfNoListedDeviceIsReportedBySetUpAndThenPassedOver) {
  for (const Mode mode : {Mode::kSingleValues, Mode::kBuffered, Mode::kToDisk, Mode::kBlocks}) {
    SCOPED_TRACE(NameOf(mode));
    diadem.RemoveGroups();
    // Device 200 is not in the list. The second, empty group checks that a group without channels
    // is passed over as well.
    HostInputGroup& group = diadem.AddInputGroup(mode, {{"Analog_In", 0, 200}});
    diadem.AddInputGroup(mode, {});
    diadem.Prepare();
    EXPECT_THAT(TakeErrors(), testing::Contains(Report{53, ""}));
    // Set-up has reported the channel already. Start, the transfers and Finish must neither report
    // it again nor give a value for it.
    diadem.Start();
    Collect();
    diadem.Finish();

    EXPECT_THAT(group.Raw(0), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

}  // namespace
}  // namespace kx9::sim

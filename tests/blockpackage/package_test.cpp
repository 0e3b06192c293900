// The package as a whole: loading, what it tells the host, its cards and the course of a run.
#include <xmmintrin.h>

#include <utility>

#include "tests/blockpackage/block_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PackageTest = BlockTest;

uint16_t ControlWord() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

TEST(PackageLoading, ClosesTheCardsAndFreesKx9DllEvenWithBlocksLeftBehind) {
  System system;
  Kx9Dll library(system.hostFolder);
  ScriptedDialogs dialogs;
  const uint16_t unmasked = 0x1372;
  asm volatile("fnclex; fldcw %0" : : "m"(unmasked));
  _mm_setcsr((_MM_MASK_MASK & ~_MM_MASK_DIV_ZERO) | _MM_ROUND_UP);
  {
    const Package package;
    EXPECT_EQ(ControlWord(), 0x27F);
    EXPECT_EQ(_mm_getcsr() & ~_MM_EXCEPT_MASK, 0x1F80u);
    EXPECT_THAT(system.traces.Lines(), IsEmpty());
    EXPECT_NE(package.Call(kGetParameters, {0, kInputBlock}), 0);
    library.TakeCalls();
  }
  EXPECT_EQ(library.TakeCalls(), Calls(4, "CloseHandle()"));
  EXPECT_EQ(GetModuleHandleA("KX9DLL.DLL"), nullptr);
}

TEST(PackageLoading, WithoutKx9DllBlocksAreKeptButDoNotRun) {
  System system;
  ScriptedDialogs dialogs;
  BlockHost host(system.hostFolder);
  const std::string folder = system.hostFolder.Path();
  EXPECT_THAT(
      system.traces.Lines(),
      ElementsAre("LoadLibrary failed\n", folder + "KX9KRNL.ZPCI\n", folder + "KX9TERVANO.ZPCI\n",
                  folder + "KX9FLASH_USB.PCI\n", folder + "AddInfo\\KX9DLL.DLL\n"));

  dialogs.editInput = [](InputSignalDefinition& record) { record = BipolarInputs({1}); };
  HostBlock& block = host.Place(kInputBlock);
  const std::string image = host.Save(block);
  EXPECT_EQ(host.Save(host.Restore(kInputBlock, image)), image);

  EXPECT_EQ(host.Call(kInitSim), 1);
  EXPECT_EQ(host.Call(kInitSim, {0, kInputBlock, block.Handle()}), 0);
  host.Start();
  EXPECT_EQ(host.Step(block), 1);
  EXPECT_FALSE(block.Take());
  host.Stop();
}

TEST(PackageLoading, AKx9DllThatLacksAnEntryPointIsNeverCalled) {
  System system;
  Kx9Dll library(system.hostFolder);
  std::string image = system.hostFolder.Read(Kx9Dll::kFile);
  for (size_t at = 0; (at = image.find("Rauschen", at)) != std::string::npos;) image[at + 7] = '_';
  system.hostFolder.Write(Kx9Dll::kFile, image);

  ScriptedDialogs dialogs;
  BlockHost host(system.hostFolder);
  EXPECT_THAT(system.traces.Lines(), ElementsAre("GetProcAddress failed\n"));
  EXPECT_EQ(GetModuleHandleA("KX9DLL.DLL"), nullptr);
  host.Place(kOutputBlock);
  EXPECT_FALSE(host.Prepare());
  EXPECT_THAT(library.calls, IsEmpty());
}

TEST_F(PackageTest, ExportsTakeTheirArgumentsAndAnswerWithoutABlock) {
  const std::pair<PackageExport, intptr_t> kAnswers[] = {
      {kAboutDlgProc, 1},  {kCommand, 0},           {kControl, -1},       {kDestroyBlock, 1},
      {kGetGlobalPars, 0}, {kGetInfo, -1},          {kGetParameters, 0},  {kInitSim, 1},
      {kPause, 1},         {kRestoreParameters, 0}, {kSaveParameters, 1}, {kSetGlobalPars, 1},
      {kSetInit, 0},       {kSimulation, 1},        {kStarten, 1},        {kStoppen, 1}};
  for (const auto& [entry, answer] : kAnswers) EXPECT_EQ(host.Call(entry), answer) << entry.ordinal;
  EXPECT_THAT(library.calls, IsEmpty());
}

TEST_F(PackageTest, ADestroyedBlockIsNeverTouchedAgain) {
  HostBlock& block = Place(BipolarInputs({0}));
  const intptr_t handle = block.Handle();
  host.Destroy(block);
  EXPECT_EQ(library.TakeCalls().back(), "CloseSimpleHandle(0)");

  EXPECT_EQ(host.Call(kInitSim, {0, kInputBlock, handle}), 0);
  EXPECT_EQ(host.Call(kGetParameters, {0, kInputBlock, handle}), 0);
  for (PackageExport entry : {kStarten, kPause, kStoppen, kDestroyBlock}) {
    host.Call(entry, {1, 0, handle});
  }
  EXPECT_THAT(library.calls, IsEmpty());
}

TEST_F(PackageTest, DescribesItsBlockTypes) {
  const auto info = [&](int type, int code) { return host.Call(kGetInfo, {0, type, code}); };
  EXPECT_THAT((std::vector{info(0, 1), info(0, 5), info(0, 6), info(kInputBlock, 7)}),
              ElementsAre(2, 404, 1, -1));
  const auto texts = [&](BlockType type) {
    return std::vector{host.InfoText(type, 2), host.InfoText(type, 3), host.InfoText(type, 4)};
  };
  EXPECT_THAT(texts(kInputBlock), ElementsAre("Datenerfassung", "Eingabe", "E1,E2,;A1,"));
  EXPECT_THAT(texts(kOutputBlock), ElementsAre("Datenausgabe", "Ausgabe", "E1,;A1,"));
  EXPECT_THAT(texts(BlockType{5002}), ElementsAre("", "", ""));

  InputSignalDefinition record = DefaultInputSignal();
  EXPECT_EQ(host.InfoText(kInputBlock, 4, Place(record).Handle()), ";A1,");
  record.fftActive = 1;
  EXPECT_EQ(host.InfoText(kInputBlock, 4, Place(record).Handle()), ";A1,A2,");

  for (const auto& [type, icon] : {std::pair{5000, 2001}, {5001, 2000}, {5002, 2000}}) {
    const HICON expected = LoadIconA(host.PackageModule(), MAKEINTRESOURCEA(icon));
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(info(type, 16), AsArgument(expected)) << type;
  }
}

TEST_F(PackageTest, WarnsOfAHostOlderThanVersion300) {
  EXPECT_THAT(TakeBoxes(), IsEmpty());
  host.Call(kSetInit, {1, AsArgument(host.Window()), 299});
  EXPECT_THAT(TakeBoxes(),
              ElementsAre(testing::StartsWith("KX9-Blockpaket: Das KX9-Blockpaket benötigt das")));
}

TEST_F(PackageTest, ItsMenuItemShowsTheFirstCard) {
  const auto caption = [](HMENU menu, int position) {
    char text[32] = {};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return std::string(text);
  };
  const HMENU bar = GetMenu(host.Window());
  EXPECT_EQ(caption(bar, 1), "Zintherau");
  EXPECT_EQ(caption(bar, 2), "Hilfe");
  EXPECT_EQ(caption(GetSubMenu(bar, 1), 0), "KX9Series");

  host.Call(kCommand, {0, BlockHost::kHelpMenuItem});
  EXPECT_THAT(dialogs.shownCards, IsEmpty());
  host.Call(kCommand, {0, static_cast<intptr_t>(GetMenuItemID(GetSubMenu(bar, 1), 0))});
  host.Call(kAboutDlgProc);
  EXPECT_THAT(dialogs.shownCards, ElementsAre(0, 0));
}

TEST_F(PackageTest, ANewBlockGivesEveryCardTheKernelThatItLacks) {
  library.cards[1].hasKernel = true;
  library.cards[2].isPresent = false;
  library.cards[3].info.modelName.Assign("TERVANO/USB");
  const std::string folder = system.hostFolder.Path();
  OutputSignalDefinition record = DefaultOutputSignal();
  record.card = 2;
  Place(record);

  EXPECT_EQ(library.TakeCalls(),
            (Calls{"CreateSimpleHandle(0)", "SwitchCard(0)", "GetLoadedFlag(0)", "LoadDSPBuffer(0)",
                   "ReadNewFlash(0)", "DLL_PutGrafikZPCIFile(0, " + folder + "KX9KRNL.ZPCI)",
                   "IsDMAPossible(0)", "CloseSimpleHandle(0)",

                   "CreateSimpleHandle(1)", "SwitchCard(1)", "GetLoadedFlag(1)", "ReadNewFlash(1)",
                   "IsDMAPossible(1)", "CloseSimpleHandle(1)",

                   "CreateSimpleHandle(2)",

                   "CreateSimpleHandle(3)", "SwitchCard(3)", "GetLoadedFlag(3)", "LoadDSPBuffer(3)",
                   "ReadNewFlash(3)", "DLL_PutGrafikZPCIFile(3, " + folder + "KX9TERVANO.ZPCI)",
                   "IsDMAPossible(3)", "CloseSimpleHandle(3)", "Read_SW_Register(3, 9)",
                   "Read_SW_Register(3, 10)",

                   // The dialog has chosen another card.
                   "CreateSimpleHandle(2)"}));
}

TEST_F(PackageTest, ATervanoOutputModuleAddsEightOutputs) {
  MakeTervano();
  library.cards[1].info = card.info;
  const struct {
    int card;
    int32_t moduleWord;
    size_t outputs;
  } kCases[] = {{0, 0, 1}, {0, 1, 2}, {0, 0xA, 2}, {0, 4, 1}, {1, 0, 1}};
  for (const auto& row : kCases) {
    library.cards[row.card].registers[10] = row.moduleWord;
    OutputSignalDefinition record = OutputSignal(OutputSignalKind::kAnalog, {3, 11, 12});
    record.card = row.card;
    EXPECT_EQ(SetupCalls(record, {"DA_Add"}).size(), row.outputs) << row.moduleWord;
  }
}

TEST_F(PackageTest, ACardCarriesOneBlockOfEachKindAndSixDigitalOnes) {
  using In = InputSignalKind;
  using Out = OutputSignalKind;
  const auto isAccepted = [&](const auto& record) {
    HostBlock& block = Place(record);
    const bool accepted = host.Prepare();
    host.Stop();
    host.Destroy(block);
    return accepted;
  };
  Place(InputSignal(In::kAnalogSingleEnded, {}));
  Place(InputSignal(In::kPulseCounter, {}));
  Place(OutputSignal(Out::kAnalog, {}));
  Place(OutputSignal(Out::kPwm, {}));
  for (int i = 0; i < 5; ++i) Place(InputSignal(In::kDigital, {}));

  EXPECT_FALSE(isAccepted(InputSignal(In::kAnalogDifferential, {})));
  EXPECT_FALSE(isAccepted(InputSignal(In::kIncrementalEncoder, {})));
  EXPECT_FALSE(isAccepted(OutputSignal(Out::kGenerator, {})));
  EXPECT_FALSE(isAccepted(OutputSignal(Out::kPwm, {})));
  EXPECT_TRUE(isAccepted(OutputSignal(Out::kDigital, {})));
  Place(OutputSignal(Out::kDigital, {}));
  EXPECT_FALSE(isAccepted(InputSignal(In::kDigital, {})));

  InputSignalDefinition elsewhere = BipolarInputs({});
  elsewhere.card = 1;
  EXPECT_TRUE(isAccepted(elsewhere));
}

TEST_F(PackageTest, UsageFollowsTheBlocksThatExist) {
  HostBlock& first = Place(BipolarInputs({0}));
  host.Configure(first);
  host.Configure(first);
  EXPECT_TRUE(host.Prepare());

  const std::string image = host.Save(first);
  for (int i = 0; i < 130; ++i) host.Destroy(host.Restore(kInputBlock, image));
  HostBlock& second = host.Restore(kInputBlock, image);
  EXPECT_FALSE(host.Prepare());

  dialogs.editInput = [](InputSignalDefinition& record) { record.card = 3; };
  host.Configure(second);
  EXPECT_TRUE(host.Prepare());
}

TEST_F(PackageTest, ABlockBeyondThe128thIsRestoredAndCounted) {
  const std::string image = host.Save(Place(BipolarInputs({0})));
  OutputSignalDefinition elsewhere = DefaultOutputSignal();
  elsewhere.card = 1;
  for (int i = 1; i < 128; ++i) Place(elsewhere);

  const HostBlock& last = host.Restore(kInputBlock, image);
  EXPECT_TRUE(host.Save(last) == image);
  EXPECT_EQ(host.Call(kInitSim, {0, kInputBlock, last.Handle()}), 0);
}

TEST_F(PackageTest, EveryKindOfBlockAsksTheHostForItsPace) {
  using Questions = std::vector<UINT>;
  const auto expectQuestions = [&](HostBlock& block, Questions setup, Questions step) {
    StartRun();
    EXPECT_EQ(std::exchange(host.questions, {}), setup);
    block.Give({{.count = 1, .channels = 1}, {1.0f}});
    host.Step(block);
    host.Stop();
    EXPECT_EQ(std::exchange(host.questions, {}), step);
    host.Destroy(block);
  };
  card.inputCodes.resize(100);
  for (int32_t kind = 0; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    expectQuestions(Place(InputSignal(InputSignalKind{kind}, {0})), {1126}, {1126, 1127, 1134});
  }
  for (int32_t kind = 0; kind <= 3; ++kind) {
    SCOPED_TRACE(kind);
    expectQuestions(Place(OutputSignal(OutputSignalKind{kind}, {0})), {1127, 1126}, {1126, 1127});
  }
}

TEST_F(PackageTest, EachRunClearsAndConfiguresACardOnce) {
  card.canDma = true;
  library.cards[2].info.modelName.Assign("ZO/Inkr/4/S");
  Place(InputSignal(InputSignalKind::kDigital, {0}));
  Place(OutputSignal(OutputSignalKind::kDigital, {1}));
  InputSignalDefinition periphery = InputSignal(InputSignalKind::kIncrementalEncoder, {0});
  periphery.card = 2;
  Place(periphery);

  for (int run = 0; run < 2; ++run) {
    library.TakeCalls();
    host.Prepare();
    EXPECT_EQ(
        library.TakeCalls({"AD_Clear", "DA_Clear", "CT_Clear"}),
        (Calls{"AD_ClearChannelList(0)", "DA_ClearChannelList(0)", "CT_ClearChannelList(0)"}));
    host.Call(kStarten);
    EXPECT_EQ(
        library.TakeCalls(),
        (Calls{"SwitchCard(0)", "GetMerkerFlag(0)", "AD_EnableBusmaster(0)", "ConfigMeasure(0)",
               "SetMerkerFlag(0)", "SwitchCard(2)", "GetMerkerFlag(2)", "SetMerkerFlag(2)"}));
    host.Call(kStarten);
    EXPECT_THAT(library.TakeCalls({"Config"}), IsEmpty());
    host.Stop();
  }
}

TEST_F(PackageTest, AnExternalStartOrClockUsesTheBlocksEdge) {
  const auto startCalls = [&] {
    host.Prepare();
    host.Start();
    host.Stop();
    return library.TakeCalls({"SetTriggerflanke", "Start_Extern"});
  };
  InputSignalDefinition input = BipolarInputs({0});
  input.clockMode = ClockMode::kExternalStart;
  input.triggerEdge = SignalEdge::kFalling;
  HostBlock& inputBlock = Place(input);
  Place(OutputSignal(OutputSignalKind::kDigital, {0}));
  EXPECT_EQ(startCalls(), (Calls{"SetTriggerflanke(0, 1, 0)", "Start_Extern(0, 1, 0, 1, 0, 0)"}));

  host.Destroy(inputBlock);
  MakeTervano();
  OutputSignalDefinition output = OutputSignal(OutputSignalKind::kAnalog, {0});
  output.clockMode = ClockMode::kExternalClock;
  Place(output);
  EXPECT_EQ(startCalls(), (Calls{"SetTriggerflanke(0, 0, 1)", "Start_Extern(0, 0, 1, 0, 1, 0)"}));
}

TEST_F(PackageTest, AStepWaitsForItsNeighboursAndNeedsItsLinks) {
  HostBlock& block = Place(OutputSignal(OutputSignalKind::kDigital, {0}));
  StartRun();
  const DataBlock data{{.count = 1, .channels = 1}, {1.0f}};
  Connectors& connectors = block.GetConnectors();

  EXPECT_EQ(host.Step(block), 1) << "nothing at the input";
  block.Give(data);
  connectors.outputData[0] = WriteDataBlock(data);
  EXPECT_EQ(host.Step(block), 1) << "the output is occupied";
  block.Take();

  for (int32_t* link : {&connectors.inputLinks[0], &connectors.outputLinks[0]}) {
    *link = -1;
    EXPECT_EQ(host.Step(block), 2);
    *link = 0;
  }
  EXPECT_EQ(host.Call(kSimulation, {AsArgument(block.Window()), 0, block.Handle(), 0}), 0);
  EXPECT_EQ(host.Call(kSimulation,
                      {AsArgument(block.Window()), 0, 0, AsArgument(block.ConnectorsHandle())}),
            0);
  EXPECT_THAT(library.calls, IsEmpty());

  EXPECT_EQ(StepAndTake(block).values, data.values);
}

TEST_F(PackageTest, OnlyTheConnectorsBeforeTheFirstMissingItemNeedALink) {
  HostBlock& block = Place(DefaultInputSignal());
  std::array<int32_t, 32>& links = block.GetConnectors().outputLinks;
  block.ShowConnectors(";A1,A2,A3,");
  links[2] = -1;
  EXPECT_EQ(host.Step(block), 2);
  DestroyWindow(GetDlgItem(block.Window(), 1101));
  EXPECT_EQ(host.Step(block), 1);
  links[0] = -1;
  EXPECT_EQ(host.Step(block), 2);
  links.fill(0);
  EXPECT_EQ(host.Step(block), 1);
}

}  // namespace
}  // namespace kx9::sim

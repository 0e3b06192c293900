// The driver's tests show that the simulated card serves a good host. These show that it notices
// a bad one.
#include "common/win32/file.h"
#include "tests/support/card_log.h"
#include "tests/support/machine_test.h"

namespace kx9::sim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kBothFormats = 0x900;
constexpr uint32_t kLock = 0x4000;

class SimulatedCard : public MachineTest {
 protected:
  // Goes the way of a real client: open the device by its path, then have its registers mapped
  // into this process. The other helpers work through `window_`, so a test calls this first.
  Card& Open(const CardModel& model, Stage stage = Stage::kKernel) {
    Card& card = machine.Plug(model, stage);
    device_.reset(
        CreateFileA(R"(\\?\pci#ven_1057&dev_1801#slot0#{4d36e971-e325-11ce-c108-00c02be10318})",
                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // Three pointers of 4 bytes fill the 12 bytes of the request's output. Only the first window
    // is used.
    volatile uint32_t* mapping[3] = {};
    DWORD size = 0;
    EXPECT_TRUE(
        DeviceIoControl(device_.get(), 0xA410EC40, nullptr, 0, mapping, 12, &size, nullptr));
    window_ = mapping[0];
    Control() = Control() | kBothFormats;
    return card;
  }

  // The index counts words of 32 bits, so this register lies 0x10 bytes into the window.
  // `volatile` keeps the compiler from merging or dropping accesses, each of which may have an
  // effect on the card.
  volatile uint32_t& Control() { return window_[4]; }
  uint32_t Status() { return window_[5]; }
  volatile uint32_t& Data() { return window_[7]; }

  // Six words at a time, as the host sends them; answers all that comes back.
  Words Transfer(int vector, const Words& out = {}) {
    Control() = Control() | kLock;
    // Command 80 is written as 161. A negative vector skips this, and the words go to the data
    // channel alone.
    if (vector >= 0) window_[6] = vector * 2 + 1;
    for (size_t i = 0; i < out.size(); ++i) {
      // One look at the status before each group of six: eight words need it at 0 and at 6.
      if (i % 6 == 0) Status();
      Data() = out[i];
    }
    Words in;
    while (Status() & 4) in.push_back(static_cast<Word>(Data()));
    Control() = Control() & ~kLock;
    return in;
  }

  UniqueHandle device_;
  volatile uint32_t* window_ = nullptr;
};

TEST_F(SimulatedCard, PlaysInstructionsThatAreNoPlainMove) {
  Card& card = Open(kFenn);
  const int64_t before = card.RegisterAccesses();
  uint32_t sum = 0x10;
  asm volatile("orl $0x4000, %0" : "+m"(Control()));
  asm volatile("addl %1, %0" : "+r"(sum) : "m"(Control()));
  EXPECT_TRUE(card.HasFlag(HostFlag::kLocked));
  // 0x10 plus the register's 0xC900: the lock bit 0x4000, both formats 0x900, and 0x8000, which
  // the register already showed.
  EXPECT_EQ(sum, 0xC910u);
  // One access for each instruction, although the first both reads and writes.
  EXPECT_EQ(card.RegisterAccesses() - before, 2);
}

TEST_F(SimulatedCard, NoticesEveryKindOfBreach) {
  // All cases share this card and run in order. Command 5 leaves it in the bootstrap, on which the
  // case after it relies too, and the case that closes the device has to be the last.
  Open(kFenn);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Transfer(70); }, "unknown command 70"},
      {[&] { Transfer(116, {3}); }, "unknown command 116/3"},
      {[&] { Transfer(105, {1}); }, "too few words: 105 [0x1]"},
      {[&] {
         Transfer(105, {1, 2, 0});
       },
       "the kernel expects no word 0"},
      {[&] {
         Transfer(-1, {22, 1});
       },
       "too few words: data channel"},
      {[&] { Transfer(86, Words(8)); }, "command 86 sent to the kernel"},
      {[&] { static_cast<void>(+Data()); }, "empty receive queue"},
      {[&] { window_[6] = 80 * 2 + 1, Transfer(80); }, "2 words unread"},
      {[&] { Transfer(5), Transfer(116, {4}); }, "command 116/4 sent to the bootstrap"},
      {[&] { Transfer(-1, {1}); }, "wrong transmit format"},
      {[&] { device_.reset(), Status(); }, "not mapped"},
  };
  for (const auto& [slip, breach] : cases) {
    slip();
    // Exactly one breach for each slip: a second one that merely follows from the first would fail
    // here. Taking them also empties the list for the next case.
    EXPECT_THAT(machine.TakeBreaches(), ElementsAre(HasSubstr(breach)));
  }
}

TEST_F(SimulatedCard, MillionsOfPollsInVainCostFewFaults) {
  Card& card = Open(kFenn);
  card.Fail(Fault::kSilent);
  EXPECT_THAT(Transfer(80), IsEmpty());
  for (int poll = 0; poll < 5'000'000; ++poll) ASSERT_EQ(Status() & 4, 0u);
  EXPECT_LT(card.RegisterAccesses(), 2000);
  card.Recover();
  // However the polls were made cheap, that must end with the recovery, or this answer would never
  // be seen.
  EXPECT_THAT(Transfer(66, {0}), ElementsAre(0x11D));
}

TEST_F(SimulatedCard, FailsJustTheCommandsThatItIsToldTo) {
  Card& card = Open(kFenn);
  // Only 116/4 counts: the first passes, 116/5 goes by uncounted, the second 116/4 is lost and the
  // third passes again.
  card.Fail(Fault::kSilent, {.after = 1, .times = 1, .only = Command{116, 4}});
  EXPECT_THAT(Transfer(116, {4}), ElementsAre(0));
  EXPECT_THAT(Transfer(116, {5}), ElementsAre(0));
  EXPECT_THAT(Transfer(116, {4}), IsEmpty());
  // The 116/5 had stopped the acquisition, and the start after it never arrived.
  EXPECT_FALSE(card.acquisition.IsRunning());
  EXPECT_THAT(Transfer(116, {4}), ElementsAre(0));

  card.Fail(Fault::kVanish);
  EXPECT_EQ(Status(), 0xFFFFFFFF);
  card.Fail(Fault::kRefuse);
  EXPECT_THAT(Transfer(105, {0, 7}), ElementsAre(1));
  EXPECT_THAT(card.outputs.analogCodes, IsEmpty());
}

TEST_F(SimulatedCard, DeliversConverterABeforeConverterB) {
  Card& card = Open(kTervano);
  // Inputs 1, 17, 33 and 49; the last at gain 2 and unipolar, that is 0 V to 5 V.
  for (const auto& [form, gain, number] :
       {std::array{1, 0, 1}, {10, 0, 1}, {1, 0, 17}, {10, 0xA0, 17}}) {
    Transfer(116, {form, gain, number, 0x200000, 16, 8, 0x800000, 0});
  }
  // 3.75 V lies halfway between the middle of the range, 2.5 V, and its top, so it reads 0x40000,
  // half of 0x80000.
  card.inputs.SetVolts(49, 3.75);
  Transfer(116, {24, 399'999, 0});
  Transfer(116, {4});
  Sleep(20);
  EXPECT_THAT(Transfer(80), ElementsAre(0x800000, 2));
  // Within a scan the converters take turns: inputs 1, 33, 17, 49. Input n reads n * 0x2000, so 33
  // gives 0x42000, and each further scan adds 0x100. Input 49 keeps its fixed voltage.
  EXPECT_THAT(Transfer(81, {2}), ElementsAre(4, 0x2000, 0x42000, 0x22000, 0x40000,  //
                                             0x2100, 0x42100, 0x22100, 0x40000));
  Sleep(170);
  EXPECT_THAT(Transfer(80), ElementsAre(0xE00000, 16));
}

// After its link a start trigger may be followed by a 1 that ends its list, or by a 1 that is the
// stop trigger's code.
TEST_F(SimulatedCard, TellsTheEndOfATriggerFromTheNextOne) {
  Card& card = Open(kFenn);
  Transfer(-1, {2});
  EXPECT_THAT(Transfer(-1, {0x100, 1, 6, 0xFFFFFF}), ElementsAre(0x5000));
  // A 21 follows the 1, so the 1 ended the start trigger's list and is logged with it.
  Transfer(-1, {1, 21, 0, 0x5000});
  Transfer(-1, {2});
  Transfer(-1, {0x100, 1, 6, 0xFFFFFF});
  // The same 1, but 0, 0, 8 will follow, so it opens a function of its own. The card has to answer
  // it before it has seen those words.
  EXPECT_THAT(Transfer(-1, {1}), ElementsAre(0x1002));
  Transfer(-1, {0, 0, 8, 1, 21, 0x1002, 0x5001});
  EXPECT_THAT(card.Log(),
              ElementsAre(SentFunction({2, 0x100, 1, 6, -1, 1}), SentFunction({21, 0, 0x5000}),
                          SentFunction({2, 0x100, 1, 6, -1}), SentFunction({1, 0, 0, 8, 1}),
                          SentFunction({21, 0x1002, 0x5001})));
}

TEST_F(SimulatedCard, RepeatsTheLastBlockOfItsOutputStream) {
  Card& card = Open(kFenn);
  Transfer(117, {1, 2, 0xC00000, 5, 2});
  Transfer(117, {1, 3, 0xC00000, 5, 2});
  Transfer(117, {7, 40'000});
  EXPECT_THAT(Transfer(89, {2, 1, -1, 2, -2}), ElementsAre(0, 0));
  EXPECT_THAT(Transfer(89, {2, 3, -3, 4, -4}), ElementsAre(0, 0));
  // The second 1 is a refusal: two blocks are waiting already, so -5 and -6 are never played.
  EXPECT_THAT(Transfer(89, {2, 5, -5, 6, -6}), ElementsAre(0, 1));
  Transfer(117, {5});
  Sleep(7);
  // Seven values in 7 ms. Once the stream runs dry, its last block, -3 and -4, goes round again.
  EXPECT_THAT(card.outputStream.Played(3), ElementsAre(-1, -2, -3, -4, -3, -4, -3));
  EXPECT_THAT(Transfer(88, {63}), ElementsAre(0x800000, 3));
}

}  // namespace
}  // namespace kx9::sim

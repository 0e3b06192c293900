#include "sim/card/catalogue.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "common/bits.h"

namespace kx9::sim {
namespace {

using Out = const Words&;
using KnownTo = CommandRule::KnownTo;

constexpr int kOutputDataVector = 89;
constexpr int kAcquisitionVector = 116;
constexpr int kOutputVector = 117;
constexpr Command kDmaMode{kAcquisitionVector, 18};

// For commands whose words show in the log and change nothing that can be seen from outside.
void Accept(Board&, Out) {}
Words NoAnswer(Board&, Out) { return {}; }

// A record is its count, its memory space, its address, then its words.
constexpr size_t kRecordHead = 3;

size_t RecordLength(const Board&, const Exchange& exchange) {
  return kRecordHead + (exchange.out.empty() ? 0 : exchange.out.front());
}

char SpaceOf(Word code) {
  constexpr std::string_view kSpaces = "?P?X?Y?E";
  return code < std::ssize(kSpaces) ? kSpaces[code] : '?';
}

Words LoadRecord(Board& board, Out out) {
  const ProgramRecord& record = board.program.emplace_back(
      ProgramRecord{SpaceOf(out[1]), out[2], {out.begin() + kRecordHead, out.end()}});
  if (record.space == 'E') return {};
  return {std::accumulate(record.words.begin(), record.words.end(), 0, std::bit_xor())};
}

// Three characters to a word. The host reads a quarter of the words as text.
Word VersionLength(const Board& board) { return (board.kernelVersion.size() + 2) / 3 * 4; }

Words VersionWords(Board& board, Out) {
  Words words(VersionLength(board));
  for (size_t i = 0; i < board.kernelVersion.size(); ++i) {
    words[i / 3] |= static_cast<uint8_t>(board.kernelVersion[i]) << (16 - i % 3 * 8);
  }
  return words;
}

// A flag, two lists that each begin with their count, then three more words.
size_t ChainLength(const Board&, const Exchange& exchange) {
  size_t length = 1;
  for (int list = 0; list < 2; ++list) {
    if (exchange.out.size() <= length) return length + 1;
    length += 1 + exchange.out[length];
  }
  return length + 3;
}

// The command word is the number of values for each output group.
size_t OutputDataLength(const Board& board, const Exchange& exchange) {
  return exchange.command.word * board.outputStream.GroupCount();
}

void SetLineDirection(Board& board, Out out) {
  const int width = board.model.PortWidth();
  Word& outputLines = board.outputs.ports[out[0] / width].outputLines;
  outputLines = WithBit(outputLines, out[0] % width, out[1] != 0);
}

template <Acquisition::Form form>
void AddGroup(Board& board, Out out) {
  board.acquisition.AddGroup(form, out);
}

// clang-format off
const CommandRule kRules[] = {
    // Parameters, flash and start-up.
    {.command = {66}, .wordsOut = 1,
     .answer = [](Board& b, Out out) { return Words{b.parameters.Get(out[0])}; }},
    {{67}, 2, [](Board& b, Out out) { b.parameters.Set(out[0], out[1]); }},
    {.command = {68}, .wordsOut = 2,
     .answer = [](Board& b, Out out) { return b.flash.Read(out[0], out[1]); },
     .knownTo = KnownTo::kBoth},
    {.command = {86}, .wordsOut = 8, .answer = NoAnswer, .knownTo = KnownTo::kBootProgram},
    {.command = {87}, .answer = LoadRecord, .length = RecordLength,
     .knownTo = KnownTo::kBootProgram},
    {{115, 1}, 6, Accept},  // Memory map.
    {.command = {115, 3}, .answer = VersionWords, .count = VersionLength},
    {{115, 13}, 1024, Accept},  // Model table.
    {.command = {115, 14},
     .answer = [](Board& b, Out) {
       return Words{b.model.IdentificationWord(), b.model.secondRevisionWord};
     }},

    // Single values.
    {.command = {104}, .wordsOut = 3,
     .answer = [](Board& b, Out out) {
       return b.frontEnd.ReadNow({Source::Kind::kAnalog, out[0], out[1]});
     }},
    {{105}, 2, [](Board& b, Out out) { b.outputs.analogCodes[out[0]] = SignExtend24(out[1]); }},
    {.command = {106}, .wordsOut = 1,
     .answer = [](Board& b, Out out) { return b.frontEnd.ReadNow({Source::Kind::kCounter, out[0]}); }},
    {.command = {107}, .wordsOut = 1,
     .answer = [](Board& b, Out out) { return b.frontEnd.ReadNow({Source::Kind::kPort, out[0]}); }},
    {{108}, 2, [](Board& b, Out out) { b.outputs.ports[out[0]].written = out[1]; }},
    {{109}, 2, SetLineDirection},
    {{119, 1}, 3, Accept},  // TTL extensions.
    {{119, 3}, 2, [](Board& b, Out out) { b.outputs.relays = (b.outputs.relays & out[0]) | out[1]; }},

    // Acquisition.
    {.command = {80}, .answer = [](Board& b, Out) { return b.acquisition.Status(); }},
    {.command = {81}, .wordsOut = 1,
     .answer = [](Board& b, Out out) { return b.acquisition.FetchWords(out[0]); },
     .count = [](const Board& b) { return b.acquisition.WordsPerScan(); }},
    {.command = {115, 4},  // Configure.
     .answer = [](Board& b, Out) { return Words{b.acquisition.WordsPerScan(), 0}; },
     .refusal = {0, 1}},
    {{115, 5}, 1, Accept},  // Trigger mode: the trigger always comes at once.
    {{115, 6}, 1, Accept},  // Trigger delay.
    {{115, 9}, 0, Accept},  // Prepare.
    {{116, 1}, 7, AddGroup<Acquisition::Form::kA>},
    {{116, 2}, 0, [](Board& b, Out) { b.acquisition.Reset(); }},
    {{116, 4}, 0, [](Board& b, Out) { b.acquisition.Start(); }},
    {{116, 5}, 0, [](Board& b, Out) { b.acquisition.Stop(); }},
    {.command = {116, 8}, .answer = NoAnswer},  // Online set-up begins.
    {.command = {116, 9}, .effect = Accept, .length = ChainLength},
    {{116, 10}, 7, AddGroup<Acquisition::Form::kB>},
    {{116, 11}, 7, AddGroup<Acquisition::Form::kC>},
    {{116, 16}, 0, Accept},  // Software acquisition.
    {{116, 17}, 1, Accept},  // Its block size.
    {kDmaMode, 0, [](Board& b, Out) { b.acquisition.dmaMode = true; }},
    {.command = {116, 19},
     .answer = [](Board& b, Out) { return Words{b.acquisition.WordsPerScan()}; }},
    {{116, 21}, 1, Accept},  // SMS mode.
    {{116, 24}, 2, [](Board& b, Out out) { b.acquisition.SetDivider(out[0], out[1]); }},

    // Output stream.
    {.command = {88}, .wordsOut = 1, .answer = [](Board& b, Out) { return b.outputStream.Status(); }},
    {.command = {kOutputDataVector},
     .answer = [](Board& b, Out out) { return b.outputStream.Put(out); },
     .refusal = {0, 1}, .length = OutputDataLength},
    {{117, 1}, 4, [](Board& b, Out out) { b.outputStream.AddGroup(out); }},
    {{117, 2}, 0, [](Board& b, Out) { b.outputStream.Reset(); }},
    {{117, 3}, 0, [](Board& b, Out) { b.outputStream.Clear(); }},
    {{117, 5}, 0, [](Board& b, Out) { b.outputStream.Start(); }},
    {{117, 6}, 0, [](Board& b, Out) { b.outputStream.Stop(); }},
    {{117, 7}, 1, [](Board& b, Out out) {
       b.outputStream.SetRate(b.model.ConverterClock() / std::max<double>(out[0], 1));
     }},

    // Realtime readout.
    {.command = {90}, .answer = [](Board& b, Out) { return b.realtime.Status(); }},
    {.command = {91}, .wordsOut = 1,
     .answer = [](Board& b, Out out) { return b.realtime.FetchWords(out[0]); },
     .count = [](const Board& b) { return ToWord(b.realtime.Counters().size()); }},
    {{118, 1}, 4, [](Board& b, Out out) { b.realtime.Add(out); }},
    {{118, 2}, 0, [](Board& b, Out) { b.realtime.Reset(); }},
    {{118, 5}, 0, [](Board& b, Out) { b.realtime.Start(); }},
    {{118, 6}, 0, [](Board& b, Out) { b.realtime.Stop(); }},
    {{118, 10}, 1, [](Board& b, Out out) {
       b.realtime.SetRate(b.model.ConverterClock() / (out[0] + 1.0));
     }},

    // PWM.
    {{118, 9}, 2, [](Board& b, Out out) { b.outputs.pwm[out[0]].highTime = out[1]; }},
    {{118, 11}, 3, [](Board& b, Out out) { b.outputs.pwm[out[0]] = {out[1] + 1, out[2]}; }},
    {{118, 12}, 3, [](Board& b, Out out) { b.outputs.pwm[out[0]] = {out[1], out[2]}; }},
    {{118, 13}, 1, Accept},  // Mode.
};
// clang-format on

bool LacksCommand(const CardModel& model, Command command) {
  const bool streams = command.vector == kAcquisitionVector || command.vector == kOutputVector;
  return command == kDmaMode ? !model.dma : streams && model.IsRestricted();
}

}  // namespace

bool TakesCommandWord(int vector) {
  return vector == kOutputDataVector || std::ranges::any_of(kRules, [&](const CommandRule& rule) {
           return rule.command.vector == vector && rule.command.word != Command::kNone;
         });
}

const CommandRule* FindRule(Command command, const CardModel& model) {
  if (LacksCommand(model, command)) return nullptr;
  const CommandRule* rule = std::ranges::find_if(
      kRules, [&](const CommandRule& candidate) { return candidate.command.Covers(command); });
  return rule == std::end(kRules) ? nullptr : rule;
}

}  // namespace kx9::sim

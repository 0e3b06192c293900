#include "kx9series/card/startup/program_load.h"

#include <windows.h>

#include <algorithm>

#include "common/text.h"
#include "common/win32/file.h"
#include "common/win32/message_box.h"
#include "kx9series/card/card_table.h"
#include "kx9series/card/folders.h"
#include "kx9series/card/protocol.h"
#include "kx9series/card/startup/flash_info.h"
#include "kx9series/card/startup/model_configuration.h"
#include "kx9series/card/startup/program_file.h"
#include "kx9series/card/startup/splash.h"

namespace kx9::driver {
namespace {

// The DSP relies on both pauses.
constexpr DWORD kRecordPauseMs = 10;
constexpr DWORD kLoadPauseMs = 500;

// The progress is a guess from the file's size.
constexpr int32_t kBytesPerWord = 10;

bool SendRecord(int card, const ProgramRecord& record) {
  std::vector<DspWord> words = {record.count, static_cast<DspWord>(record.space),
                                static_cast<DspWord>(record.address)};
  words.insert(words.end(), record.words.begin(), record.words.end());

  // The DSP does not answer the records of space E.
  const auto send = [&] {
    return record.space == MemorySpace::kE
               ? SendWithoutAnswer(card, command::kProgramRecord, words)
               : SendForAnswer(card, command::kProgramRecord, words).has_value();
  };
  return send() || send();
}

// Answers the sum of the records' counts, or `kCardFailure`.
int32_t SendProgram(int card, std::string_view text, TSplashScreen& splash) {
  const std::optional<std::vector<ProgramRecord>> records = ParseProgramFile(text);
  if (!records) return kCardFailure;

  const int32_t wordsPerPercent = std::max<int32_t>(text.size() / kBytesPerWord / 100, 1);
  int32_t total = 0;
  for (const ProgramRecord& record : *records) {
    total += record.count;
    if (total >= kCardFailure) return kCardFailure;
    if (total / wordsPerPercent > splash.SplashGetProgress()) {
      splash.SplashSetProgress(total / wordsPerPercent);
    }
    if (record.IsSendable() && !SendRecord(card, record)) return kCardFailure;
    Sleep(kRecordPauseMs);
  }
  return total;
}

}  // namespace

int32_t DspProgramLoad(const std::string& caption, int card, const std::string& path) {
  TDSP56301_PCIAdapter* adapter = AdapterOf(card);
  if (adapter == nullptr) return kCardFailure;
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    ShowMessage(Concat("Fehler: Datei ", path, " nicht gefunden"));
    return kCardFailure;
  }

  TSplashScreen splash(HostFolder());
  splash.SplashPrepare();
  splash.SplashSetStatus(caption);
  const int32_t total = SendProgram(card, *text, splash);
  if (total == kCardFailure) {
    adapter->ClearKernelLoadedFlag();
  } else if (total > 0) {
    adapter->SetKernelLoadedFlag();
  }
  return total;
}

int32_t DspProgramFileLoad(int card, const std::string& folder, const std::string& fileName) {
  if (!IsCardOpen(card)) return kCardFailure;
  const std::string start = folder.empty() || folder.ends_with('\\') ? folder : folder + '\\';
  const std::string caption = Concat("Karte ", card, " wird geladen");
  for (const std::string& path : {start + fileName, Concat(start, "..\\", fileName)}) {
    if (FileExists(path)) return DspProgramLoad(caption, card, path);
  }
  return kCardFailure;
}

int32_t CardProgramLoad(int card, const std::string& folder, const std::string& fileName) {
  FlashInfoRead(card);
  const int32_t result = DspProgramFileLoad(card, folder, fileName);
  Sleep(kLoadPauseMs);
  MemoryMapSet(card);
  ModelTableLoad(card);
  return result;
}

bool LoadCardKernel(int card) {
  const int32_t words = CardProgramLoad(card, HostFolder(), KernelFileName(CardInfo(card)));
  return words > 0 && words != kCardFailure;
}

}  // namespace kx9::driver

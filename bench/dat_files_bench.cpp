// How fast a long channel of a DAT file becomes DA codes.

#include <cstring>
#include <string>

#include "bench/measure.h"
#include "common/converter_codes.h"
#include "common/win32/file.h"
#include "kx9series/signals/dat_values.h"
#include "sim/windows/host_folder.h"

namespace kx9::bench {
namespace {

// Writes ramps of floats to files, has the driver turn them into codes, and judges the time twice:
// against a plain loop over the same file, and against a file a quarter as long. The first shows
// the overhead for each value, the second whether the cost grows faster than the length.
constexpr int32_t kValues = 1'000'000;

std::string RampFile(int32_t count) {
  std::vector<float> volts(count);
  // A ramp in steps of 0.01: index 0 gives -10, 1999 gives 9.99, and 2000 starts again at -10.
  for (int32_t i = 0; i < count; ++i) volts[i] = static_cast<float>(i % 2000) / 100 - 10;
  return {reinterpret_cast<const char*>(volts.data()), count * sizeof(float)};
}

double ReaderSeconds(const std::string& path, int32_t count) {
  const driver::TDATItem item{.valueCount = count, .firstValuePosition = 1};
  return BestSeconds([&] { KeepAlive(driver::DatChannelRead(path, item).value().data()); });
}

double PlainSeconds(const std::string& path) {
  return BestSeconds([&] {
    // The file is read inside the timed work, because the driver's reader has to fetch it in each
    // run too.
    const std::string content = ReadWholeFile(path).value();
    std::vector<int32_t> codes(content.size() / sizeof(float));
    for (size_t i = 0; i < codes.size(); ++i) {
      float volts;
      // The bytes of a string are not floats to the compiler, so they are copied into one instead
      // of being read through a cast pointer.
      std::memcpy(&volts, &content[i * sizeof volts], sizeof volts);
      codes[i] = VoltsToCode20Clamped(volts);
    }
    KeepAlive(codes.data());
  });
}

int Run() {
  const sim::HostFolder folder;
  const std::string path = folder.Write("long.R32", RampFile(4 * kValues));
  const std::string shortPath = folder.Write("short.R32", RampFile(kValues));
  const double seconds = ReaderSeconds(shortPath, kValues);

  Report report("DAT files");
  report.AtMost("A million values, against a whole read and a plain loop",
                seconds / PlainSeconds(shortPath), 2);
  report.AtMost("Four million values, against one million",
                ReaderSeconds(path, 4 * kValues) / seconds, 5);
  return report.ExitCode();
}

}  // namespace
}  // namespace kx9::bench

int main() { return kx9::bench::Run(); }

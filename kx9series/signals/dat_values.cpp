/*
 * Extracts one channel from a value file and converts it to converter codes. DatChannelRead picks
 * the stored type, ColumnOf works out where the channel lies within a record, and HoldsRecords
 * compares the file's size with the header's count. ReadColumn then goes through the file piece by
 * piece, passing each value through ToVolts to the clamped 20-bit code.
 */
#include "kx9series/signals/dat_values.h"

#include <algorithm>
#include <cstring>

#include "common/converter_codes.h"
#include "common/text.h"
#include "common/win32/file.h"
#include "common/win32/message_box.h"

namespace kx9::driver {
namespace {

// The file is read in pieces of whole records, so this is also the size of the longest record.
constexpr size_t kPieceBytes = 64 * 1024;

struct Column {
  size_t recordBytes;
  size_t byteOffset;
};

// With 2-byte values, 4 per record and position 3, a record has 8 bytes and the column starts at
// byte 4. The checks ensure at least one value per record, so recordBytes is never 0 as a divisor,
// and at least one record per piece, so the reading loop advances.
std::optional<Column> ColumnOf(const TDATItem& channel, size_t valueBytes) {
  if (channel.firstValuePosition < 1 || channel.firstValuePosition > channel.valuesPerRecord ||
      static_cast<size_t>(channel.valuesPerRecord) > kPieceBytes / valueBytes) {
    return std::nullopt;
  }
  return Column{.recordBytes = channel.valuesPerRecord * valueBytes,
                .byteOffset = (channel.firstValuePosition - 1) * valueBytes};
}

// Asked before any memory is taken, because a damaged header may claim any count.
bool HoldsRecords(HANDLE file, int32_t count, size_t recordBytes) {
  const std::optional<uint64_t> size = FileSize(file);
  if (!size || count < 1) return false;
  // Only whole records count: 20 bytes of 8-byte records hold 2, so a count of 3 fails, and the 4
  // bytes left over bring up the message.
  if (*size / recordBytes >= static_cast<uint64_t>(count)) return true;
  const bool lastRecordCutShort = *size % recordBytes != 0;
  if (lastRecordCutShort) ShowMessage("Exception");
  return false;
}

template <typename Stored>
float ToVolts(Stored value, const TDATItem& channel) {
  if constexpr (std::floating_point<Stored>) {
    return static_cast<float>(value);
  } else {
    // The unsigned mask makes the result unsigned. With mask 0xFFFF, factor 0.00030517578125 and
    // offset -10, the code 0x8000 becomes 32768 steps and then 0 V. Floating-point values above
    // skip mask, factor and offset.
    const double steps = value & static_cast<uint32_t>(channel.mask);
    return static_cast<float>(steps * static_cast<float>(channel.factor) +
                              static_cast<float>(channel.offset));
  }
}

template <typename Stored>
std::optional<Waveform> ReadColumn(HANDLE file, const TDATItem& channel) {
  const std::optional<Column> column = ColumnOf(channel, sizeof(Stored));
  if (!column || !HoldsRecords(file, channel.valueCount, column->recordBytes)) return std::nullopt;

  Waveform codes(channel.valueCount);
  std::vector<std::byte> piece(kPieceBytes);
  for (std::span<int32_t> rest = codes; !rest.empty();) {
    // Records of 12 bytes come 5461 at a time. Since a piece ends on a record's border, the next
    // read starts with a whole record and the column offset stays valid.
    const size_t records = std::min(rest.size(), kPieceBytes / column->recordBytes);
    if (!ReadExactly(file, std::span(piece).first(records * column->recordBytes))) {
      return std::nullopt;
    }
    for (size_t record = 0; record < records; ++record) {
      Stored value;
      std::memcpy(&value, &piece[record * column->recordBytes + column->byteOffset], sizeof value);
      rest[record] = VoltsToCode20Clamped(ToVolts(value, channel));
    }
    rest = rest.subspan(records);
  }
  return codes;
}

bool HasEnding(std::string_view path, std::string_view ending) {
  return path.size() >= ending.size() &&
         EqualsIgnoringCase(path.substr(path.size() - ending.size()), ending);
}

}  // namespace

std::optional<Waveform> DatChannelRead(const std::string& path, const TDATItem& channel) {
  const UniqueHandle file = OpenFileForReading(path);
  if (!file) {
    ShowError(Concat("Datei ", path, " konnte nicht geöffnet werden!"));
    return std::nullopt;
  }
  const int32_t size = channel.ValueSize();
  // The order matters: a size of 8 bytes in the header wins even over the ending R32, while R32
  // wins over the 2-byte and 4-byte integer types below. An unknown data type with none of these
  // endings gives nothing.
  if (HasEnding(path, "R64") || HasEnding(path, "R48") || size == sizeof(double)) {
    return ReadColumn<double>(file.get(), channel);
  }
  if (HasEnding(path, "R32")) return ReadColumn<float>(file.get(), channel);
  if (size == sizeof(uint32_t)) return ReadColumn<uint32_t>(file.get(), channel);
  if (size == sizeof(uint16_t)) return ReadColumn<uint16_t>(file.get(), channel);
  return std::nullopt;
}

}  // namespace kx9::driver

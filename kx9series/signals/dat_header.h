// The header file of a DIAdem data set, which describes its channels and names their value files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kx9::driver {

struct TDATItem {
  std::string name = "n/a";
  std::string comment;
  std::string unit;
  std::string channelType;
  std::string fileName;  // In the folder of the header file.
  std::string storage;
  std::string dataType = "REAL32";
  int32_t mask = 0xFFFF;
  int32_t valueCount = 0;
  int32_t firstValuePosition = 0;  // The channel's place in a record, from 1.
  int32_t valuesPerRecord = 1;
  double offset = 0;
  double factor = 0;

  bool IsImplicit() const { return channelType == "IMPLICIT"; }
  bool IsBlockStorage() const { return storage == "BLOCK"; }

  // Bytes per value; 0 for a data type that we do not know.
  int32_t ValueSize() const;
};

using TDATItems = std::vector<TDATItem>;

// Nothing when the file cannot be read, or gives a channel a number that is none.
std::optional<TDATItems> DatHeaderRead(const std::string& path);

}  // namespace kx9::driver

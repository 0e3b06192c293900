// Which of a card's two converters an analog input is wired to, and under which number.
#pragma once

#include <cstdint>
#include <span>

namespace kx9::driver {

enum class Converter { kA, kB };

// Holds from `firstChannel` up to the next route's.
struct ConverterRoute {
  int32_t firstChannel;
  Converter converter;
  int32_t lowerBy;
  bool debugStops;
};

inline constexpr ConverterRoute kSingleEndedRoutes[] = {
    {0, Converter::kA, 0, true},
    {16, Converter::kB, 16, false},
    {32, Converter::kA, 16, true},
    {48, Converter::kB, 32, false},
};

inline constexpr ConverterRoute kAlternatingDifferentialRoutes[] = {
    {0, Converter::kA, 0, false},
    {8, Converter::kB, 8, false},
    {16, Converter::kA, 8, false},
    {24, Converter::kB, 16, true},
};

inline constexpr ConverterRoute kDifferentialRoutes[] = {
    {0, Converter::kA, 0, false},
    {8, Converter::kB, 8, false},
    {16, Converter::kA, 16, false},
};

constexpr ConverterRoute RouteOf(std::span<const ConverterRoute> routes, int32_t channel) {
  ConverterRoute found = routes.front();
  for (const ConverterRoute& route : routes) {
    if (channel >= route.firstChannel) found = route;
  }
  return found;
}

}  // namespace kx9::driver

// The window "Karteninformation": everything that is known about one card.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/device/driver_requests.h"
#include "common/flash/card_info_record.h"
#include "ui/form/form.h"

namespace kx9::ui {

struct CardVersions {
  std::string library;
  std::optional<std::string> kernel;  // Nothing when the card cannot be opened.
  uint32_t logic;
};

// Each library gathers these in its own way.
struct CardFacts {
  CardInfoHead record;
  uint32_t digitalExtension;  // The DSP's parameter 10.
  uint32_t analogExtension;   // The DSP's parameter 9.
  bool dmaAvailable;
  std::optional<DriverResources> resources;
  std::optional<uint32_t> resourcesError;  // Shown in place of the resources.
  std::optional<CardVersions> versions;
};

class TForm1 {
 public:
  TForm1();

  // For replacing captions by the controls' names.
  Form& GetForm() { return form_; }

  void FillCardInfoForm(const CardFacts& facts);

  // Always opens on its first page.
  void ShowModal();

 private:
  void ShowNames(const CardInfoHead& record);
  void ShowVersions(const std::optional<CardVersions>& versions);
  void ShowChannels(const CardInfoHead& record);
  void ShowProcessor(const ProcessorInfo& processor, const char* speedEdit, const char* typeEdit);
  void ShowDriverResources(const CardFacts& facts);
  void ShowExtensions(const CardInfoHead& record);
  void ShowAnalogModules(uint32_t extension);
  void ShowDigitalModules(uint32_t extension);

  Form form_;
};

}  // namespace kx9::ui

#include "ui/card_info_window.h"

#include <utility>

#include "common/device/extension_modules.h"
#include "common/text.h"

namespace kx9::ui {
namespace {

// Of the digital extension word, for a counter module.
constexpr BitField kCounterWidth{.shift = 16, .width = 3};

constexpr const char* kProcessorNames[] = {"Not found", "DSP56301", "DSP56307"};

Element Value(std::string name) { return Edit(std::move(name)).ReadOnly(); }

Element ShortValue(std::string name) { return Value(std::move(name)).Width(6); }

Element Module(std::string name, std::string caption, std::string hint = "") {
  return CheckBox(std::move(name), std::move(caption)).ReadOnly().Hint(std::move(hint));
}

Element GeneralPage() {
  return Page("TabSheet1", "Allgemeines",
              {Grid({
                        {Label("Label1", "Kartenname"), Value("Edit1").Grow()},
                        {Label("Label2", "Fertigungsname"), Value("Edit2")},
                        {Label("Label3", "Fertigungsnummer"), Value("Edit3")},
                        {Label("Label4", "Kundenname"), Value("Edit4")},
                        {Label("Label5", "Kundennummer"), Value("Edit5")},
                        {Label("Label6", "Kaufdatum"), Value("Edit6")},
                        {Blank().Pixels(0, 4)},
                        {Label("Label23", "DLL-Version"), Label("Label24", "0.0.0.0")},
                        {Label("Label25", "Software-Version"),
                         Label("Label26", "keine Version ausgelesen")},
                        {Label("Label29", "Altera-Version"), Label("Label30", "n.v.")},
                        {Blank().GrowDown()},
                        {Label("Label35", "").Span(2)},
                    })
                   .Spacing(16, 6)});
}

Element TechnicalPage() {
  const Element channels = Grid({
      {Label("Label7", "Ein- / Ausgänge:").Bold().Span(2), Label("", "Bit"), Label("", "kHz")},
      {Label("Label8", "A/D"), ShortValue("Edit7"), ShortValue("Edit17"), ShortValue("Edit19")},
      {Label("Label9", "D/A"), ShortValue("Edit11"), ShortValue("Edit18"), ShortValue("Edit20")},
      {Label("Label10", "TTL"), ShortValue("Edit8")},
      {Label("Label11", "Zähler"), ShortValue("Edit9")},
      {Label("Label12", "HS-Zähler"), ShortValue("Edit10")},
      {Label("Label13", "PWM-Kanäle"), ShortValue("Edit12")},
  });
  const Element processors = Grid({
      {Label("Label14", "Prozessoren:").Bold(), Label("", "DSP"), Label("", "Co-DSP")},
      {Label("", "Speed"), Value("Edit13"), Value("Edit15")},
      {Label("", "Type"), Value("Edit14"), Value("Edit16")},
      {Blank().Pixels(0, 4)},
      {Memo("Memo2").FixedPitch().Lines(9).Span(3)},
  });
  return Page("TabSheet2", "Technische Daten", {Row({channels, processors}).Spacing(20, 0)});
}

Element ModulesPage() {
  return Page(
      "TabSheet4", "Module",
      {Grid({
                {Module("CheckBox1", "Sample&&Hold Modul",
                        "Ein Sample&Hold-Modul tastet die A/D-Kanäle simultan ab")},
                {Module("CheckBox2", "Analog-Erweiterung 32 Kanäle",
                        "Erweitert die Anzahl der analogen Eingänge auf bis zu 64")},
                {Module("CheckBox3", "PGA-Modul (Analog-Verstärkung)",
                        "Ermöglicht eine kanalweise programmierbare Verstärkung der A/D-Eingänge"),
                 Row({Label("Label21", "Typ"), Label("Label22", "")}).Spacing(4, 0)},
                {Module("CheckBox8", "Analog-Erweiterung 128 Kanäle")},
                {Blank().Pixels(0, 4)},
                {Module("CheckBox4", "16 Bit D/A-Wandler",
                        "Analoge Ausgänge mit 16 Bit Datenbreite ")},
                {Module("CheckBox5", "Stromtransmitter",
                        "Ein Modul, mit dem Ströme ausgegeben und gesteuert werden können")},
                {Module("CheckBox6", "FPGA-Modul", "Eine Erweiterung der vorhandenen Zähler")},
                {Module("CheckBox7", "Zähler-Modul"), Label("Label27", ""), Label("Label28", "")},
                {Module("CheckBox9", "Relais-Modul")},
            })
           .Spacing(16, 7)});
}

FormDescription Description(Handler close) {
  const Element extensionsPage = Page("TabSheet3", "Erweiterungen", {Memo("Memo1")});
  return {
      .caption = "Karteninformation",
      .content = Column({
                            Pages("PageControl1",
                                  {GeneralPage(), TechnicalPage(), extensionsPage, ModulesPage()}),
                            Row({Spring(), Button("Button1", "OK").Default().On(std::move(close))}),
                        })
                     .Spacing(0, 8),
      .minimumSize = {475, 318},
  };
}

std::string WidthText(uint8_t widthCode) { return widthCode == kWidth16Bit ? "16 Bit" : "12 Bit"; }

}  // namespace

TForm1::TForm1() : form_(Description([this] { form_.Close(); })) {}

void TForm1::ShowModal() {
  form_["PageControl1"].ShowPage("TabSheet1");
  form_.ShowModal();
}

void TForm1::FillCardInfoForm(const CardFacts& facts) {
  form_["Label35"].SetText(facts.dmaAvailable ? "WDM                    Busmaster-DMA supported"
                                              : "WDM                    Kein Busmaster-DMA");
  ShowDriverResources(facts);
  ShowNames(facts.record);
  ShowChannels(facts.record);
  ShowProcessor(facts.record.dsp, "Edit13", "Edit14");
  ShowProcessor(facts.record.coprocessor, "Edit15", "Edit16");
  ShowExtensions(facts.record);
  ShowAnalogModules(facts.analogExtension);
  ShowDigitalModules(facts.digitalExtension);
  ShowVersions(facts.versions);
}

void TForm1::ShowNames(const CardInfoHead& record) {
  form_["Edit1"].SetText(Concat(record.modelName.View()));
  form_["Edit2"].SetText(Concat(record.productionName.View()));
  form_["Edit3"].SetText(Concat(record.productionNumber.View()));
  form_["Edit4"].SetText(Concat(record.customerName.View()));
  form_["Edit5"].SetText(Concat(record.customerNumber.View()));
  form_["Edit6"].SetText(Concat(record.purchaseDay.View(), '.', record.purchaseMonth.View(), '.',
                                record.purchaseYear.View()));
}

void TForm1::ShowVersions(const std::optional<CardVersions>& versions) {
  form_.SetVisible({"Label23", "Label24", "Label25", "Label26"}, versions.has_value());
  if (!versions) return;
  form_["Label24"].SetText(versions->library);
  form_["Label26"].SetText(versions->kernel.value_or("Nicht verfügbar"));
  form_["Label30"].SetText(Hex(versions->logic, 6));
}

void TForm1::ShowChannels(const CardInfoHead& record) {
  form_["Edit7"].SetText(Concat(record.analogInputs.count));
  form_["Edit17"].SetText(WidthText(record.analogInputs.width));
  form_["Edit19"].SetText(std::to_string(record.analogInputs.rateKilohertz));
  form_["Edit11"].SetText(Concat(record.analogOutputs.count));
  form_["Edit18"].SetText(WidthText(record.analogOutputs.width));
  form_["Edit20"].SetText(std::to_string(record.analogOutputs.rateKilohertz));
  form_["Edit8"].SetText(Concat(record.ttlLines.count));
  form_["Edit9"].SetText(Concat(record.counters.count));
  form_["Edit10"].SetText(Concat(record.highSpeedCounters.count));
  form_["Edit12"].SetText(Concat(record.pwmChannels.count));
}

void TForm1::ShowProcessor(const ProcessorInfo& processor, const char* speedEdit,
                           const char* typeEdit) {
  form_[speedEdit].SetText(Concat(processor.speed));
  const auto type = static_cast<size_t>(processor.type);
  if (type < std::size(kProcessorNames)) form_[typeEdit].SetText(kProcessorNames[type]);
}

void TForm1::ShowDriverResources(const CardFacts& facts) {
  Control& memo = form_["Memo2"];
  memo.SetItems({});
  if (const auto& resources = facts.resources) {
    memo.SetItems({
        "Physical Address: 0x" + Hex(resources->physicalAddress, 8),
        "VirtualAddress  : 0x" + Hex(resources->virtualAddress, 8),
        "MappedAddress   : 0x" + Hex(resources->mappedAddress, 8),
        "DMAChannel      : 0x" + Hex(resources->dmaChannel, 8),
        "IRQ             : 0x" + Hex(resources->irq, 8),
        "DMARegisters    : 0x" + Hex(resources->dmaRegisters, 8),
        "MaxDMABlockSize : 0x" + Hex(resources->maxDmaBlockSize, 8),
        "DMABuffer       : 0x" + Hex(resources->dmaBuffer, 8),
        "InstanceCount   : 0x" + Hex(resources->instanceCount, 8),
    });
  } else if (facts.resourcesError) {
    memo.AddItem("DeviceIOControl fehlgeschlagen, GetLastError liefert 0x" +
                 Hex(*facts.resourcesError, 8));
  }
}

void TForm1::ShowExtensions(const CardInfoHead& record) {
  Control& memo = form_["Memo1"];
  memo.SetItems({"", "Hardwareerweiterungen"});
  for (int bit = 0; bit < kExtensionBitCount; ++bit) {
    if (record.HasExtension(bit)) memo.AddItem(std::string(GetExtensionName(bit)));
  }
}

void TForm1::ShowAnalogModules(uint32_t extension) {
  const AnalogModule module = AnalogModuleOf(extension);
  const bool hasPga = module == AnalogModule::kPgaType0 || module == AnalogModule::kPgaType1;
  form_["CheckBox1"].SetChecked(module == AnalogModule::kSampleAndHold);
  form_["CheckBox2"].SetChecked(module == AnalogModule::kChannels32);
  form_["CheckBox3"].SetChecked(hasPga);
  form_["CheckBox8"].SetChecked(module == AnalogModule::kChannels128);
  form_.SetVisible({"Label21", "Label22"}, hasPga);
  form_["Label22"].SetText(module == AnalogModule::kPgaType1 ? "1" : "0");
}

void TForm1::ShowDigitalModules(uint32_t extension) {
  const DigitalModule module = DigitalModuleOf(extension);
  const bool hasCounters = module == DigitalModule::kCounters;
  const bool hasPwm = module == DigitalModule::kPwm;
  form_["CheckBox4"].SetChecked(module == DigitalModule::kDac16Bit);
  form_["CheckBox5"].SetChecked(module == DigitalModule::kCurrent);
  form_["CheckBox6"].SetChecked(module == DigitalModule::kFpga);
  form_["CheckBox7"].SetChecked(hasCounters || hasPwm);
  form_["CheckBox9"].SetChecked(module == DigitalModule::kRelays);

  const int32_t channels = kModuleChannels.Of(extension);
  const int32_t width = kCounterWidth.Of(extension);
  form_["Label27"].SetText(
      hasCounters || hasPwm ? Concat(hasPwm ? "PWM-Kanäle: " : "Anzahl: ", channels) : "");
  form_["Label28"].SetText(hasCounters ? Concat("Bitbreite: ", width) : "");
}

}  // namespace kx9::ui

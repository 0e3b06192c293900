#include "sim/fltcalc/fltcalc.h"

#include "common/filter_design/design_library.h"
#include "common/text.h"
#include "sim/windows/paths.h"

namespace kx9::sim {

Fltcalc::Fltcalc(const HostFolder& folder) : folder_(folder) {
  folder_.Copy(BuiltPath(Concat("fltcalc\\", kDesignLibraryFile)), kDesignLibraryFile);
  SetDllDirectoryA(folder_.Path().c_str());
}

Fltcalc::~Fltcalc() {
  kept_.reset();
  SetDllDirectoryA(nullptr);
  folder_.Remove(kDesignLibraryFile);
}

void Fltcalc::RemoveEntryPoint(std::string_view name) {
  // Spoiling the last letter keeps the export names sorted, as the loader needs them.
  std::string image = folder_.Read(kDesignLibraryFile);
  for (size_t at = 0; (at = image.find(name, at)) != std::string::npos;) {
    image[at + name.size() - 1] = '_';
  }
  folder_.Write(kDesignLibraryFile, image);
}

void Fltcalc::KeepLoaded() { kept_.emplace(folder_.Path(kDesignLibraryFile)); }

void Fltcalc::AnswerCoefficients(const std::vector<double>& coefficients) {
  for (size_t i = 0; i < coefficients.size(); ++i) state_->coefficients.at(i) = coefficients[i];
  state_->coefficientCount = coefficients.size();
}

std::vector<DesignCall> Fltcalc::Designs() const {
  return {state_->designs.begin(), state_->designs.begin() + state_->designCount};
}

}  // namespace kx9::sim

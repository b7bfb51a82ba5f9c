// The catchment driver's one exported entry point.
#include <cstdint>
#include <filesystem>
#include <string>

#include "catchment/catchment_run.h"
#include "tarvo/TarvoMod.h"
#include "platform/export.h"
#include "platform/library_loader.h"

namespace {

// A file name passed as address and length: read within the length, up to a zero byte, trailing
// blanks dropped.
std::string FileNameArgument(const char* text, int32_t length) {
  if (!text || length <= 0) return {};
  std::string name(text, static_cast<size_t>(length));
  if (auto zero = name.find('\0'); zero != std::string::npos) name.resize(zero);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The folder of this library as an absolute path, taken when the library is loaded: a library
// loaded through a relative path is only found from the directory it was loaded from, and a host
// may change its current directory before it calls.
std::string TakeDriverDirectory() {
  std::string dir = tarvo::platform::ModuleDirectory(reinterpret_cast<const void*>(&TarvoMod));
  if (dir.empty() || dir.front() == '/') return dir;
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
  return ec ? dir : absolute.lexically_normal().string();
}
const std::string g_driverDirectory = TakeDriverDirectory();

// The farm model is looked for beside this library, loaded on every call and never released.
tarvo::catchment::FarmModelBinding BindFarmModel() {
  tarvo::catchment::FarmModelBinding binding;
  // Without its own folder the driver binds nothing rather than fall back to the search path.
  if (g_driverDirectory.empty()) return binding;
  auto library = tarvo::platform::LoadLibraryFromPath(
      g_driverDirectory + tarvo::platform::PlatformLibraryFileName("FrvTarvo.dll"));
  binding.LibraryLoaded = library.IsLoaded();
  binding.Entry = reinterpret_cast<tarvo::catchment::TarvoFrvFunction>(library.EntryPoint("TarvoFrv"));
  library.Keep();
  return binding;
}

}  // namespace

TARVO_EXPORT void TarvoMod(const char* input, int32_t inputLength, const char* result1, int32_t result1Length,
                           const char* result2, int32_t result2Length, const char* result3,
                           int32_t result3Length, const char* result4, int32_t result4Length) {
  try {
    tarvo::catchment::CatchmentFiles files;
    files.Input = FileNameArgument(input, inputLength);
    files.Results = {FileNameArgument(result1, result1Length), FileNameArgument(result2, result2Length),
                     FileNameArgument(result3, result3Length), FileNameArgument(result4, result4Length)};
    tarvo::catchment::RunCatchment(files, &BindFarmModel);
  } catch (...) {
    // Nothing may leave the library; the run's files are closed as it unwinds.
  }
}

#pragma once
// Run-time binding of one deliverable from another, or from the host.
// Libraries are named as the system knows them ("FrvTarvo.dll"); the name is mapped to this
// platform's file name ("libFrvTarvo.so") and looked for only in one given directory, never in
// the current directory or a search path.
#include <string>
#include <string_view>

namespace tarvo::platform {

class LoadedLibrary {
 public:
  LoadedLibrary() = default;
  explicit LoadedLibrary(void* handle) : handle_(handle) {}
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  LoadedLibrary(LoadedLibrary&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  LoadedLibrary& operator=(LoadedLibrary&& other) noexcept;
  ~LoadedLibrary();

  bool IsLoaded() const { return handle_ != nullptr; }
  // Address of an exported entry point, or null when the library has none of that name.
  void* EntryPoint(const char* name) const;
  // Keeps the library loaded for the rest of the process (the catchment driver never unloads).
  void Keep() { handle_ = nullptr; }

 private:
  void* handle_ = nullptr;
};

// "FrvTarvo.dll" -> "libFrvTarvo.so"; a name without ".dll" keeps its stem.
std::string PlatformLibraryFileName(std::string_view systemName);
// Directory (with trailing '/') of the loaded module that holds the given address.
std::string ModuleDirectory(const void* addressInModule);
// Loads the library of that system name from the directory of the module holding the anchor.
LoadedLibrary LoadLibraryBesideModule(std::string_view systemName, const void* anchor,
                                      std::string* error = nullptr);
// Loads a library from an explicit path.
LoadedLibrary LoadLibraryFromPath(const std::string& path, std::string* error = nullptr);

}  // namespace tarvo::platform

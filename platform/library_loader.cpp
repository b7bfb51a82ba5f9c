#include "platform/library_loader.h"

#include <dlfcn.h>
#include <cstdlib>

namespace tarvo::platform {

LoadedLibrary& LoadedLibrary::operator=(LoadedLibrary&& other) noexcept {
  if (this != &other) {
    if (handle_) dlclose(handle_);
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

LoadedLibrary::~LoadedLibrary() {
  if (handle_) dlclose(handle_);
}

void* LoadedLibrary::EntryPoint(const char* name) const {
  if (!handle_ || !name) return nullptr;
  return dlsym(handle_, name);
}

std::string PlatformLibraryFileName(std::string_view systemName) {
  std::string_view stem = systemName;
  if (stem.size() >= 4) {
    std::string_view ext = stem.substr(stem.size() - 4);
    if (ext == ".dll" || ext == ".DLL" || ext == ".Dll") stem.remove_suffix(4);
  }
  // A path part would let the name escape the directory it is looked for in.
  if (auto slash = stem.find_last_of("/\\"); slash != std::string_view::npos) stem.remove_prefix(slash + 1);
  return "lib" + std::string(stem) + ".so";
}

std::string ModuleDirectory(const void* addressInModule) {
  Dl_info info{};
  if (!dladdr(addressInModule, &info) || !info.dli_fname) return {};
  std::string path = info.dli_fname;
  // A module reached through a symbolic link looks for its neighbours beside its real file.
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

LoadedLibrary LoadLibraryFromPath(const std::string& path, std::string* error) {
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle && error) {
    const char* why = dlerror();
    *error = why ? why : "cannot load " + path;
  }
  return LoadedLibrary(handle);
}

LoadedLibrary LoadLibraryBesideModule(std::string_view systemName, const void* anchor, std::string* error) {
  std::string dir = ModuleDirectory(anchor);
  if (dir.empty()) {
    if (error) *error = "cannot find the directory of the calling module";
    return {};
  }
  return LoadLibraryFromPath(dir + PlatformLibraryFileName(systemName), error);
}

}  // namespace tarvo::platform

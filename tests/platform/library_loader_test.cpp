/*
 * Checks how a library name becomes this platform's file name, what a failed load leaves behind,
 * and how a module's directory is found from an address inside it.
 */
#include "platform/library_loader.h"

#include <gtest/gtest.h>

namespace tarvo::platform {
namespace {

TEST(LibraryLoader, MapsSystemNamesToThisPlatform) {
  // Directory parts go under either separator and the .dll ending goes in any case; a bare name
  // such as gridmix still gains lib and .so.
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"FrvTarvo.dll", "libFrvTarvo.so"},
      {"FrvTarvo.DLL", "libFrvTarvo.so"},
      {"gridmix", "libgridmix.so"},
      {"../evil/FrvTarvo.dll", "libFrvTarvo.so"},
      {"C:\\x\\FrvTarvo.dll", "libFrvTarvo.so"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlatformLibraryFileName(c.name), c.expected) << c.name;
}

TEST(LibraryLoader, MissingLibraryReportsWhy) {
  std::string error;
  auto lib = LoadLibraryFromPath("/nonexistent/libNothing.so", &error);
  EXPECT_FALSE(lib.IsLoaded());
  EXPECT_FALSE(error.empty());
  // Looking up an entry in a library that did not load gives null.
  EXPECT_EQ(lib.EntryPoint("TarvoFrv"), nullptr);
}

TEST(LibraryLoader, ModuleDirectoryOfThisTestEndsWithSlash) {
  std::string dir = ModuleDirectory(reinterpret_cast<const void*>(&PlatformLibraryFileName));
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
}

}  // namespace
}  // namespace tarvo::platform

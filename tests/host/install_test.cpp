// `cmake --install` gives a prefix a C caller can use without a copy of any declaration.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/work_dir.h"

namespace tarvo::host {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::WorkDir;
using tarvo::testing::WriteFile;

int Shell(const std::string& command) {
  const int status = std::system((command + " > shell.log 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Install, APrefixHoldsTheLibrariesHeadersHostAndPackage) {
  WorkDir dir;
  const std::string prefix = (dir.path() / "prefix").string();
  ASSERT_EQ(Shell(std::string(TARVO_CMAKE) + " --install " + TARVO_BUILD_DIR + " --prefix " + prefix), 0)
      << tarvo::testing::ReadFile("shell.log");
  for (const char* lib : {"FrvTarvo", "TarvoMod", "rQuorrelP", "rQuorrelN", "rQuorrelE", "rQuorrelS", "hydOrderS",
                          "hydOrderP", "TARVOestuary2016", "gridmix"}) {
    EXPECT_TRUE(fs::exists(prefix + "/lib/lib" + std::string(lib) + ".so")) << lib;
    EXPECT_TRUE(fs::exists(prefix + "/include/tarvo/" + std::string(lib) + ".h")) << lib;
  }
  // The installed host finds the installed libraries.
  EXPECT_EQ(Shell(prefix + "/bin/tarvo libraries"), 0) << tarvo::testing::ReadFile("shell.log");

  // A C program that includes every header, found through the package, links and runs.
  WriteFile("caller.c",
            "#include <stdio.h>\n"
            "#include <tarvo/FrvTarvo.h>\n#include <tarvo/TarvoMod.h>\n#include <tarvo/rQuorrelP.h>\n"
            "#include <tarvo/rQuorrelN.h>\n#include <tarvo/rQuorrelE.h>\n#include <tarvo/rQuorrelS.h>\n"
            "#include <tarvo/hydOrderS.h>\n#include <tarvo/hydOrderP.h>\n#include <tarvo/gridmix.h>\n"
            "#include <tarvo/TARVOestuary2016.h>\n"
            "int main(void) {\n"
            "  float n = 1, q = 1, v = 1, p = 1, b = 0.5f, d = 0, r = 0;\n"
            "  TARVOestuary(&n, &q, &v, &p, &b, &d, &r);\n"
            "  return d == -1.0f ? 0 : 1; /* no table here: not found */\n"
            "}\n");
  WriteFile("CMakeLists.txt",
            "cmake_minimum_required(VERSION 3.22)\nproject(caller C)\nfind_package(tarvo REQUIRED)\n"
            "add_executable(caller caller.c)\n"
            "target_compile_options(caller PRIVATE -std=c99 -Wall -Wextra -Werror)\n"
            "target_link_libraries(caller PRIVATE tarvo::TARVOestuary2016)\n");
  const std::string cmake = TARVO_CMAKE;
  ASSERT_EQ(Shell(cmake + " -S . -B out -DCMAKE_PREFIX_PATH=" + prefix + " -DCMAKE_BUILD_RPATH=" + prefix + "/lib"), 0)
      << tarvo::testing::ReadFile("shell.log");
  ASSERT_EQ(Shell(cmake + " --build out"), 0) << tarvo::testing::ReadFile("shell.log");
#if !defined(__SANITIZE_ADDRESS__)
  // A sanitizer build's libraries want the sanitizer runtime loaded first; a plain C program has none.
  EXPECT_EQ(Shell("./out/caller"), 0) << tarvo::testing::ReadFile("shell.log");
#endif
}

}  // namespace
}  // namespace tarvo::host

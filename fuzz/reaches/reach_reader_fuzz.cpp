// Input: three bytes choosing the library and its counts, then the reach file and the parameter
// file separated by the first NUL byte. Each call must end without harm whatever the text.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tarvo/rQuorrelE.h"
#include "tarvo/rQuorrelN.h"
#include "tarvo/rQuorrelP.h"
#include "tarvo/rQuorrelS.h"

namespace {

void Write(const std::string& path, std::string_view text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

const std::string& Dir() {
  static std::string dir = [] {
    std::string tmpl = "/tmp/reachfuzzXXXXXX";
    if (!mkdtemp(tmpl.data()) || chdir(tmpl.c_str()) != 0) std::abort();
    return tmpl;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  Dir();
  std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
  std::size_t split = text.find('\0');
  Write("reach.txt", text.substr(0, split));
  Write("param.txt", split == std::string_view::npos ? std::string_view() : text.substr(split + 1));
  // Counts up to one past the largest each layout holds: 25 sources (E. coli), 6 delivery
  // variables (sediment), 18 attributes (phosphorus).
  const int32_t n1 = data[1] % 27, n2 = data[2] % 8, n3 = (data[2] >> 3) % 20;
  const std::string r = "reach.txt", p = "param.txt", o = "out.txt";
  const auto len = [](const std::string& s) { return static_cast<int32_t>(s.size()); };
  switch (data[0] & 3) {
    case 0:
      rquorrelP(r.data(), len(r), p.data(), len(p), o.data(), len(o), &n1, &n2, &n3);
      break;
    case 1:
      rQuorrelN(r.data(), len(r), p.data(), len(p), o.data(), len(o), &n1, &n2);
      break;
    case 2:
      rQuorrelE(r.data(), len(r), p.data(), len(p), o.data(), len(o), &n1, &n2);
      break;
    default:
      rQuorrelS(r.data(), len(r), p.data(), len(p), o.data(), len(o), &n1, &n2);
      break;
  }
  return 0;
}

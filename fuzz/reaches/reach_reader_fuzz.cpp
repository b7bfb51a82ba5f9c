// Input: one byte choosing the library and its counts, then the reach file and the parameter
// file separated by the first NUL byte. Each call must end without harm whatever the text.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" {
void rquorrelP(const char*, int32_t, const char*, int32_t, const char*, int32_t, const int32_t*,
               const int32_t*, const int32_t*);
void rQuorrelN(const char*, int32_t, const char*, int32_t, const char*, int32_t, const int32_t*,
               const int32_t*);
void rQuorrelE(const char*, int32_t, const char*, int32_t, const char*, int32_t, const int32_t*,
               const int32_t*);
void rQuorrelS(const char*, int32_t, const char*, int32_t, const char*, int32_t, const int32_t*,
               const int32_t*);
}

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
  if (size < 1) return 0;
  Dir();
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t split = text.find('\0');
  Write("reach.txt", text.substr(0, split));
  Write("param.txt", split == std::string_view::npos ? std::string_view() : text.substr(split + 1));
  // Counts from 0 to 3 (one past the delivery capacity of three libraries).
  const int32_t n1 = data[0] & 3, n2 = (data[0] >> 2) & 3, n3 = (data[0] >> 4) & 3;
  const std::string r = "reach.txt", p = "param.txt", o = "out.txt";
  const auto len = [](const std::string& s) { return static_cast<int32_t>(s.size()); };
  switch (data[0] >> 6) {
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

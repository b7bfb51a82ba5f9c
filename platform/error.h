#pragma once
// The one exception type of the data tree and of the platform stand-ins (registry, object
// streams, files, conversions). Callers that turn failures into messages catch this, or its
// base std::runtime_error, and use what().
#include <stdexcept>
#include <string>

namespace tarvo::platform {

class EError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tarvo::platform

// Environment variables with POSIX setenv.
#include "os/environment.h"

#include <stdlib.h>

namespace os {

void setEnvironment(const std::string& name, const std::string& value) {
    ::setenv(name.c_str(), value.c_str(), 1);
}

} // namespace os

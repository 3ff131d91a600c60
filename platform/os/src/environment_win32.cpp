// Environment variables with the C runtime's _putenv_s, whose copy of the
// environment std::getenv reads.
#include "os/environment.h"

#include <stdlib.h>

namespace os {

void setEnvironment(const std::string& name, const std::string& value) {
    _putenv_s(name.c_str(), value.c_str());
}

} // namespace os

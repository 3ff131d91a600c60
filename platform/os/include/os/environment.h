// The process's environment variables. Reading them is the standard
// library's std::getenv; changing them differs by platform and is done here.
#ifndef OS_ENVIRONMENT_H
#define OS_ENVIRONMENT_H

#include <string>

namespace os {

// Sets a variable of this process's environment, where std::getenv and
// libraries of the process read it; child processes inherit it.
void setEnvironment(const std::string& name, const std::string& value);

} // namespace os

#endif // OS_ENVIRONMENT_H

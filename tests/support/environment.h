#pragma once

// Setting and removing environment variables in tests, on Linux and Windows alike. Call these
// before any thread starts (the environment is not thread-safe).

#include <cstdlib>
#include <string>

namespace smsdock::testing {

inline void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

inline void UnsetEnvironment(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");  // an empty value removes the variable
#else
    unsetenv(name);
#endif
}

}  // namespace smsdock::testing

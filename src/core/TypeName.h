#pragma once
// The plain class name of a type (without namespaces), for names such as the
// host object of a scene-object singleton ("_" + class name).

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Tarvo::Util {

template <typename T>
std::string plainTypeName() {
    int status = 0;
    char* out = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : typeid(T).name();
    std::free(out);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Tarvo::Util

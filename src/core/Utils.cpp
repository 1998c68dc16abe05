#include "src/core/Utils.h"

#include "src/core/TarvoException.h"

namespace Tarvo::Util {

void Utils::Assert(bool flag, const std::string& message) {
    if (flag) throw TarvoException("obj is null." + message);
}

bool Utils::checkJsonFormat(std::string_view json) {
    if (json.size() < 2) return false;
    return json.front() == '{' && json.back() == '}';
}

}  // namespace Tarvo::Util

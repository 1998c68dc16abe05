#include "src/services/HashHttpRequest.h"

#include <bitset>

#include "engine/base/Log.h"
#include "src/core/PseudoRandom.h"
#include "src/data/MessageDigest_Algorithm.h"

namespace Tarvo::Network {

namespace {
HashHttpRequest::Positions& current() {
    static HashHttpRequest::Positions p{1, 4, 7, 10, 13, 2, 15, 8};
    return p;
}

uint32_t hexValue(char c) {
    return c <= '9' ? static_cast<uint32_t>(c - '0') : static_cast<uint32_t>((c | 0x20) - 'a' + 10);
}
} // namespace

const std::array<std::string, 256>& HashHttpRequest::HexTable() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = {Alphabet[i >> 4], Alphabet[i & 0xf]};
        return t;
    }();
    return table;
}

HashHttpRequest::Positions HashHttpRequest::positions() {
    return current();
}

bool HashHttpRequest::positions(const Positions& p) {
    std::bitset<16> seen;
    for (int32_t v : p) {
        if (v < 0 || v > 15 || seen[static_cast<std::size_t>(v)]) {
            engine::log::error("http: check positions refused; the previous ones are kept");
            return false;
        }
        seen[static_cast<std::size_t>(v)] = true;
    }
    current() = p;
    return true;
}

std::string HashHttpRequest::Compute(const std::string& a, const std::string& b, const std::string& c,
                                     const std::string& d, const std::string& e) {
    const std::string digest = Data::MessageDigest_Algorithm::getMd5Hash(a + b + c + d + e);
    std::string drawn(16, '0');
    PseudoRandom& random = PseudoRandom::getInstance();
    for (char& ch : drawn)
        ch = Alphabet[random.next(16)];
    const Positions& p = current();
    uint32_t f = 0;
    for (int k = 0; k < 4; ++k)
        f = (f << 4) | hexValue(drawn[static_cast<std::size_t>(p[static_cast<std::size_t>(k)])]);
    uint32_t s = 0;
    for (std::size_t g = 0; g < 8; ++g) {
        uint32_t w = 0;
        for (std::size_t k = 0; k < 4; ++k)
            w = (w << 4) | hexValue(digest[g * 4 + k]);
        s += f ^ w;
    }
    s &= 0xffff;
    const std::string& high = HexTable()[s >> 8];
    const std::string& low = HexTable()[s & 0xff];
    drawn[static_cast<std::size_t>(p[4])] = high[0];
    drawn[static_cast<std::size_t>(p[5])] = high[1];
    drawn[static_cast<std::size_t>(p[6])] = low[0];
    drawn[static_cast<std::size_t>(p[7])] = low[1];
    return drawn;
}

} // namespace Tarvo::Network

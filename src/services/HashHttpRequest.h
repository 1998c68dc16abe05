#pragma once
// The check value that lets the user-centre server accept a request: 16
// random hex characters of which four, at fixed positions, give a number f,
// and four more, at two further pairs of positions, carry the sum of f XOR
// each 16-bit group of the request's MD5. The eight positions are shared
// with the server (a setting).

#include <array>
#include <cstdint>
#include <string>

namespace Tarvo::Network {

class HashHttpRequest {
public:
    static constexpr const char* Alphabet = "0123456789ABCDEF";
    // The 256 two-digit upper-case hex texts, entry i = i.
    static const std::array<std::string, 256>& HexTable();

    // f's four positions, then the high byte's two, then the low byte's two.
    using Positions = std::array<int32_t, 8>;
    static Positions positions();
    // False (logged, the positions kept) unless they are eight distinct values in 0..15.
    static bool positions(const Positions& p);

    static std::string Compute(const std::string& a, const std::string& b, const std::string& c,
                               const std::string& d, const std::string& e);
};

} // namespace Tarvo::Network

#pragma once

#include <cstdint>

namespace korveld {

// A record number as the files hold it: 16 bits, low byte first, at any alignment.
struct Word {
    uint8_t low;
    uint8_t high;

    operator int32_t() const { return low | high << 8; }
    Word& operator=(int32_t value) {
        low = static_cast<uint8_t>(value);
        high = static_cast<uint8_t>(value >> 8);
        return *this;
    }
};

}  // namespace korveld

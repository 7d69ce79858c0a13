#pragma once

#include <cstddef>
#include <string>

namespace test {

// Over a megabyte of UTF-8 with characters of two, three and four bytes, one of them across the
// point where a scan reads on, then a last word.
inline std::string LongUtf8Line() {
    std::string line = std::string((size_t{1} << 20) - 2, 'a') + "\xF0\x9D\x84\x9E";
    while (line.size() < (size_t{3} << 20)) line += " Dvořák €5,";
    return line + " finale";
}

}  // namespace test

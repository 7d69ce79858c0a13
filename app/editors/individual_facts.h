// An individual's events and ordinances in the order that forms show them. The individual, const or
// not, must be loaded to Level::Full.
#pragma once

#include <array>

#include "app/model/family.h"

namespace marrowfen {

inline constexpr size_t kEventCount = 4;
inline constexpr size_t kOrdinanceCount = 3;

template <typename Individual>
auto& EventOf(Individual& person, size_t index) {
    auto& full = person.Full();
    const std::array events{&person.detail->birth, &full.christening, &person.detail->death,
                            &full.burial};
    return *events.at(index);
}

template <typename Individual>
auto& OrdinanceOf(Individual& person, size_t index) {
    auto& full = person.Full();
    const std::array ordinances{&full.baptism, &full.endowment, &full.sealingToParents};
    return *ordinances.at(index);
}

}  // namespace marrowfen

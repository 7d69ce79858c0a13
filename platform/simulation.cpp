/*
 * Holds one pointer for the whole process; installing swaps it, and ownership stays with the
 * caller.
 */
#include "platform/simulation.h"

#include <utility>

namespace platform {
namespace {

Simulation* installed = nullptr;

}  // namespace

Simulation* InstallSimulation(Simulation* simulation) {
    return std::exchange(installed, simulation);
}

Simulation* CurrentSimulation() {
    return installed;
}

}  // namespace platform

#pragma once

// Where the main window's "<<" and ">>" buttons lead. Availability is read at
// the moment of the click; no field is checked.

#include <array>
#include <optional>

enum class NavigationButton {
    pbNext1,
    pbPrev2,
    pbNext2,
    pbPrev3,
    pbNext3,
    pbPrev4,
    pbNext4,
    pbPrev5,
    pbNext5,
    pbPrev6
};

using TabAvailability = std::array<bool, 6>;

// The tab the button makes current, or nothing when the current tab stays.
std::optional<int> NavigationTarget(NavigationButton button, const TabAvailability& available);

/*
 * Maps each previous or next button to a tab index from 0 to 5, some entries skipping a tab that
 * is unavailable; for example pbNext1 goes to tab 1 when it is available and to tab 5 otherwise.
 * Of the listed buttons, only pbNext5 can leave the current tab in place.
 */
#include "wizard/navigation.h"

std::optional<int> NavigationTarget(NavigationButton button, const TabAvailability& available)
{
    switch (button) {
    case NavigationButton::pbNext1:
        return available[1] ? 1 : 5;
    case NavigationButton::pbPrev2:
        return 0;
    case NavigationButton::pbNext2:
        return available[2] ? 2 : 3;
    case NavigationButton::pbPrev3:
        return 1;
    case NavigationButton::pbNext3:
        // The Production page is never available, yet this is its way in.
        return 4;
    case NavigationButton::pbPrev4:
        return available[2] ? 2 : 1;
    case NavigationButton::pbNext4:
        return 5;
    case NavigationButton::pbPrev5:
        return available[3] ? 3 : 2;
    case NavigationButton::pbNext5:
        if (available[5]) {
            return 5;
        }
        return std::nullopt;
    case NavigationButton::pbPrev6:
        if (available[4]) {
            return 4;
        }
        return available[3] ? 3 : 0;
    }
    return std::nullopt;
}

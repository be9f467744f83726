/*
 * Fixed texts for the verdict in the results window's remark; each limit note pairs an
 * installation kind with its stated minimal temperature.
 */
#pragma once

// The texts of the verdict in the results window's remark.

namespace remarks {
// The leading spaces belong to the text; the failure verdict alone starts without one.
inline constexpr const char* kSuccessful = " * Calculation Successfull *";
inline constexpr const char* kFailed = "* CALCULATION FAILED *";
inline constexpr const char* kLinImmersionLimit =
    " * The minimal Temperature of LIN Immersion is -196 °C *";
inline constexpr const char* kLinBatchFreezerLimit =
    " * The minimal Temperature of a LIN Batch Freezer is -60 °C *";
inline constexpr const char* kCo2BatchFreezerLimit =
    " * The minimal Temperature of a CO2 Batch Freezer is -40 °C *";
inline constexpr const char* kAboveLimits = " * Final Temperature above limits * ";
} // namespace remarks

#pragma once

#include <string>

namespace tamo {

/// A promise about speed or memory: one measurement of this run divided by another stays within a limit.
/// Declare it beside the benchmarks that it names; the program prints all ratios after they have run.
struct Ratio {
    std::string claim;
    /// A benchmark's name stands for its real time per iteration, "name:counter" for one of its counters.
    std::string numerator;
    /// Empty where the numerator is a counter that is a ratio itself.
    std::string denominator;
    double atMost;
    /// Taken off the numerator first, where the promise is about what something adds; empty for nothing.
    std::string subtracted = {};
};

/// Gives true, so that a constant can be initialised with it.
bool promise(Ratio ratio);

} // namespace tamo

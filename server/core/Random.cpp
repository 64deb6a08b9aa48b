/*
 * Steps a 64-bit state and mixes it into a number, from which each kind of pick is made with a
 * single step; equal states give equal sequences.
 */
#include "server/core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Server {

uint64_t Random::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Between(int low, int high) {
    if (high < low) throw std::out_of_range("a random pick from nothing");
    // Widened first, as the full int range holds 2^32 numbers, too many for an int.
    const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

// The top 53 bits scaled by 2^-53 lie from 0 to just below 1, so probability 0 never succeeds and
// 1 always does.
bool Random::Chance(double probability) { return static_cast<double>(Next() >> 11) * 0x1p-53 < probability; }

int Random::Weighted(std::span<const int> weights) {
    int total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    // Weights {2, 0, 3} total 5: rolls 0 and 1 give index 0, rolls 2 to 4 give index 2. A total of
    // zero throws in Between.
    int roll = Below(total);
    int index = 0;
    while ((roll -= std::max(weights[index], 0)) >= 0) ++index;
    return index;
}

}  // namespace Server

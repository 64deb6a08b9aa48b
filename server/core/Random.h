// A seeded random source (SplitMix64) whose whole state is one number, so that a battle or a run can store its own.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

namespace Server {

class Random {
public:
    explicit Random(uint64_t state) : _state(state) {}

    uint64_t state() const { return _state; }

    uint64_t Next();
    // From `low` to `high`, both included. Throws when there is no such number.
    int Between(int low, int high);
    // From 0 to `count` - 1.
    int Below(int count) { return Between(0, count - 1); }
    // True with that probability, from 0 to 1.
    bool Chance(double probability);
    // An index into `weights`, each as likely as its weight.
    int Weighted(std::span<const int> weights);

    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(static_cast<int>(std::size(list))));
    }
    template <class List>
    void Shuffle(List& list) {
        using std::swap;
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            swap(list[last], list[Below(last + 1)]);
    }

private:
    uint64_t _state;
};

}  // namespace Server

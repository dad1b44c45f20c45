#pragma once
#include <chrono>
#include <cstddef>
#include <iterator>
#include <random>
#include <utility>

namespace Tarvex {

class Extensions {
public:
    // The one generator shared by every shuffle, seeded from the clock once.
    static std::mt19937& Rng() {
        static std::mt19937 rng(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        return rng;
    }

    // Shuffles an indexable list in place (Fisher-Yates from the end).
    // Lists of 0 or 1 elements are left as they are and draw nothing.
    template <class List>
    static void Shuffle(List& list) {
        std::size_t n = std::size(list);
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(Rng());
            using std::swap;
            swap(list[k], list[n - 1]);
            --n;
        }
    }
};

} // namespace Tarvex

#include "tools/levels/layout.h"

#include <algorithm>

namespace ombrila::levels {
namespace {

constexpr int kTries = 300;

// All in the unit of Choice::cost.
constexpr int kCostOfPlace = 4;       // each place of the grid, with a letter or without
constexpr int kCostOfLongSide = 30;   // the longer side sets the size of the cells on screen
constexpr int kWorthOfCrossing = 35;  // a found word then gives away more of the others
constexpr int kOrderNoise = 50;
constexpr int kPlaceNoise = 40;

struct Attempt {
    Grid grid;
    int cost = 0;
};

int costOfSize(int width, int height) {
    return kCostOfPlace * width * height + kCostOfLongSide * std::max(width, height);
}

std::optional<Fit> bestFit(const Crossword& crossword, const Text& word, Random& random) {
    std::optional<Fit> best;
    int lowest = 0;
    for (Fit& fit : crossword.fitsFor(word)) {
        const int cost =
            costOfSize(fit.width, fit.height) - kWorthOfCrossing * fit.crossings + random.below(kPlaceNoise);
        if (best && cost >= lowest) continue;
        lowest = cost;
        best = std::move(fit);
    }
    return best;
}

std::vector<const Choice*> roughlyCheapestFirst(const std::vector<Choice>& choices, Random& random) {
    std::vector<std::pair<int, const Choice*>> drawn;
    for (const Choice& choice : choices) drawn.emplace_back(choice.cost + random.below(kOrderNoise), &choice);
    std::ranges::sort(drawn);
    std::vector<const Choice*> order;
    for (const auto& [cost, choice] : drawn) order.push_back(choice);
    return order;
}

std::optional<Attempt> tryOnce(const Text& mainWord, std::vector<const Choice*> waiting, int wordCount,
                               Random& random) {
    Crossword crossword{mainWord};
    int cost = 0;
    for (int placed = 1; placed < wordCount; ++placed) {
        // A word that does not fit yet keeps its turn: the next word may give it a letter to cross.
        std::optional<Fit> fit;
        const auto next = std::ranges::find_if(waiting, [&](const Choice* choice) {
            fit = bestFit(crossword, choice->word, random);
            return fit.has_value();
        });
        if (next == waiting.end()) return std::nullopt;
        crossword.add(fit->place);
        cost += (*next)->cost - kWorthOfCrossing * fit->crossings;
        waiting.erase(next);
    }
    const Grid grid = crossword.finish();
    return Attempt{grid, cost + costOfSize(grid.width, grid.height)};
}

}  // namespace

std::optional<Grid> layOut(const Text& mainWord, const std::vector<Choice>& others, int wordCount,
                           Random& random) {
    std::optional<Attempt> best;
    for (int i = 0; i < kTries; ++i) {
        auto attempt = tryOnce(mainWord, roughlyCheapestFirst(others, random), wordCount, random);
        if (attempt && (!best || attempt->cost < best->cost)) best = std::move(attempt);
    }
    if (!best) return std::nullopt;
    return best->grid;
}

}  // namespace ombrila::levels

#include "task_families.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <numeric>
#include <random>

namespace dovu::bench {
namespace {

using Potentials = std::vector<std::int64_t>;  // index 1..N

class Builder {
public:
    Builder(std::int32_t N, std::uint64_t seed) : N_(N), random_(seed), p_(N + 1, 0) {}

    std::mt19937_64& random() { return random_; }
    Potentials& potentials() { return p_; }

    std::int64_t uniform(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }

    // A constraint that the potentials satisfy, tight or with some slack.
    Constraint satisfied(std::int32_t a, std::int32_t b, bool tight) {
        const std::int64_t slack = tight ? 0 : uniform(1, 1'000'000);
        return {a, b, static_cast<std::int32_t>(p_[a] - p_[b] + slack)};
    }

    Constraint random_pair(bool tight) {
        const auto N = N_;
        return satisfied(static_cast<std::int32_t>(uniform(1, N)),
                         static_cast<std::int32_t>(uniform(1, N)), tight);
    }

    GeneratedTask finish(std::vector<Constraint> E, bool solvable) {
        GeneratedTask generated{Task(N_, {E.begin(), E.end()}), std::nullopt};
        if (solvable) {
            const std::int64_t top = *std::max_element(p_.begin() + 1, p_.end());
            std::vector<std::int64_t> answer(p_.begin() + 1, p_.end());
            for (auto& value : answer) {
                value -= top;
            }
            generated.answer = std::move(answer);
        }
        return generated;
    }

private:
    std::int32_t N_;
    std::mt19937_64 random_;
    Potentials p_;
};

// Constraints "cycle[i + 1] - cycle[i] <= ..." around the cycle, tight but for one that is
// one less: the bounds add up to -1.
std::vector<Constraint> negative_cycle(Builder& builder, const std::vector<std::int32_t>& cycle) {
    std::vector<Constraint> E;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        E.push_back(builder.satisfied(cycle[(i + 1) % cycle.size()], cycle[i], true));
    }
    --E.back().c;
    return E;
}

// Puts `planted` at random positions of E, in their order.
void plant(Builder& builder, std::vector<Constraint>& E, const std::vector<Constraint>& planted) {
    std::vector<std::size_t> positions(E.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::shuffle(positions.begin(), positions.end(), builder.random());
    positions.resize(planted.size());
    std::sort(positions.begin(), positions.end());
    for (std::size_t i = 0; i < planted.size(); ++i) {
        E[positions[i]] = planted[i];
    }
}

// Gives the variables new numbers at random, the potentials with them.
void renumber(Builder& builder, std::vector<Constraint>& E) {
    auto& p = builder.potentials();
    std::vector<std::int32_t> number(p.size());
    std::iota(number.begin(), number.end(), 0);
    std::shuffle(number.begin() + 1, number.end(), builder.random());
    Potentials renumbered(p.size(), 0);
    for (std::size_t v = 1; v < p.size(); ++v) {
        renumbered[number[v]] = p[v];
    }
    p = std::move(renumbered);
    for (auto& constraint : E) {
        constraint.a = number[constraint.a];
        constraint.b = number[constraint.b];
    }
}

GeneratedTask chain(std::int32_t N, std::int64_t M, std::uint64_t seed, bool closed,
                    bool renumbered) {
    Builder builder(N, seed);
    auto& p = builder.potentials();
    for (std::int32_t k = N - 1; k >= 1; --k) {
        p[k] = p[k + 1] - builder.uniform(1, 1000);
    }
    // Constraint k bounds variable k by variable k + 1: listed from k = 1 up, each pass in
    // table order moves the bounds by one variable only. Slack constraints are mixed in.
    std::vector<Constraint> E;
    std::int64_t chain_left = N - 1;
    std::int64_t extra_left = M - chain_left - (closed ? 1 : 0);
    for (std::int32_t k = 1; chain_left + extra_left > 0;) {
        if (builder.uniform(1, chain_left + extra_left) <= chain_left) {
            E.push_back(builder.satisfied(k, k + 1, true));
            ++k;
            --chain_left;
        } else {
            E.push_back(builder.random_pair(false));
            --extra_left;
        }
    }
    if (closed) {
        E.push_back(builder.satisfied(N, 1, true));
        --E.back().c;
    }
    if (renumbered) {
        renumber(builder, E);
    }
    return builder.finish(std::move(E), !closed);
}

GeneratedTask random(std::int32_t N, std::int64_t M, std::uint64_t seed, bool with_cycle) {
    Builder builder(N, seed);
    for (std::int32_t v = 1; v <= N; ++v) {
        builder.potentials()[v] = builder.uniform(-1'000'000'000, 0);
    }
    std::vector<Constraint> E;
    for (std::int64_t k = 0; k < M; ++k) {
        E.push_back(builder.random_pair(k % 2 == 0));
    }
    if (with_cycle) {
        std::vector<std::int32_t> variables(N);
        std::iota(variables.begin(), variables.end(), 1);
        std::shuffle(variables.begin(), variables.end(), builder.random());
        variables.resize(std::max(2, N / 10));
        plant(builder, E, negative_cycle(builder, variables));
    }
    return builder.finish(std::move(E), !with_cycle);
}

GeneratedTask grid(std::int32_t N, std::int64_t M, std::uint64_t seed, bool with_cycle) {
    std::int32_t side = 1;
    while (static_cast<std::int64_t>(side + 1) * (side + 1) <= N) {
        ++side;
    }
    Builder builder(side * side, seed);
    const auto at = [side](std::int32_t row, std::int32_t column) {
        return row * side + column + 1;
    };
    // Bounds fall away from one corner, so the tight ones carry a bound across the grid.
    for (std::int32_t row = 0; row < side; ++row) {
        for (std::int32_t column = 0; column < side; ++column) {
            builder.potentials()[at(row, column)] =
                -(row + column) * 1000 - builder.uniform(0, 999);
        }
    }
    std::vector<Constraint> E;
    for (std::int32_t row = 0; row < side; ++row) {
        for (std::int32_t column = 0; column < side; ++column) {
            const std::int32_t v = at(row, column);
            if (column + 1 < side) {
                E.push_back(builder.satisfied(at(row, column + 1), v, builder.uniform(0, 1) == 0));
                E.push_back(builder.satisfied(v, at(row, column + 1), false));
            }
            if (row + 1 < side) {
                E.push_back(builder.satisfied(at(row + 1, column), v, builder.uniform(0, 1) == 0));
                E.push_back(builder.satisfied(v, at(row + 1, column), false));
            }
        }
    }
    std::shuffle(E.begin(), E.end(), builder.random());
    E.resize(std::min<std::size_t>(E.size(), M));
    while (static_cast<std::int64_t>(E.size()) < M) {
        E.push_back(builder.random_pair(false));
    }
    if (with_cycle && side > 1) {
        std::vector<std::int32_t> border;
        for (std::int32_t i = 0; i + 1 < side; ++i) {
            border.push_back(at(0, i));
        }
        for (std::int32_t i = 0; i + 1 < side; ++i) {
            border.push_back(at(i, side - 1));
        }
        for (std::int32_t i = side - 1; i > 0; --i) {
            border.push_back(at(side - 1, i));
        }
        for (std::int32_t i = side - 1; i > 0; --i) {
            border.push_back(at(i, 0));
        }
        plant(builder, E, negative_cycle(builder, border));
    }
    return builder.finish(std::move(E), !with_cycle || side == 1);
}

void append_number(std::string& text, std::int64_t number, char after) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end);
    text += after;
}

}  // namespace

std::string_view family_name(Family family) {
    switch (family) {
        case Family::chain:
            return "chain";
        case Family::chain_negative_cycle:
            return "chain-negative-cycle";
        case Family::random:
            return "random";
        case Family::random_negative_cycle:
            return "random-negative-cycle";
        case Family::grid:
            return "grid";
        case Family::grid_negative_cycle:
            return "grid-negative-cycle";
        case Family::chain_renumbered:
            return "chain-renumbered";
        case Family::chain_renumbered_negative_cycle:
            return "chain-renumbered-negative-cycle";
    }
    return "?";
}

std::optional<Family> family_named(std::string_view name) {
    for (const Family family : all_families) {
        if (family_name(family) == name) {
            return family;
        }
    }
    return std::nullopt;
}

GeneratedTask generate(Family family, std::int32_t N, std::int64_t M, std::uint64_t seed) {
    switch (family) {
        case Family::chain:
            return chain(N, M, seed, false, false);
        case Family::chain_negative_cycle:
            return chain(N, M, seed, true, false);
        case Family::chain_renumbered:
            return chain(N, M, seed, false, true);
        case Family::chain_renumbered_negative_cycle:
            return chain(N, M, seed, true, true);
        case Family::random:
            return random(N, M, seed, false);
        case Family::random_negative_cycle:
            return random(N, M, seed, true);
        case Family::grid:
            return grid(N, M, seed, false);
        case Family::grid_negative_cycle:
            return grid(N, M, seed, true);
    }
    std::abort();  // every family is handled above
}

std::string task_text(const Task& task) {
    std::string text;
    text.reserve(task.M() * 24 + 32);
    append_number(text, task.N(), ' ');
    append_number(text, static_cast<std::int64_t>(task.M()), '\n');
    for (const auto& [a, b, c] : task.constraints()) {
        append_number(text, task.number_of(a), ' ');
        append_number(text, task.number_of(b), ' ');
        append_number(text, c, '\n');
    }
    return text;
}

std::string answer_text(const GeneratedTask& generated) {
    if (!generated.answer) {
        return "NO SOLUTION\n";
    }
    std::string text;
    text.reserve(generated.answer->size() * 12 + 1);
    for (const std::int64_t value : *generated.answer) {
        append_number(text, value, ' ');
    }
    text.back() = '\n';
    return text;
}

}  // namespace dovu::bench

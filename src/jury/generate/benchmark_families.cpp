#include "benchmark_families.hpp"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "draw.hpp"
#include "task_text.hpp"

namespace dovu::generate {
namespace {

using PotentialValues = std::vector<std::int64_t>;  // index 1..N

class Builder {
public:
    Builder(std::int32_t N, std::uint64_t seed)
        : N_(N), draw_(seed), p_(static_cast<std::size_t>(N) + 1, 0) {}

    Draw& draw() { return draw_; }
    PotentialValues& potentials() { return p_; }

    std::int64_t uniform(std::int64_t low, std::int64_t high) { return draw_.uniform(low, high); }

    // A constraint that the potentials satisfy, tight or with some slack.
    Constraint satisfied(std::int32_t a, std::int32_t b, bool tight) {
        return with_slack(a, b, tight ? 0 : uniform(1, 1'000'000));
    }

    Constraint with_slack(std::int32_t a, std::int32_t b, std::int64_t slack) {
        return {a, b, static_cast<std::int32_t>(p_[a] - p_[b] + slack)};
    }

    Constraint random_pair(bool tight) {
        const auto a = static_cast<std::int32_t>(uniform(1, N_));
        const auto b = static_cast<std::int32_t>(uniform(1, N_));
        return satisfied(a, b, tight);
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
    Draw draw_;
    PotentialValues p_;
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
    builder.draw().shuffle(positions);
    positions.resize(planted.size());
    std::sort(positions.begin(), positions.end());
    for (std::size_t i = 0; i < planted.size(); ++i) {
        E[positions[i]] = planted[i];
    }
}

// Gives the variables new numbers at random, the potentials with them.
void renumber(Builder& builder, std::vector<Constraint>& E) {
    auto& p = builder.potentials();
    const std::vector<std::int32_t> order =
        builder.draw().variables(static_cast<std::int32_t>(p.size()) - 1);
    std::vector<std::int32_t> number(p.size(), 0);
    PotentialValues renumbered(p.size(), 0);
    for (std::size_t v = 1; v < p.size(); ++v) {
        number[v] = order[v - 1];
        renumbered[number[v]] = p[v];
    }
    p = std::move(renumbered);
    for (auto& constraint : E) {
        constraint.a = number[constraint.a];
        constraint.b = number[constraint.b];
    }
}

// M constraints: `essential` and as many of E, chosen at random, as there is room for. Then
// new numbers at random for the variables and a random order for the constraints, so that
// neither the sweeps in number order nor the table order follow the task's structure.
std::vector<Constraint> scrambled(Builder& builder, std::vector<Constraint> E, std::int64_t M,
                                  const std::vector<Constraint>& essential = {}) {
    builder.draw().shuffle(E);
    const auto room = static_cast<std::size_t>(
        std::max<std::int64_t>(0, M - static_cast<std::int64_t>(essential.size())));
    E.resize(std::min(E.size(), room));
    E.insert(E.end(), essential.begin(), essential.end());
    renumber(builder, E);
    builder.draw().shuffle(E);
    return E;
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

// The chain's constraints are kept whatever M, the loose pairs fill up the rest.
GeneratedTask chain_both_signs(std::int32_t N, std::int64_t M, std::uint64_t seed, bool closed) {
    Builder builder(N, seed);
    auto& p = builder.potentials();
    for (std::int32_t k = 2; k <= N; ++k) {
        p[k] = p[k - 1] + builder.uniform(-1000, 1000);
    }
    std::vector<Constraint> chain;
    for (std::int32_t k = 1; k < N; ++k) {
        chain.push_back(builder.satisfied(k, k + 1, true));
    }
    if (closed) {
        chain.push_back(builder.satisfied(N, 1, true));
        --chain.back().c;
    }
    std::vector<Constraint> loose;
    while (static_cast<std::int64_t>(loose.size() + chain.size()) < M) {
        loose.push_back(builder.random_pair(false));
    }
    return builder.finish(scrambled(builder, std::move(loose), M, chain), !closed);
}

// Potentials up to 10^9 apart, drawn independently for every variable.
void draw_random_potentials(Builder& builder) {
    auto& p = builder.potentials();
    for (std::size_t v = 1; v < p.size(); ++v) {
        p[v] = builder.uniform(-1'000'000'000, 0);
    }
}

GeneratedTask random(std::int32_t N, std::int64_t M, std::uint64_t seed, bool with_cycle) {
    Builder builder(N, seed);
    draw_random_potentials(builder);
    std::vector<Constraint> E;
    for (std::int64_t k = 0; k < M; ++k) {
        E.push_back(builder.random_pair(k % 2 == 0));
    }
    if (with_cycle) {
        std::vector<std::int32_t> variables = builder.draw().variables(N);
        variables.resize(std::max(2, N / 10));
        plant(builder, E, negative_cycle(builder, variables));
    }
    return builder.finish(std::move(E), !with_cycle);
}

GeneratedTask random_sparse(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    Builder builder(N, seed);
    draw_random_potentials(builder);
    const std::int64_t pairs = std::min<std::int64_t>(M, 3 * std::int64_t{N});
    std::vector<Constraint> E;
    for (std::int64_t k = 0; k < pairs; ++k) {
        E.push_back(builder.random_pair(k % 2 == 0));
    }
    while (static_cast<std::int64_t>(E.size()) < M) {
        const auto [a, b, c] = E[builder.uniform(0, pairs - 1)];
        const std::int64_t slack = c - (builder.potentials()[a] - builder.potentials()[b]);
        E.push_back(builder.with_slack(a, b, slack + builder.uniform(1, 1'000'000)));
    }
    builder.draw().shuffle(E);
    return builder.finish(std::move(E), true);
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
    builder.draw().shuffle(E);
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

constexpr std::int64_t min_length = -(std::int64_t{1} << 31);
constexpr std::int64_t max_length = (std::int64_t{1} << 31) - 1;

enum class Ending { open, negative_cycle, one_component };

// Columns of 32 variables, each a ring both ways of lengths 1 to 150, each variable bounding
// one of the next column by a large negative length; the remaining constraints join
// variables of one column or bound those one or two columns on. The lengths between columns
// vary far more than those within one, so the bounds that arrive in a column are carried
// along its ring before they settle, and shortest paths run across all N/32 columns.
GeneratedTask long_hard_grid(std::int32_t N, std::int64_t M, std::uint64_t seed, Ending ending) {
    constexpr std::int32_t rows = 32;
    constexpr std::int64_t drop = 1'000'000;  // per column
    const std::int32_t columns = std::max(1, N / rows);
    Builder builder(columns * rows, seed);
    const auto at = [](std::int32_t column, std::int32_t row) { return column * rows + row + 1; };
    auto& p = builder.potentials();
    for (std::int32_t column = 0; column < columns; ++column) {
        for (std::int32_t row = 0; row < rows; ++row) {
            p[at(column, row)] = -column * drop - builder.uniform(0, 50);
        }
    }
    const auto random_row = [&] { return static_cast<std::int32_t>(builder.uniform(0, rows - 1)); };
    const auto inside = [&](std::int32_t column, std::int32_t from, std::int32_t to) {
        return builder.with_slack(at(column, to), at(column, from), builder.uniform(51, 100));
    };
    const auto across = [&](std::int32_t column, std::int32_t on, std::int32_t row) {
        const std::int32_t to = random_row();
        return builder.with_slack(at(column + on, to), at(column, row),
                                  builder.uniform(0, 100'000));
    };
    std::vector<Constraint> E;
    for (std::int32_t column = 0; column < columns; ++column) {
        for (std::int32_t row = 0; row < rows; ++row) {
            E.push_back(inside(column, row, (row + 1) % rows));
            if (column + 1 < columns) {
                E.push_back(across(column, 1, row));
            }
        }
    }
    for (std::int32_t column = 0; column < columns; ++column) {
        for (std::int32_t row = 0; row < rows && static_cast<std::int64_t>(E.size()) < M; ++row) {
            E.push_back(inside(column, (row + 1) % rows, row));
        }
    }
    while (static_cast<std::int64_t>(E.size()) < M) {
        const auto column = static_cast<std::int32_t>(builder.uniform(0, columns - 1));
        const auto on = std::min<std::int32_t>(columns - 1 - column, builder.uniform(0, 2));
        const std::int32_t from = random_row();
        if (on == 0) {
            E.push_back(inside(column, from, random_row()));
        } else {
            E.push_back(across(column, on, from));
        }
    }
    std::vector<Constraint> essential;
    if (ending == Ending::one_component) {
        // Bounds fall by less than 3 * 10^6 a column, so a slack of 10^8 never binds.
        for (std::int32_t column = 1; column < columns; ++column) {
            const std::int32_t from = random_row();
            const std::int32_t to = random_row();
            essential.push_back(builder.with_slack(at(column - 1, from), at(column, to),
                                                   builder.uniform(100'000'000, 200'000'000)));
        }
    }
    if (ending == Ending::negative_cycle) {
        std::vector<std::int32_t> cycle;
        std::vector<std::int32_t> forth(columns);
        for (std::int32_t column = 0; column < columns; ++column) {
            forth[column] = random_row();
            cycle.push_back(at(column, forth[column]));
        }
        for (std::int32_t column = columns - 1; column >= 0; --column) {
            cycle.push_back(at(column, (forth[column] + 1 + random_row() % (rows - 1)) % rows));
        }
        essential = negative_cycle(builder, cycle);
    }
    return builder.finish(scrambled(builder, std::move(E), M, essential),
                          ending != Ending::negative_cycle);
}

// Potentials falling along a hidden order; each variable is bounded by one of the 8 before
// it, and by a few others up to 1024 before it, so that paths run about N/4 long.
GeneratedTask acyclic(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    Builder builder(N, seed);
    auto& p = builder.potentials();
    for (std::int32_t v = 2; v <= N; ++v) {
        p[v] = p[v - 1] - builder.uniform(0, 1000);
    }
    std::vector<Constraint> E;
    for (std::int32_t v = 2; v <= N; ++v) {
        const auto u =
            static_cast<std::int32_t>(std::max<std::int64_t>(1, v - builder.uniform(1, 8)));
        E.push_back(builder.satisfied(v, u, builder.uniform(0, 1) == 0));
    }
    while (static_cast<std::int64_t>(E.size()) < M) {
        const auto v = static_cast<std::int32_t>(builder.uniform(2, N));
        const auto u =
            static_cast<std::int32_t>(std::max<std::int64_t>(1, v - builder.uniform(1, 1024)));
        E.push_back(builder.satisfied(v, u, builder.uniform(0, 3) == 0));
    }
    return builder.finish(scrambled(builder, std::move(E), M), true);
}

// A path over all the variables and a cycle of total -1 through every other one of them in
// path order, closed by one constraint back to its start; loose constraints fill up M.
// Potentials fall by at most 400 a step, so every length fits in 32 bits.
GeneratedTask path_negative_cycle(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    Builder builder(N, seed);
    auto& p = builder.potentials();
    for (std::int32_t v = 2; v <= N; ++v) {
        p[v] = p[v - 1] - builder.uniform(1, 400);
    }
    std::vector<Constraint> E;
    for (std::int32_t v = 2; v <= N; ++v) {
        E.push_back(builder.satisfied(v, v - 1, true));
    }
    std::vector<std::int32_t> cycle;
    for (std::int32_t v = 1; v <= N; v += 2) {
        cycle.push_back(v);
    }
    const std::vector<Constraint> planted = negative_cycle(builder, cycle);
    while (static_cast<std::int64_t>(E.size() + planted.size()) < M) {
        E.push_back(builder.random_pair(false));
    }
    return builder.finish(scrambled(builder, std::move(E), M, planted), false);
}

// Groups of 8 variables along a hidden path, each group bound into a cycle of zero lengths
// with more zero lengths across it; each group bounds the next tightly by a negative
// length, and the groups up to 4 before it loosely.
GeneratedTask zero_cycles(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    constexpr std::int32_t size = 8;
    const std::int32_t groups = std::max(1, N / size);
    Builder builder(groups * size, seed);
    auto& p = builder.potentials();
    const auto member = [&](std::int32_t group) {
        return static_cast<std::int32_t>(group * size + 1 + builder.uniform(0, size - 1));
    };
    for (std::int32_t group = 0; group < groups; ++group) {
        const std::int64_t level = group == 0 ? 0 : p[group * size] - builder.uniform(1, 1000);
        std::fill_n(p.begin() + group * size + 1, size, level);
    }
    std::vector<Constraint> E;
    for (std::int32_t group = 0; group < groups; ++group) {
        for (std::int32_t i = 0; i < size; ++i) {
            const std::int32_t v = group * size + 1 + i;
            E.push_back(builder.satisfied(group * size + 1 + (i + 1) % size, v, true));
            if (group + 1 < groups) {
                E.push_back(builder.satisfied(member(group + 1), v, true));
            }
        }
    }
    while (static_cast<std::int64_t>(E.size()) < M) {
        const auto group = static_cast<std::int32_t>(builder.uniform(0, groups - 1));
        const auto back = std::min<std::int32_t>(group, builder.uniform(0, 4));
        const std::int32_t v = member(group);
        E.push_back(back == 0 ? builder.satisfied(member(group), v, true)
                              : builder.satisfied(member(group - back), v, false));
    }
    return builder.finish(scrambled(builder, std::move(E), M), true);
}

// A path whose potentials fall by nearly 2^31 a step: each variable bounds the next by a
// length near -2^31, tightly, and is bounded back by a length near 2^31, or bounds the next
// once more loosely. Bounds reach about -N * 2^31.
GeneratedTask extreme_lengths(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    Builder builder(N, seed);
    auto& p = builder.potentials();
    for (std::int32_t v = 2; v <= N; ++v) {
        p[v] = p[v - 1] + min_length + builder.uniform(1 << 20, 1 << 21);
    }
    const auto back = [&](std::int32_t v) {
        return builder.with_slack(v - 1, v, builder.uniform(0, max_length - (p[v - 1] - p[v])));
    };
    std::vector<Constraint> E;
    for (std::int32_t v = 2; v <= N; ++v) {
        E.push_back(builder.satisfied(v, v - 1, true));
        E.push_back(back(v));
    }
    while (static_cast<std::int64_t>(E.size()) < M) {
        const auto v = static_cast<std::int32_t>(builder.uniform(2, N));
        E.push_back(builder.uniform(0, 1) == 0
                        ? builder.with_slack(v, v - 1, builder.uniform(0, 1 << 20))
                        : back(v));
    }
    return builder.finish(scrambled(builder, std::move(E), M), true);
}

struct HubShape {
    Ending ending;
    bool extreme;       // lengths near -2^31 and 2^31
    std::int32_t rise;  // the length of each step along the chain, 0 or 1
};

// Variable 1 lowers the start of a chain of lengths `rise` by `drop`; chain variable i bounds
// the hub by a length that falls with i by more than the chain rises, so each step the
// lowered bound takes along the chain lowers the hub again; the hub bounds the other
// variables, which bound each other loosely. Passes whose order only follows improving
// constraints take the chain a step or two at a time and rescan the hub's variables every
// time; so does any order when the chain rises.
GeneratedTask hub_and_chain(std::int32_t N, std::int64_t M, std::uint64_t seed, HubShape shape) {
    const auto [ending, extreme, rise] = shape;
    N = std::max(N, 4);
    Builder builder(N, seed);
    const std::int32_t length = (N - 2) / 2;
    const std::int32_t hub = length + 2;
    const auto chain = [](std::int32_t i) { return i + 1; };  // i = 1..length
    // Chain variable i bounds the hub by fall_base + 1 - i - rise * (i - 1): each step along
    // the chain lowers the hub by 1, as long as the drop exceeds what the chain can rise.
    // Near -2^31 in the extreme form, for chains up to 2^22 long.
    const std::int64_t drop = extreme ? min_length : -(1 + rise) * std::int64_t{length} - 1;
    const std::int64_t fall_base = extreme ? min_length + (1 << 22) : -1;
    auto& p = builder.potentials();
    for (std::int32_t i = 1; i <= length; ++i) {
        p[chain(i)] = drop + rise * (i - 1);
    }
    p[hub] = drop + fall_base - (length - 1);
    for (std::int32_t v = hub + 1; v <= N; ++v) {
        p[v] = p[hub] +
               (extreme ? min_length + builder.uniform(0, 1 << 20) : -builder.uniform(0, 1000));
    }
    std::vector<Constraint> E;
    E.push_back(builder.satisfied(chain(1), 1, true));
    for (std::int32_t i = 1; i <= length; ++i) {
        if (i < length) {
            E.push_back(builder.satisfied(chain(i + 1), chain(i), true));
        }
        E.push_back(builder.with_slack(hub, chain(i), length - i));
    }
    const std::int32_t others = N - hub;
    const auto other = [&] { return static_cast<std::int32_t>(hub + builder.uniform(1, others)); };
    for (std::int32_t v = hub + 1; v <= N; ++v) {
        E.push_back(builder.satisfied(v, hub, true));
    }
    std::vector<Constraint> closing;
    if (ending == Ending::negative_cycle) {
        closing.push_back(builder.satisfied(chain(1), chain(length), true));
        --closing.back().c;
    }
    if (ending == Ending::one_component) {
        // Variable 1 has the highest potential, 0, and no bound falls below its variable's
        // potential, so these never lower variable 1.
        for (std::int32_t k = 0; k <= others / 64; ++k) {
            const std::int32_t b = other();
            closing.push_back(builder.with_slack(1, b, builder.uniform(0, 1000)));
        }
    }
    const std::int64_t loose_low = extreme ? max_length - (1 << 22) : 1;
    const std::int64_t loose_high = extreme ? max_length - (1 << 21) : 1'000'000;
    while (static_cast<std::int64_t>(E.size() + closing.size()) < M) {
        const std::int32_t a = other();
        const std::int32_t b = other();
        E.push_back(builder.with_slack(a, b, builder.uniform(loose_low, loose_high)));
    }
    return builder.finish(scrambled(builder, std::move(E), M, closing),
                          ending != Ending::negative_cycle);
}

// The side of the largest square grid of at most N variables, at least `least`.
std::int32_t grid_side(std::int32_t N, std::int32_t least) {
    std::int32_t side = least;
    while (static_cast<std::int64_t>(side + 1) * (side + 1) <= N) {
        ++side;
    }
    return side;
}

GeneratedTask grid_short_negative_cycles(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    const std::int32_t side = grid_side(N, 2);
    Builder builder(side * side, seed);
    draw_random_potentials(builder);
    const auto at = [side](std::int32_t row, std::int32_t column) {
        return row * side + column + 1;
    };
    std::vector<Constraint> squares;
    for (std::int32_t k = 0; k < std::max(1, side * side / 100); ++k) {
        const auto row = static_cast<std::int32_t>(builder.uniform(0, side - 2));
        const auto column = static_cast<std::int32_t>(builder.uniform(0, side - 2));
        const auto cycle = negative_cycle(builder, {at(row, column), at(row, column + 1),
                                                    at(row + 1, column + 1), at(row + 1, column)});
        squares.insert(squares.end(), cycle.begin(), cycle.end());
    }
    std::vector<Constraint> E;
    for (std::int32_t row = 0; row < side; ++row) {
        for (std::int32_t column = 0; column < side; ++column) {
            const std::int32_t v = at(row, column);
            for (const std::int32_t next : {column + 1 < side ? at(row, column + 1) : 0,
                                            row + 1 < side ? at(row + 1, column) : 0}) {
                if (next != 0) {
                    E.push_back(builder.satisfied(next, v, builder.draw().coin()));
                    E.push_back(builder.satisfied(v, next, builder.draw().coin()));
                }
            }
        }
    }
    builder.draw().shuffle(E);
    const auto room = std::max<std::int64_t>(0, M - static_cast<std::int64_t>(squares.size()));
    E.resize(std::min<std::size_t>(E.size(), room));
    while (static_cast<std::int64_t>(E.size()) < room) {
        E.push_back(builder.random_pair(false));
    }
    E.insert(E.end(), squares.begin(), squares.end());
    builder.draw().shuffle(E);
    return builder.finish(std::move(E), false);
}

GeneratedTask random_short_negative_cycles(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    Builder builder(N, seed);
    // Two different variables, so that no constraint is a cycle of one on its own.
    const auto pair = [&] {
        const auto a = static_cast<std::int32_t>(builder.uniform(1, N));
        const auto b = static_cast<std::int32_t>(builder.uniform(1, N - 1));
        return std::pair{a, b < a ? b : b + 1};
    };
    std::vector<Constraint> E;
    while (static_cast<std::int64_t>(E.size()) + 2 < M) {
        const auto [a, b] = pair();
        E.push_back({a, b, static_cast<std::int32_t>(builder.uniform(-2000, 10'000))});
    }
    const auto [a, b] = pair();
    const auto there = static_cast<std::int32_t>(builder.uniform(-2000, 1999));
    E.push_back({a, b, there});
    E.push_back({b, a, -1 - there});
    builder.draw().shuffle(E);
    return builder.finish(std::move(E), false);
}

GeneratedTask zero_cycle_through_all(std::int32_t N, std::int64_t M, std::uint64_t seed) {
    Builder builder(N, seed);
    draw_random_potentials(builder);
    const std::vector<std::int32_t> cycle = builder.draw().variables(N);
    std::vector<Constraint> E;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        E.push_back(builder.satisfied(cycle[(i + 1) % cycle.size()], cycle[i], true));
    }
    for (std::int64_t k = 0; static_cast<std::int64_t>(E.size()) < M; ++k) {
        E.push_back(builder.random_pair(k % 2 == 0));
    }
    builder.draw().shuffle(E);
    return builder.finish(std::move(E), true);
}

GeneratedTask equal_path_layers(std::int32_t N, std::int64_t M, std::uint64_t seed,
                                bool with_cycle) {
    // At least two layers, so that there is a path to close into a cycle.
    const std::int32_t width = std::clamp(N / 2, 1, 64);
    const auto layer_of = [width](std::int32_t v) { return (v - 1) / width; };
    const auto in_layer = [&](Builder& builder, std::int32_t layer) {
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(N, layer * width + builder.uniform(1, width)));
    };
    Builder builder(N, seed);
    auto& p = builder.potentials();
    for (std::int32_t v = 1; v <= N; ++v) {
        p[v] = layer_of(v) == 0                 ? 0
               : layer_of(v) == layer_of(v - 1) ? p[v - 1]
                                                : p[v - 1] - builder.uniform(1, 1000);
    }
    // Each variable past the first layer is bounded by one of the layer before first, so
    // that every variable of the last layer has a path from the first.
    std::vector<std::int32_t> first_parent(static_cast<std::size_t>(N) + 1, 0);
    std::vector<Constraint> E;
    for (std::int32_t v = width + 1; v <= N; ++v) {
        first_parent[v] = in_layer(builder, layer_of(v) - 1);
        E.push_back(builder.satisfied(v, first_parent[v], true));
    }
    std::vector<Constraint> closing;
    if (with_cycle) {
        std::int32_t start = N;
        while (layer_of(start) > 0) {
            start = first_parent[start];
        }
        closing.push_back(builder.satisfied(start, N, true));
        --closing.back().c;
    }
    while (static_cast<std::int64_t>(E.size() + closing.size()) < M) {
        if (builder.draw().coin()) {
            const auto v = static_cast<std::int32_t>(builder.uniform(width + 1, N));
            E.push_back(builder.satisfied(v, in_layer(builder, layer_of(v) - 1), true));
        } else {
            E.push_back(builder.random_pair(false));
        }
    }
    return builder.finish(scrambled(builder, std::move(E), M, closing), !with_cycle);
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
        case Family::chain_both_signs:
            return "chain-both-signs";
        case Family::chain_both_signs_negative_cycle:
            return "chain-both-signs-negative-cycle";
        case Family::long_hard_grid:
            return "long-hard-grid";
        case Family::long_hard_grid_negative_cycle:
            return "long-hard-grid-negative-cycle";
        case Family::long_hard_grid_one_component:
            return "long-hard-grid-one-component";
        case Family::acyclic:
            return "acyclic";
        case Family::path_negative_cycle:
            return "path-negative-cycle";
        case Family::zero_cycles:
            return "zero-cycles";
        case Family::extreme_lengths:
            return "extreme-lengths";
        case Family::hub_and_chain:
            return "hub-and-chain";
        case Family::hub_and_chain_negative_cycle:
            return "hub-and-chain-negative-cycle";
        case Family::hub_and_chain_one_component:
            return "hub-and-chain-one-component";
        case Family::hub_and_chain_extreme:
            return "hub-and-chain-extreme";
        case Family::hub_and_rising_chain:
            return "hub-and-rising-chain";
        case Family::random_sparse:
            return "random-sparse";
        case Family::grid_short_negative_cycles:
            return "grid-short-negative-cycles";
        case Family::random_short_negative_cycles:
            return "random-short-negative-cycles";
        case Family::zero_cycle_through_all:
            return "zero-cycle-through-all";
        case Family::equal_path_layers:
            return "equal-path-layers";
        case Family::equal_path_layers_negative_cycle:
            return "equal-path-layers-negative-cycle";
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

GeneratedTask benchmark_task(Family family, std::int32_t N, std::int64_t M, std::uint64_t seed) {
    switch (family) {
        case Family::chain:
            return chain(N, M, seed, false, false);
        case Family::chain_negative_cycle:
            return chain(N, M, seed, true, false);
        case Family::chain_renumbered:
            return chain(N, M, seed, false, true);
        case Family::chain_renumbered_negative_cycle:
            return chain(N, M, seed, true, true);
        case Family::chain_both_signs:
            return chain_both_signs(N, M, seed, false);
        case Family::chain_both_signs_negative_cycle:
            return chain_both_signs(N, M, seed, true);
        case Family::random:
            return random(N, M, seed, false);
        case Family::random_negative_cycle:
            return random(N, M, seed, true);
        case Family::grid:
            return grid(N, M, seed, false);
        case Family::grid_negative_cycle:
            return grid(N, M, seed, true);
        case Family::long_hard_grid:
            return long_hard_grid(N, M, seed, Ending::open);
        case Family::long_hard_grid_negative_cycle:
            return long_hard_grid(N, M, seed, Ending::negative_cycle);
        case Family::long_hard_grid_one_component:
            return long_hard_grid(N, M, seed, Ending::one_component);
        case Family::acyclic:
            return acyclic(N, M, seed);
        case Family::path_negative_cycle:
            return path_negative_cycle(N, M, seed);
        case Family::zero_cycles:
            return zero_cycles(N, M, seed);
        case Family::extreme_lengths:
            return extreme_lengths(N, M, seed);
        case Family::hub_and_chain:
            return hub_and_chain(N, M, seed, {Ending::open, false, 0});
        case Family::hub_and_chain_negative_cycle:
            return hub_and_chain(N, M, seed, {Ending::negative_cycle, false, 0});
        case Family::hub_and_chain_one_component:
            return hub_and_chain(N, M, seed, {Ending::one_component, false, 0});
        case Family::hub_and_chain_extreme:
            return hub_and_chain(N, M, seed, {Ending::open, true, 0});
        case Family::hub_and_rising_chain:
            return hub_and_chain(N, M, seed, {Ending::one_component, false, 1});
        case Family::random_sparse:
            return random_sparse(N, M, seed);
        case Family::grid_short_negative_cycles:
            return grid_short_negative_cycles(N, M, seed);
        case Family::random_short_negative_cycles:
            return random_short_negative_cycles(N, M, seed);
        case Family::zero_cycle_through_all:
            return zero_cycle_through_all(N, M, seed);
        case Family::equal_path_layers:
            return equal_path_layers(N, M, seed, false);
        case Family::equal_path_layers_negative_cycle:
            return equal_path_layers(N, M, seed, true);
    }
    std::abort();  // every family is handled above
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

}  // namespace dovu::generate

#include "jury_families.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "draw.hpp"

namespace dovu::generate {
namespace {

constexpr std::int64_t int32_min = -(std::int64_t{1} << 31);

using Constraints = std::vector<Constraint>;

Constraint constraint(std::int32_t a, std::int32_t b, std::int64_t c) {
    return {a, b, static_cast<std::int32_t>(c)};
}

// Hidden values the constraints of a solvable part keep to, small enough that any
// difference of two plus some slack is a bound within the contest's.
class Potentials {
public:
    Potentials(Draw& draw, std::int32_t N) : p_(static_cast<std::size_t>(N) + 1) {
        for (auto& value : p_) {
            value = draw.uniform(-16000, 0);
        }
    }

    // value[a] - value[b] <= c, tight or with some slack.
    Constraint satisfied(Draw& draw, std::int32_t a, std::int32_t b, bool tight) const {
        return constraint(a, b, p_[a] - p_[b] + (tight ? 0 : draw.uniform(1, 16767)));
    }

private:
    std::vector<std::int64_t> p_;
};

// `count` constraints between random variables of `among` that the potentials satisfy,
// half of them tight.
Constraints satisfiable(Draw& draw, const Potentials& p, const std::vector<std::int32_t>& among,
                        std::int64_t count) {
    Constraints E;
    const auto last = static_cast<std::int64_t>(among.size()) - 1;
    for (std::int64_t k = 0; k < count; ++k) {
        const std::int32_t b = among[draw.uniform(0, last)];
        const std::int32_t a = among[draw.uniform(0, last)];
        E.push_back(p.satisfied(draw, a, b, k % 2 == 0));
    }
    return E;
}

// E with `planted` put at random places, in their order.
Constraints with_planted(Draw& draw, Constraints E, const Constraints& planted) {
    for (const Constraint& c : planted) {
        const auto at = draw.uniform(0, static_cast<std::int64_t>(E.size()));
        E.insert(E.begin() + at, c);
    }
    return E;
}

Constraints in_order_planted(Draw& draw, const Constraints& order, Constraints others) {
    std::vector<std::size_t> places(order.size() + others.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = i;
    }
    draw.shuffle(places);
    places.resize(order.size());
    std::sort(places.begin(), places.end());
    Constraints E;
    std::size_t next_place = 0;
    std::size_t next_other = 0;
    for (std::size_t i = 0; i < order.size() + others.size(); ++i) {
        if (next_place < places.size() && places[next_place] == i) {
            E.push_back(order[next_place++]);
        } else {
            E.push_back(others[next_other++]);
        }
    }
    return E;
}

// A chain through the variables of `order`, each link value[next] - value[this] <= a bound
// drawn from [low, high], and M - (N - 1) copies of links with up to `slack` more. Listed
// from its end, each pass in table order carries the bounds one link further only.
Constraints chain(Draw& draw, const std::vector<std::int32_t>& order, std::int64_t low,
                  std::int64_t high, std::int64_t slack, std::int64_t M, bool from_its_end) {
    Constraints links;
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        links.push_back(constraint(order[i + 1], order[i], draw.uniform(low, high)));
    }
    Constraints copies;
    for (auto k = static_cast<std::int64_t>(links.size()); k < M; ++k) {
        Constraint copy = links[draw.uniform(0, static_cast<std::int64_t>(links.size()) - 1)];
        copy.c = static_cast<std::int32_t>(copy.c + draw.uniform(1, slack));
        copies.push_back(copy);
    }
    if (from_its_end) {
        std::reverse(links.begin(), links.end());
        return in_order_planted(draw, links, std::move(copies));
    }
    links.insert(links.end(), copies.begin(), copies.end());
    draw.shuffle(links);
    return links;
}

Generated task(Size size, const Constraints& E) {
    return Task(size.N, {E.begin(), E.end()});
}

std::vector<std::int32_t> all_variables(std::int32_t N) {
    std::vector<std::int32_t> variables(N);
    for (std::int32_t v = 1; v <= N; ++v) {
        variables[v - 1] = v;
    }
    return variables;
}

Generated beyond_16_bits(Size size, std::uint64_t seed) {
    if (size.N < 3 || size.M < size.N - 1) {
        return "needs N >= 3 and M >= N - 1";
    }
    Draw draw(seed);
    return task(size, chain(draw, draw.variables(size.N), -32768, -32000, 767, size.M, false));
}

Generated beyond_32_bits(Size size, std::uint64_t seed) {
    if (size.N < 3 || size.M < size.N - 1) {
        return "needs N >= 3 and M >= N - 1";
    }
    Draw draw(seed);
    constexpr std::int64_t spread = 1 << 20;
    return task(size, chain(draw, draw.variables(size.N), int32_min, int32_min + spread, spread,
                            size.M, false));
}

Generated slowest_passes(Size size, std::uint64_t seed) {
    if (size.N < 2 || size.M < size.N - 1) {
        return "needs N >= 2 and M >= N - 1";
    }
    Draw draw(seed);
    return task(size, chain(draw, all_variables(size.N), -32768, -32000, 767, size.M, true));
}

Generated negative_cycle_1(Size size, std::uint64_t seed) {
    if (size.M < 1) {
        return "needs M >= 1";
    }
    Draw draw(seed);
    const Potentials p(draw, size.N);
    const auto v = static_cast<std::int32_t>(draw.uniform(1, size.N));
    const Constraint on_itself = constraint(v, v, draw.uniform(-32768, -1));
    const Constraints others = satisfiable(draw, p, all_variables(size.N), size.M - 1);
    return task(size, with_planted(draw, others, {on_itself}));
}

Generated negative_cycle_2(Size size, std::uint64_t seed) {
    if (size.N < 2 || size.M < 2) {
        return "needs N >= 2 and M >= 2";
    }
    Draw draw(seed);
    const Potentials p(draw, size.N);
    const std::vector<std::int32_t> order = draw.variables(size.N);
    const Constraint there = p.satisfied(draw, order[0], order[1], true);
    const Constraint back = constraint(order[1], order[0], -std::int64_t{there.c} - 1);
    return task(size, with_planted(draw, satisfiable(draw, p, order, size.M - 2), {there, back}));
}

Generated negative_cycle_n(Size size, std::uint64_t seed) {
    if (size.N < 2 || size.M < size.N) {
        return "needs N >= 2 and M >= N";
    }
    Draw draw(seed);
    const Potentials p(draw, size.N);
    const std::vector<std::int32_t> order = draw.variables(size.N);
    Constraints cycle;
    for (std::size_t i = 0; i < order.size(); ++i) {
        cycle.push_back(p.satisfied(draw, order[(i + 1) % order.size()], order[i], true));
    }
    --cycle.back().c;
    std::reverse(cycle.begin(), cycle.end());
    return task(size, in_order_planted(draw, cycle, satisfiable(draw, p, order, size.M - size.N)));
}

Generated self_constraints(Size size, std::uint64_t seed) {
    if (size.M < 1) {
        return "needs M >= 1";
    }
    Draw draw(seed);
    const Potentials p(draw, size.N);
    const std::int64_t selves = std::max<std::int64_t>(1, size.M / 8);
    Constraints on_themselves;
    for (std::int64_t k = 0; k < selves; ++k) {
        const auto v = static_cast<std::int32_t>(draw.uniform(1, size.N));
        on_themselves.push_back(constraint(v, v, k % 2 == 0 ? 0 : draw.uniform(1, 32767)));
    }
    return task(size,
                with_planted(draw, satisfiable(draw, p, all_variables(size.N), size.M - selves),
                             on_themselves));
}

Generated unnamed_variables(Size size, std::uint64_t seed) {
    if (size.N < 3) {
        return "needs N >= 3";
    }
    Draw draw(seed);
    const Potentials p(draw, size.N);
    // Never the first or the last variable, so that neither the count nor the largest
    // number named tells how many values to write.
    std::vector<std::int32_t> named = draw.variables(size.N);
    named.erase(std::remove_if(named.begin(), named.end(),
                               [&](std::int32_t v) { return v == 1 || v == size.N; }),
                named.end());
    named.resize(std::max<std::size_t>(1, named.size() / 2));
    return task(size, satisfiable(draw, p, named, size.M));
}

Generated duplicate_constraints(Size size, std::uint64_t seed) {
    if (size.M < 2) {
        return "needs M >= 2";
    }
    Draw draw(seed);
    const Potentials p(draw, size.N);
    Constraints E = satisfiable(draw, p, all_variables(size.N), (size.M + 2) / 3);
    const auto originals = static_cast<std::int64_t>(E.size());
    while (static_cast<std::int64_t>(E.size()) < size.M) {
        Constraint copy = E[draw.uniform(0, originals - 1)];
        if (draw.coin() && copy.c <= 32767 - 100) {
            copy.c += static_cast<std::int32_t>(draw.uniform(1, 100));
        }
        E.push_back(copy);
    }
    draw.shuffle(E);
    return task(size, E);
}

Generated almost_zero(Size size, std::uint64_t seed) {
    if (size.N < 2 || size.M < 1) {
        return "needs N >= 2 and M >= 1";
    }
    Draw draw(seed);
    // Half the variables at -1, the rest at 0: every bound is 0 or more but the last one,
    // which only the values -1 and 0 satisfy.
    std::vector<std::int64_t> p(static_cast<std::size_t>(size.N) + 1, 0);
    const std::vector<std::int32_t> order = draw.variables(size.N);
    for (std::size_t i = 0; i < order.size(); i += 2) {
        p[order[i]] = -1;
    }
    Constraints E;
    for (std::int64_t k = 1; k < size.M; ++k) {
        const auto a = static_cast<std::int32_t>(draw.uniform(1, size.N));
        const auto b = static_cast<std::int32_t>(draw.uniform(1, size.N));
        E.push_back(constraint(
            a, b, std::max<std::int64_t>(0, p[a] - p[b]) + (draw.coin() ? 0 : draw.uniform(1, 3))));
    }
    E.push_back(constraint(order[0], order[1], -1));
    return task(size, E);
}

Generated almost_zero_negative_cycle(Size size, std::uint64_t seed) {
    if (size.N < 2 || size.M < 2) {
        return "needs N >= 2 and M >= 2";
    }
    Draw draw(seed);
    const std::vector<std::int32_t> order = draw.variables(size.N);
    const auto length = draw.uniform(2, std::min<std::int64_t>(size.N, size.M));
    // The cycle of 0s but its closing link, which comes last with the one bound below 0, so
    // that all zeros break the last constraint only.
    Constraints open_cycle;
    for (std::int64_t i = 0; i + 1 < length; ++i) {
        open_cycle.push_back(constraint(order[i + 1], order[i], 0));
    }
    Constraints others;
    for (std::int64_t k = length; k < size.M; ++k) {
        const std::int64_t c = draw.uniform(0, 3);
        const auto b = static_cast<std::int32_t>(draw.uniform(1, size.N));
        const auto a = static_cast<std::int32_t>(draw.uniform(1, size.N));
        others.push_back(constraint(a, b, c));
    }
    Constraints E = with_planted(draw, std::move(others), open_cycle);
    E.push_back(constraint(order[0], order[length - 1], -1));
    return task(size, E);
}

Generated no_constraints(Size size, std::uint64_t) {
    if (size.M != 0) {
        return "needs M = 0";
    }
    return task(size, {});
}

constexpr TestFamily families[] = {
    {"beyond-16-bits",
     "a chain through every variable of bounds near -2^15, in random order: "
     "answers to about -2^15 N",
     true, contest_size, beyond_16_bits},
    {"beyond-32-bits",
     "a chain through every variable of bounds near -2^31, in random order: "
     "answers to about -2^31 N (bounds outside the contest's)",
     true, contest_size, beyond_32_bits},
    {"slowest-passes",
     "a chain 1, 2, ..., N of bounds near -2^15 listed from its end, so that "
     "each pass in table order carries the bounds one link further",
     true, contest_size, slowest_passes},
    {"negative-cycle-1",
     "a constraint of a variable on itself with c < 0 among satisfiable "
     "ones: no solution",
     false, contest_size, negative_cycle_1},
    {"negative-cycle-2",
     "two constraints between the same two variables adding up to -1 among "
     "satisfiable ones: no solution",
     false, contest_size, negative_cycle_2},
    {"negative-cycle-n",
     "a cycle through every variable adding up to -1, listed from its end, "
     "among satisfiable constraints: no solution",
     false, contest_size, negative_cycle_n},
    {"self-constraints",
     "constraints of a variable on itself with c >= 0 (one in eight) among "
     "satisfiable ones",
     true, contest_size, self_constraints},
    {"unnamed-variables",
     "constraints name only some variables, never 1 or N; the others are "
     "free",
     true, contest_size, unnamed_variables},
    {"duplicate-constraints",
     "every constraint about three times, as it is or with a larger "
     "bound, in random order",
     true, contest_size, duplicate_constraints},
    {"almost-zero",
     "bounds of 0 or more but the last, -1: all zeros break only the last "
     "constraint",
     true, contest_size, almost_zero},
    {"almost-zero-negative-cycle",
     "bounds of 0 or more but the last, -1, which closes a cycle "
     "of 0s: all zeros break only the last constraint, and there is no solution",
     false, contest_size, almost_zero_negative_cycle},
    {"no-constraints",
     "N variables and M = 0: any values with a 0",
     true,
     {1000, 0},
     no_constraints},
};

}  // namespace

const std::vector<TestFamily>& jury_families() {
    static const std::vector<TestFamily> all(std::begin(families), std::end(families));
    return all;
}

}  // namespace dovu::generate

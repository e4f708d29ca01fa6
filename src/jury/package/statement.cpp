#include "statement.hpp"

#include <cstdint>
#include <limits>

#include "problem_yaml.hpp"

namespace dovu {
namespace {

std::string define(const char* name, std::int64_t value) {
    return "\\newcommand{\\" + std::string(name) + "}{" + std::to_string(value) + "}\n";
}

// The output is read as checker-icpc reads it with no flags, which the package gives it none.
constexpr const char* text = R"(
Find integers $x_1, \ldots, x_N$, one of them $0$, that satisfy $M$ constraints of the form
$x_a - x_b \le c$, or tell that there are none.

\begin{Input}
The first line holds two integers $N$ and $M$ ($1 \le N \le \maxN$, $0 \le M \le \maxM$).
Each of the next $M$ lines holds a constraint: three integers $a$, $b$ and $c$
($1 \le a, b \le N$, $\minC \le c \le \maxC$), which mean $x_a - x_b \le c$.
The numbers on a line are separated by single spaces.
\end{Input}

\begin{Output}
If the constraints can all be satisfied, output $N$ integers $x_1, \ldots, x_N$ that satisfy
every one of them, at least one of which is $0$. Each is written in decimal, with or without
a sign (\texttt{+} or \texttt{-}), and lies between $\minX$ and $\maxX$. They are separated
by white space (spaces, tabs or line breaks, any number of them), and only white space may
follow the last one. Differences are computed exactly.

If they cannot, output the words \texttt{NO SOLUTION}; letter case and the white space
before, between and after the two words do not matter.

Carriage returns are ignored wherever they stand. Any answer that keeps to these rules is
accepted.
\end{Output}
)";

}  // namespace

std::string statement_tex(const InputLimits& limits) {
    return "\\problemname{" + std::string(problem_name) + "}\n\n" +
           "% Written by dovu-package: the limits its input validator keeps the tests to.\n" +
           define("maxN", limits.max_n) + define("maxM", limits.max_m) +
           define("minC", limits.min_c) + define("maxC", limits.max_c) +
           define("minX", std::numeric_limits<std::int64_t>::min()) +
           define("maxX", std::numeric_limits<std::int64_t>::max()) + text;
}

}  // namespace dovu

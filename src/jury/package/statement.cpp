#include "statement.hpp"

#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "problem_yaml.hpp"

namespace dovu {
namespace {

using Numbers = std::vector<std::pair<std::string_view, std::int64_t>>;

// The numbers the statement names, the limits among them.
Numbers numbers_of(const InputLimits& limits) {
    return {{"maxN", limits.max_n},
            {"maxM", limits.max_m},
            {"minC", limits.min_c},
            {"maxC", limits.max_c},
            {"minX", std::numeric_limits<std::int64_t>::min()},
            {"maxX", std::numeric_limits<std::int64_t>::max()}};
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

// What the HTML statement writes for each command of `text`; a number's name stands for it.
std::string html_of_command(std::string_view command, const Numbers& numbers) {
    if (command == "le") {
        return "&le;";
    }
    if (command == "ldots") {
        return "&hellip;";
    }
    for (const auto& [name, value] : numbers) {
        if (command == name) {
            const std::string digits = std::to_string(value);
            return value < 0 ? "&minus;" + digits.substr(1) : digits;
        }
    }
    return "\\" + std::string(command);  // left as it is, for the tests to find
}

std::string escaped(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
    }
    return std::string(1, c);
}

// `text` as HTML: the few constructs it uses, math in italics, sections as headings.
std::string html_of(std::string_view tex, const Numbers& numbers) {
    std::string html = "<p>";
    bool math = false;
    for (std::size_t at = 0; at < tex.size(); ++at) {
        const char c = tex[at];
        if (c == '$') {
            math = !math;
        } else if (c == '\\') {
            std::size_t end = at + 1;
            while (end < tex.size() && std::isalpha(static_cast<unsigned char>(tex[end]))) {
                ++end;
            }
            const std::string_view command = tex.substr(at + 1, end - at - 1);
            if (command == "texttt" || command == "begin" || command == "end") {
                const std::size_t close = tex.find('}', end);
                const std::string_view argument = tex.substr(end + 1, close - end - 1);
                html += command == "texttt"  ? "<code>" + std::string(argument) + "</code>"
                        : command == "begin" ? "</p>\n<h2>" + std::string(argument) + "</h2>\n<p>"
                                             : "";
                at = close;
            } else {
                html += html_of_command(command, numbers);
                at = end - 1;
            }
        } else if (math && c == '_') {
            html += "<sub>" + std::string(1, tex[++at]) + "</sub>";
        } else if (math && std::isalpha(static_cast<unsigned char>(c))) {
            html += "<i>" + std::string(1, c) + "</i>";
        } else if (math && c == '-') {
            html += "&minus;";
        } else if (c == '\n' && at + 1 < tex.size() && tex[at + 1] == '\n') {
            html += "</p>\n<p>";
            ++at;
        } else {
            html += escaped(c);
        }
    }
    html += "</p>\n";
    // Paragraphs are opened at every break; those the text leaves empty, or that open or
    // close on a line end, are tidied away.
    for (const auto& [untidy, tidy] :
         {std::pair<std::string_view, std::string_view>{"<p>\n", "<p>"},
          {"\n</p>", "</p>"},
          {"<p></p>\n", ""}}) {
        for (std::size_t at = html.find(untidy); at != std::string::npos; at = html.find(untidy)) {
            html.replace(at, untidy.size(), tidy);
        }
    }
    return html;
}

}  // namespace

std::string statement_tex(const InputLimits& limits) {
    std::string defined;
    for (const auto& [name, value] : numbers_of(limits)) {
        defined += "\\newcommand{\\" + std::string(name) + "}{" + std::to_string(value) + "}\n";
    }
    return "\\problemname{" + std::string(problem_name) + "}\n\n" +
           "% Written by dovu-package: the limits its input validator keeps the tests to.\n" +
           defined + text;
}

std::string statement_html(const InputLimits& limits) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           std::string(problem_name) + "</title>\n</head>\n<body>\n<h1>" +
           std::string(problem_name) + "</h1>\n" + html_of(text, numbers_of(limits)) +
           "</body>\n</html>\n";
}

}  // namespace dovu

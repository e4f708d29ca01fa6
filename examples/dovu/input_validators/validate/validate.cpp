// Accepts (exit 42) exactly the input format of the statement: "N M", then M lines
// "a b c", single spaces, each line ending in a line feed, nothing after.
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void reject(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(43);
}

long long number(long long low, long long high, char end) {
    long long value = 0;
    bool negative = false;
    int digits = 0;
    int c = std::getchar();
    if (c == '-') {
        negative = true;
        c = std::getchar();
    }
    for (; c >= '0' && c <= '9'; c = std::getchar()) {
        if (++digits > 9 || (digits > 1 && value == 0)) {
            reject("number too long or with a leading zero");
        }
        value = value * 10 + (c - '0');
    }
    if (digits == 0 || (negative && value == 0)) {
        reject("number expected");
    }
    if (negative) {
        value = -value;
    }
    if (value < low || value > high) {
        reject("number out of range");
    }
    if (c != end) {
        reject(end == ' ' ? "single space expected" : "line feed expected");
    }
    return value;
}

}  // namespace

int main() {
    const long long n = number(1, 1000, ' ');
    const long long m = number(0, 5000, '\n');
    for (long long k = 0; k < m; ++k) {
        number(1, n, ' ');
        number(1, n, ' ');
        number(-1000000, 1000000, '\n');
    }
    if (std::getchar() != EOF) {
        reject("end of input expected");
    }
    return 42;
}

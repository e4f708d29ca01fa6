// Wrong: says there is no solution without looking.
#include <cstdio>

int main() {
    std::puts("NO SOLUTION");
    return 0;
}

// Wrong: plain Bellman-Ford with the values kept in 32-bit ints. A long chain of bounds near
// -2^31 needs values far beyond them.
#include <cstdio>
#include <vector>

int main() {
    int n = 0;
    int m = 0;
    if (std::scanf("%d %d", &n, &m) != 2) {
        return 1;
    }
    std::vector<int> a(m), b(m), c(m);
    for (int k = 0; k < m; ++k) {
        if (std::scanf("%d %d %d", &a[k], &b[k], &c[k]) != 3) {
            return 1;
        }
    }
    std::vector<int> value(n + 1, 0);
    for (int pass = 0; pass < n; ++pass) {
        bool changed = false;
        for (int k = 0; k < m; ++k) {
            if (value[b[k]] + c[k] < value[a[k]]) {
                value[a[k]] = value[b[k]] + c[k];
                changed = true;
            }
        }
        if (!changed) {
            break;
        }
    }
    for (int k = 0; k < m; ++k) {
        if (value[b[k]] + c[k] < value[a[k]]) {
            std::puts("NO SOLUTION");
            return 0;
        }
    }
    for (int v = 1; v <= n; ++v) {
        std::printf("%d%c", value[v], v == n ? '\n' : ' ');
    }
    return 0;
}

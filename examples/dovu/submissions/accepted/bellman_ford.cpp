// Bellman-Ford from a virtual source joined to every variable by a 0 edge: the distances
// satisfy every constraint, none is above 0 and the first variable on any shortest path
// is at 0.
#include <cstdio>
#include <vector>

struct Constraint {
    int a, b;
    long long c;
};

int main() {
    int n = 0, m = 0;
    if (std::scanf("%d %d", &n, &m) != 2) {
        return 1;
    }
    std::vector<Constraint> constraints(m);
    for (auto& [a, b, c] : constraints) {
        if (std::scanf("%d %d %lld", &a, &b, &c) != 3) {
            return 1;
        }
    }
    std::vector<long long> value(n + 1, 0);
    for (int pass = 0; pass <= n; ++pass) {
        bool changed = false;
        for (const auto& [a, b, c] : constraints) {
            if (value[b] + c < value[a]) {
                value[a] = value[b] + c;
                changed = true;
            }
        }
        if (!changed) {
            for (int v = 1; v <= n; ++v) {
                std::printf("%lld%c", value[v], v == n ? '\n' : ' ');
            }
            return 0;
        }
    }
    std::puts("NO SOLUTION");
}

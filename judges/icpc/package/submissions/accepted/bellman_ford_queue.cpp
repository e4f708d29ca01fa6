// Difference constraints value[a] - value[b] <= c by Bellman-Ford with a queue. Every value
// starts at 0, as if a source bounded each by 0, and a bound that improves is passed on
// along the constraints from its variable. Each bound is the length of a path from the
// source, and a variable's bound only ever falls: a path of N constraints repeats a
// variable, whose later bound is below its earlier one, so the cycle between the two adds
// up below 0 and there is no solution. Otherwise the bounds end as the shortest distances:
// they satisfy every constraint, and the variables first on their paths are 0. 64-bit
// values hold a chain of N bounds of 32 bits.
#include <cstdio>
#include <deque>
#include <utility>
#include <vector>

int main() {
    int n = 0;
    int m = 0;
    if (std::scanf("%d %d", &n, &m) != 2) {
        return 1;
    }
    std::vector<std::vector<std::pair<int, long long>>> bounds_from(n + 1);
    for (int k = 0; k < m; ++k) {
        int a = 0;
        int b = 0;
        long long c = 0;
        if (std::scanf("%d %d %lld", &a, &b, &c) != 3) {
            return 1;
        }
        bounds_from[b].push_back({a, c});
    }
    std::vector<long long> value(n + 1, 0);
    std::vector<int> path_length(n + 1, 0);
    std::vector<bool> queued(n + 1, true);
    std::deque<int> queue;
    for (int v = 1; v <= n; ++v) {
        queue.push_back(v);
    }
    while (!queue.empty()) {
        const int b = queue.front();
        queue.pop_front();
        queued[b] = false;
        for (const auto& [a, c] : bounds_from[b]) {
            if (value[b] + c >= value[a]) {
                continue;
            }
            value[a] = value[b] + c;
            path_length[a] = path_length[b] + 1;
            if (path_length[a] >= n) {
                std::puts("NO SOLUTION");
                return 0;
            }
            if (!queued[a]) {
                queued[a] = true;
                queue.push_back(a);
            }
        }
    }
    for (int v = 1; v <= n; ++v) {
        std::printf("%lld%c", value[v], v == n ? '\n' : ' ');
    }
    return 0;
}

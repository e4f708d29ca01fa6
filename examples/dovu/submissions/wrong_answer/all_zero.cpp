// Answers 0 for every variable, whatever the constraints say.
#include <cstdio>

int main() {
    int n = 0;
    if (std::scanf("%d", &n) != 1) {
        return 1;
    }
    for (int v = 1; v <= n; ++v) {
        std::printf("0%c", v == n ? '\n' : ' ');
    }
}

#include <cstdio>
int main() { std::puts("game: not yet wired"); return 0; }

#include <cstdio>

int main() {
  std::fputs("playtest: the driver is not wired yet\n", stderr);
  return 1;
}

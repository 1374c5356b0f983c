#include "app/main_entry.h"

#include <cstdio>

namespace app {
int Main(int, char**) {
  std::puts("Wendaloo");
  return 0;
}
}  // namespace app

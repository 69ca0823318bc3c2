// slotshell-lua-api FILE: writes the Lua API reference of every described type to FILE.
#include <cstdio>

#include "app/wiring.h"
#include "base/files.h"
#include "reference.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: slotshell-lua-api FILE\n");
    return 2;
  }
  try {
    app::DescribeAllTypes();
    base::ReplaceFile(argv[1], lua_api::Reference(reflect::Types()));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "slotshell-lua-api: %s\n", error.what());
    return 1;
  }
}

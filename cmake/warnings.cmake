# Warnings every target of ours gets; third-party headers are system headers.
# clang (the fuzz build) has no -Wshadow=local.
add_library(wendaloo_warnings INTERFACE)
target_compile_options(wendaloo_warnings INTERFACE -Wall -Wextra -Wpedantic
                                                   $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor)
if(WENDALOO_WERROR)
  target_compile_options(wendaloo_warnings INTERFACE -Werror)
endif()

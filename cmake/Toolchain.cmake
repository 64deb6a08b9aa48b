# The language, the warnings, the sanitizers and what keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Designated initializers leave members out on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -pthread)
add_link_options(-pthread)

set(VELMORA_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty")
if(VELMORA_SANITIZERS)
    add_compile_options(-fsanitize=${VELMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELMORA_SANITIZERS})
    # UBSan's millions of records are globals: relocating and fencing each costs every test process seconds.
    # Indices into real globals are still checked, by UBSan and the library's assertions.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND VELMORA_SANITIZERS MATCHES "undefined")
        add_compile_options(--param=asan-globals=0)
        add_link_options(-no-pie)
    endif()
endif()
if(VELMORA_SANITIZERS STREQUAL "thread")
    add_compile_options(-Wno-tsan)  # about the fences inside Asio
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# These settings let every checkout on a machine share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

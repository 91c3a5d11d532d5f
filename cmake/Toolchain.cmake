set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Prices and timers depend on plain double arithmetic, hence no contraction. Designated initialisers that leave
# fields at their defaults are the house style for options, hence the one warning that is off.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12's optimiser raises these falsely inside std::string and std::variant.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # CI does not build with Clang, so its warnings stop nothing. It finds deprecated calls inside GCC 12's std::stable_sort.
  add_compile_options(-Wno-error -Wno-deprecated-declarations)
endif()

# The game's libraries are then shared ones, which hold the game once for all the test programs and journeys. Every
# object is compiled alike, so that all targets can share the precompiled headers.
if(TILLORA_SHARED)
  add_compile_options(-fPIC)
  set(TILLORA_LIBRARY_TYPE SHARED)
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
else()
  set(TILLORA_LIBRARY_TYPE STATIC)
endif()

set(executable "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
if(TILLORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  # A program without position independence needs no table of relocations for the sanitizers' data, and is a third
  # smaller.
  add_link_options(-fsanitize=address,undefined $<${executable}:-no-pie>)
  add_library(sanitizer_defaults INTERFACE)
  add_library(sanitizer_defaults_object OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
  target_compile_options(sanitizer_defaults_object PRIVATE -fno-sanitize=all)
  target_link_libraries(sanitizer_defaults INTERFACE $<${executable}:$<TARGET_OBJECTS:sanitizer_defaults_object>>)
  add_link_options($<${executable}:-Wl,--export-dynamic-symbol=__*san_default_*>)
  link_libraries(sanitizer_defaults)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# With paths made relative to the checkout, several work trees share their cache hits.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Thin archives: the libraries are never installed, so they need not copy their objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

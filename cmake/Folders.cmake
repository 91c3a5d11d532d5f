# Targets are made from folders, so a new source file or feature needs no edit to any list.

# The standard headers and the runtime's core, precompiled once for every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/prelude.cpp CONTENT "")
add_library(prelude OBJECT ${PROJECT_BINARY_DIR}/prelude.cpp)
target_include_directories(prelude PRIVATE src)
target_precompile_headers(prelude PRIVATE <runtime/prelude.h>)

function(tillora_use_prelude target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${target} REUSE_FROM prelude)
endfunction()

# Sets `result` to the .cpp files under `folder` (with FLAT: directly in it), script bindings apart.
function(tillora_sources result folder)
  if("FLAT" IN_LIST ARGN)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/bindings\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Sets `result` to the sub-folders of `folder` that hold sources, as paths relative to it.
function(tillora_source_folders result folder)
  tillora_sources(sources ${folder})
  set(folders)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH path ${folder} ${source})
    cmake_path(GET path PARENT_PATH path)
    list(APPEND folders ${path})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

# Makes a static library of each source folder below the current one ("modules/login" becomes
# `<layer>_modules_login`), and the target `<layer>` that links them all. They may call each other freely.
function(tillora_layer layer)
  tillora_source_folders(folders ${CMAKE_CURRENT_SOURCE_DIR})
  set(libraries)
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "_" library "${layer}/${folder}")
    tillora_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder} FLAT)
    add_library(${library} STATIC ${sources})
    tillora_use_prelude(${library})
    list(APPEND libraries ${library})
  endforeach()
  add_library(${layer} INTERFACE)
  target_include_directories(${layer} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  if(libraries)
    list(JOIN libraries "," group)
    target_link_libraries(${layer} INTERFACE "$<LINK_GROUP:RESCAN,${group}>")
  endif()
endfunction()

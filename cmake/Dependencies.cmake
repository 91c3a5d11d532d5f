# Every library comes from the system; packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(tillora_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  # Their only options are -pthread and its macro, which do nothing today but spoil the precompiled header.
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endfunction()

tillora_dependency(sdl sdl2)
tillora_dependency(sdl_image SDL2_image)
tillora_dependency(sdl_mixer SDL2_mixer)
tillora_dependency(gles glesv2 egl)
tillora_dependency(cairo cairo)
tillora_dependency(pango pangocairo)
tillora_dependency(curl libcurl)
tillora_dependency(fmt fmt)
tillora_dependency(pugixml pugixml)
tillora_dependency(openssl openssl)
tillora_dependency(zlib zlib)
tillora_dependency(httplib cpp-httplib)
tillora_dependency(sqlite sqlite3)
tillora_dependency(rsvg librsvg-2.0)

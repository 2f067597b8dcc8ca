# The libraries of src/, one per layer, each linked only to the layer below
# it (docs/ARCHITECTURE.md). Sources are picked up by folder:
#   src/platform/*.cpp             velk_platform (the core)
#   src/platform/sdl/*.cpp         velk_platform_backends (SDL, SDL_ttf, cairo, CUPS),
#     or src/platform/null/*.cpp   with VELK_NULL_BACKENDS (nothing needed),
#     and src/platform/backend/*.cpp, what both share
#   src/<engine layer>/**.cpp      velk_<layer>, without its screens/ subfolders
#   src/display/**.cpp             velk_display
#   src/*/screens/**.cpp           velk_screens (the screens of every folder)
#   src/shell/**.cpp               velk_shell
# A static library that calls upward leaves an undefined symbol in every
# program that links only up to its layer, and the single-pass link of the
# chain fails; tests/layers checks the includes.

# Adds velk_<name> from sources, linked PUBLIC to below (if any); sets
# VELK_TOP to the new library. Empty source lists add nothing.
function(velk_add_layer name sources below)
  if(NOT sources)
    set(VELK_TOP ${below} PARENT_SCOPE)
    return()
  endif()
  add_library(velk_${name} STATIC ${sources})
  target_include_directories(velk_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(below)
    target_link_libraries(velk_${name} PUBLIC ${below})
  endif()
  set(VELK_TOP velk_${name} PARENT_SCOPE)
endfunction()

# The engine layers in order; sets VELK_ENGINE (the top engine library) and
# velk_<layer> for each layer that has sources.
function(velk_add_engine_layers layers)
  file(GLOB core CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.cpp)
  velk_add_layer(platform "${core}" "")
  foreach(layer IN LISTS layers)
    if(layer STREQUAL "platform")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/screens/")
    velk_add_layer(${layer} "${sources}" "${VELK_TOP}")
  endforeach()
  set(VELK_ENGINE ${VELK_TOP} PARENT_SCOPE)
endfunction()

# The window, drawing, input, font and printing back ends (SDL, SDL_ttf,
# cairo, CUPS), the only code that sees those libraries; with
# VELK_NULL_BACKENDS the null ones, which need none of them.
function(velk_add_backends)
  file(GLOB shared CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/backend/*.cpp)
  if(VELK_NULL_BACKENDS)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/null/*.cpp)
    add_library(velk_platform_backends STATIC ${sources} ${shared})
    target_link_libraries(velk_platform_backends PUBLIC velk_platform)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sdl/*.cpp)
    add_library(velk_platform_backends STATIC ${sources} ${shared})
    target_link_libraries(velk_platform_backends PUBLIC velk_platform
                          PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::CAIRO ${CUPS_LIBRARY})
    if(VELK_SDL_USES_X11)
      target_link_libraries(velk_platform_backends PRIVATE PkgConfig::X11)
      target_compile_definitions(velk_platform_backends PRIVATE VELK_HAVE_X11=1)
    endif()
  endif()
endfunction()

# The interface tier on top of the engine: display, every screens/ folder,
# the shell. velk_all stands for the whole program.
function(velk_add_interface_layers engine)
  file(GLOB_RECURSE display CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/display/*.cpp)
  velk_add_layer(display "${display}" "${engine}")
  target_link_libraries(velk_display PUBLIC velk_platform_backends)
  file(GLOB_RECURSE screens CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
  list(FILTER screens INCLUDE REGEX "/screens/")
  velk_add_layer(screens "${screens}" velk_display)
  file(GLOB_RECURSE shell CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/shell/*.cpp)
  list(FILTER shell EXCLUDE REGEX "/screens/")
  velk_add_layer(shell "${shell}" "${VELK_TOP}")
  add_library(velk_all INTERFACE)
  target_link_libraries(velk_all INTERFACE ${VELK_TOP})
endfunction()

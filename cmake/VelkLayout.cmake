# Every folder under src/ becomes the static library velk_<folder>, built from
# all of its .cpp files. Folders depend on each other in both directions (the
# season calls the game, the game posts news that the season reads), so
# everything links through velk_all, which rescans the group until resolved.
function(velk_add_folder_libraries folders)
  set(libs "")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    add_library(velk_${folder} STATIC ${sources})
    target_include_directories(velk_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    list(APPEND libs velk_${folder})
  endforeach()
  # Only the platform layer sees SDL, SDL_ttf, cairo and CUPS.
  target_link_libraries(velk_platform PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_TTF
                        PkgConfig::CAIRO ${CUPS_LIBRARY})
  add_library(velk_all INTERFACE)
  target_include_directories(velk_all INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velk_all INTERFACE "$<LINK_GROUP:RESCAN,${libs}>"
                        PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::CAIRO ${CUPS_LIBRARY})
  set(VELK_LIBRARIES ${libs} PARENT_SCOPE)
endfunction()

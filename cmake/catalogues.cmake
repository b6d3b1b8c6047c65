# The message catalogues: every po/<lang>.po is checked and compiled by
# msgfmt into <build>/catalogues/<lang>.mo, and the compiled files are built
# into the program (catalogues.cpp, from embed_catalogues.cmake), so that the
# native game, the browser's and the data tools read one set of texts with
# one reader and no file to lose.
#   zezad_catalogues(<library> [RUNTIME])  makes the static library <library>
#     of them; RUNTIME keeps only the texts the program itself shows (those
#     its folders and the level sets give), not the ones only the pictures,
#     the desktop entry, the metainfo or the browser page hold, which the
#     program never looks up: the browser's first visit downloads less.
set(ZEZAD_CATALOGUE_EMBED ${CMAKE_CURRENT_LIST_DIR}/embed_catalogues.cmake)
# The languages the data are made in besides Russian: English and every
# other catalogue's.
file(GLOB ZEZAD_OTHER_LANGUAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../po/*.po)
list(TRANSFORM ZEZAD_OTHER_LANGUAGES REPLACE ".*/([^/]+)\\.po$" "\\1")
list(REMOVE_ITEM ZEZAD_OTHER_LANGUAGES ru en)
list(PREPEND ZEZAD_OTHER_LANGUAGES en)
function(zezad_catalogues target)
  cmake_parse_arguments(CATALOGUES "RUNTIME" "" "" ${ARGN})
  find_program(ZEZAD_MSGFMT msgfmt REQUIRED)
  find_program(ZEZAD_MSGGREP msggrep REQUIRED)
  get_filename_component(root ${ZEZAD_CATALOGUE_EMBED} DIRECTORY)
  get_filename_component(root ${root} DIRECTORY)
  file(GLOB po_files CONFIGURE_DEPENDS ${root}/po/*.po)
  set(dir ${CMAKE_BINARY_DIR}/catalogues)
  set(select "")
  if(CATALOGUES_RUNTIME)
    set(dir ${CMAKE_BINARY_DIR}/catalogues/runtime)
    foreach(folder app core game gfx platform save sound world data)
      list(APPEND select -N "${folder}/*")
    endforeach()
  endif()
  set(compiled)
  set(codes)
  foreach(po ${po_files})
    get_filename_component(code ${po} NAME_WE)
    if(CATALOGUES_RUNTIME)
      add_custom_command(
        OUTPUT ${dir}/${code}.mo
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${ZEZAD_MSGGREP} ${select} -o ${dir}/${code}.po ${po}
        COMMAND ${ZEZAD_MSGFMT} --check -o ${dir}/${code}.mo ${dir}/${code}.po
        DEPENDS ${po}
        COMMENT "Compiling the ${code} catalogue of the program's own texts"
        VERBATIM)
    else()
      add_custom_command(
        OUTPUT ${dir}/${code}.mo
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${ZEZAD_MSGFMT} --check -o ${dir}/${code}.mo ${po}
        DEPENDS ${po}
        COMMENT "Compiling the ${code} catalogue"
        VERBATIM)
    endif()
    list(APPEND compiled ${dir}/${code}.mo)
    list(APPEND codes ${code})
  endforeach()
  string(REPLACE ";" "," code_list "${codes}")
  add_custom_command(
    OUTPUT ${dir}/catalogues.cpp
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DCODES=${code_list} -P ${ZEZAD_CATALOGUE_EMBED}
    DEPENDS ${compiled} ${ZEZAD_CATALOGUE_EMBED}
    COMMENT "Building the catalogues into the program"
    VERBATIM)
  add_library(${target} STATIC ${dir}/catalogues.cpp)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

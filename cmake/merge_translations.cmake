# zezad_merge_translations(<desktop|xml> <template> <out> <po folder>): writes
# <out>, the desktop entry or the AppStream metainfo <template> with every
# po/<lang>.po's translations of its words merged in by msgfmt (Name[uk]=...,
# <summary xml:lang="uk">...). msgfmt takes the languages from a LINGUAS
# file, written here from the catalogues there are. A file of the metainfo's
# kind needs a name ending in .metainfo.xml, as msgfmt finds its rules by it.
function(zezad_merge_translations kind template out po_dir)
  find_program(ZEZAD_MSGFMT msgfmt REQUIRED)
  file(GLOB po_files ${po_dir}/*.po)
  set(work ${out}.catalogues)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  set(codes "")
  foreach(po ${po_files})
    get_filename_component(code ${po} NAME_WE)
    file(COPY ${po} DESTINATION ${work})
    string(APPEND codes "${code}\n")
  endforeach()
  file(WRITE ${work}/LINGUAS "${codes}")
  execute_process(COMMAND ${ZEZAD_MSGFMT} --${kind} --template=${template} -d ${work} -o ${out}.new
    RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "msgfmt could not merge the catalogues into ${out}: ${error}")
  endif()
  file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
  file(REMOVE_RECURSE ${work} ${out}.new)
endfunction()

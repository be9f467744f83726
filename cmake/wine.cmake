# Runs the Windows programs of a cross build under Wine: a wrapper in the
# build folder gives every run the same prefix, made there at the first run,
# with no display and Wine's own messages off.
if(CMAKE_CROSSCOMPILING AND WIN32 AND CMAKE_HOST_UNIX AND CS_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()

# The host's name for a path of the build, as a Windows program sees it:
# Wine shows the host's root as drive Z:.
function(cs_target_path out path)
  if(CMAKE_CROSSCOMPILING AND WIN32 AND CMAKE_HOST_UNIX)
    set(path "Z:${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

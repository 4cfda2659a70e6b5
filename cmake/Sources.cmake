# idlefort_glob(OUT dir...): every .cpp below the given source folders. CONFIGURE_DEPENDS makes a new
# file appear in the build without re-running cmake by hand.
function(idlefort_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# hrx_program_path(VAR TARGET): the path by which a test starts a program of
# this build. A cross build's programs need the emulator, which a test's
# exec() or system() knows nothing of: they get a small script that runs the
# program under it. Tests that start a program of the build name it by this,
# never by $<TARGET_FILE:...>, or they fail in scripts/arm64.sh.
function(hrx_program_path var target)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
    return()
  endif()
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  set(script ${CMAKE_BINARY_DIR}/emulated/${target})
  file(GENERATE OUTPUT ${script}
       CONTENT "#!/bin/sh\nexec ${emulator} \"$<TARGET_FILE:${target}>\" \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(${var} ${script} PARENT_SCOPE)
endfunction()

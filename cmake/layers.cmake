# hrx_layer(TARGET PATH): the headers of PATH, a folder ("game/shell") or one
# header ("game/web_address.hpp"), are reachable only through TARGET. Every include names its file from the project root
# ("engine/clip.hpp"), so each target gets an include root of its own that
# holds just its folder; a target sees another layer's headers only by
# linking it, and an include against the direction of the links fails to
# compile.
function(hrx_layer target path)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${path})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Compiler flags kept in one place: warnings for our own targets, and the
# sanitizer switch for everything that links the game.

function(zorvites_sanitize target)
  if(ZORVITES_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

function(zorvites_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  zorvites_sanitize(${target})
endfunction()

# Sources whose loops start on a 64-byte line of code, so that a hot loop that
# fits one line runs from one line wherever the linker puts the file (the
# expansion of every shown frame, formats/expand.cpp). WebAssembly has no such lines.
function(zorvites_align_loops)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT EMSCRIPTEN)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -falign-loops=64)
  endif()
endfunction()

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

# Proves the layering from the build's own compile commands. Only the window
# system's rooms (host/sdl/, host/text/) and their tests (tests/sdl/, and
# tests/window/, which run the real window) may see SDL2, SDL2_mixer, SDL2_ttf,
# FluidSynth or Dear ImGui. Every other file of the game (app/ gfx/ render3d/
# sound/), the formats, the host's other rooms, the tools and the tests is
# compiled without their include paths, and <SDL.h> or <imgui.h> does not compile
# with any of their sets of flags, while it does in host/sdl/. The program,
# app/main.cpp, links the real backend and so sees the paths, but includes none
# of those headers, not even through ours. Rooms are told by folder, so a new
# one falls under the rule by itself; bench/ and fuzz/ measure and fuzz the real
# backend beside SDL's own code and are not checked.
# Usage: cmake -DCOMMANDS=compile_commands.json -DSOURCE_DIR=... -DWORK_DIR=... -P check_layers.cmake
file(READ ${COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(failures 0)
set(checked 0)
set(window_files 0)
set(flag_sets "")

# The window system's headers, as the compiler is told where they are, and as
# they appear among a file's dependencies.
set(forbidden_path "(-I|-isystem) *[^ ]*(SDL2|imgui|fluidsynth)")
set(forbidden_header "/(SDL2|imgui|fluidsynth)/|/(SDL|imgui|fluidsynth)[^/ ]*\\.h")
set(allowed_folders "^(host/(sdl|text)|tests/(sdl|window))/")
set(checked_folders "^(app|formats|gfx|render3d|sound|host|tools|tests)/")
set(rule "only host/sdl/, host/text/, tests/sdl/ and tests/window/ may see SDL or ImGui")

# The command's words without the source and the object: the flags alone.
function(flags_of command source result)
  separate_arguments(args UNIX_COMMAND "${command}")
  list(REMOVE_ITEM args "${source}" "-c")
  list(FIND args "-o" at)
  if(at GREATER -1)
    math(EXPR after "${at} + 1")
    list(REMOVE_AT args ${after} ${at})
  endif()
  set(${result} "${args}" PARENT_SCOPE)
endfunction()

foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  if(relative MATCHES "${allowed_folders}")
    math(EXPR window_files "${window_files} + 1")
    if(relative STREQUAL "host/sdl/screen.cpp")
      flags_of("${command}" "${file}" window_flags)
    endif()
  elseif(relative STREQUAL "app/main.cpp")
    flags_of("${command}" "${file}" program_flags)
    set(program_source "${file}")
  elseif(relative MATCHES "${checked_folders}")
    math(EXPR checked "${checked} + 1")
    if(command MATCHES "${forbidden_path}")
      message("FAIL: ${relative} is compiled with a window-system include path "
              "(${CMAKE_MATCH_0}): ${rule}")
      math(EXPR failures "${failures} + 1")
    endif()
    # One probe for each set of flags: the files of one target share theirs.
    flags_of("${command}" "${file}" flags)
    string(SHA1 key "${flags}")
    if(NOT DEFINED flags_${key})
      set(flags_${key} "${flags}")
      set(flags_file_${key} "${relative}")
      list(APPEND flag_sets ${key})
    endif()
  endif()
endforeach()

if(checked EQUAL 0 OR window_files EQUAL 0 OR NOT window_flags OR NOT program_flags)
  message(FATAL_ERROR "the compile commands name no layered sources (checked ${checked}, "
          "window ${window_files}): is ${COMMANDS} this project's?")
endif()

# Compiles a file that includes HEADER with FLAGS; RESULT is true when it compiled.
function(compile_probe flags header result)
  string(MAKE_C_IDENTIFIER "${header}" name)
  set(probe ${WORK_DIR}/probe_${name}.cpp)
  file(WRITE ${probe} "#include <${header}>\nint main() { return 0; }\n")
  execute_process(COMMAND ${flags} -fsyntax-only ${probe} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
list(LENGTH flag_sets probed)
foreach(header SDL.h imgui.h)
  compile_probe("${window_flags}" ${header} compiled)
  if(NOT compiled)
    message("FAIL: <${header}> does not compile in host/sdl/, so the probe proves nothing")
    math(EXPR failures "${failures} + 1")
  endif()
  foreach(key IN LISTS flag_sets)
    compile_probe("${flags_${key}}" ${header} compiled)
    if(compiled)
      message("FAIL: <${header}> compiles with the flags of ${flags_file_${key}}: ${rule}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

# The program's own includes, every header it reads, ours and the system's.
execute_process(COMMAND ${program_flags} -M ${program_source} RESULT_VARIABLE status
                OUTPUT_VARIABLE headers ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message("FAIL: the headers of app/main.cpp cannot be listed: ${errors}")
  math(EXPR failures "${failures} + 1")
elseif(headers MATCHES "[^ ]*(${forbidden_header})[^ ]*")
  message("FAIL: app/main.cpp includes ${CMAKE_MATCH_0}: the program reaches the real "
          "backend only through host/sdl/backend_sdl.h, which includes no SDL or ImGui")
  math(EXPR failures "${failures} + 1")
endif()

message("checked ${checked} layered sources with ${probed} sets of flags, the program's "
        "headers, and ${window_files} window sources")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering failure(s)")
endif()

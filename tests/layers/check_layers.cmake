# Proves the layering from the build's own compile commands: no file of the
# game, the host's common code or the file formats is compiled with the
# include path of SDL2, SDL2_mixer, SDL2_ttf, FluidSynth or Dear ImGui, and
# <SDL.h> or <imgui.h> in such a file does not compile, while it does in host/sdl/.
# Usage: cmake -DCOMMANDS=compile_commands.json -DSOURCE_DIR=... -DWORK_DIR=... -P check_layers.cmake
file(READ ${COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(failures 0)
set(checked 0)
set(window_files 0)

# The window system's headers, as the compiler would be told where they are.
set(forbidden_path "(-I|-isystem) *[^ ]*(SDL2|imgui|fluidsynth)")

foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  if(relative MATCHES "^host/(sdl|text)/")
    math(EXPR window_files "${window_files} + 1")
    if(relative STREQUAL "host/sdl/screen.cpp")
      set(window_command "${command}")
      set(window_source "${file}")
    endif()
  elseif(relative MATCHES "^(app|formats|gfx|render3d|sound|host)/" AND NOT relative STREQUAL "app/main.cpp")
    math(EXPR checked "${checked} + 1")
    if(command MATCHES "${forbidden_path}")
      message("FAIL: ${relative} is compiled with a window-system include path")
      math(EXPR failures "${failures} + 1")
    endif()
    if(relative STREQUAL "app/zorvites.cpp" OR relative STREQUAL "host/run/host.cpp"
       OR relative STREQUAL "formats/zrk.cpp")
      set(probe_command_${relative} "${command}")
      set(probe_source_${relative} "${file}")
      list(APPEND probes ${relative})
    endif()
  endif()
endforeach()

if(checked EQUAL 0 OR window_files EQUAL 0 OR NOT window_command)
  message(FATAL_ERROR "the compile commands name no layered sources (checked ${checked}, "
          "window ${window_files}): is ${COMMANDS} this project's?")
endif()

# Compiles a file that includes HEADER with the flags of SOURCE's command;
# RESULT is true when it compiled.
function(compile_probe command source header result)
  string(MAKE_C_IDENTIFIER "${header}" name)
  set(probe ${WORK_DIR}/probe_${name}.cpp)
  file(WRITE ${probe} "#include <${header}>\nint main() { return 0; }\n")
  separate_arguments(args UNIX_COMMAND "${command}")
  list(TRANSFORM args REPLACE "^${source}$" "${probe}")
  list(FIND args "-o" at)
  if(at GREATER -1)
    math(EXPR after "${at} + 1")
    list(REMOVE_AT args ${after} ${at})
  endif()
  execute_process(COMMAND ${args} -fsyntax-only RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
foreach(header SDL.h imgui.h)
  compile_probe("${window_command}" "${window_source}" ${header} compiled)
  if(NOT compiled)
    message("FAIL: <${header}> does not compile in host/sdl/, so the probe proves nothing")
    math(EXPR failures "${failures} + 1")
  endif()
  foreach(relative IN LISTS probes)
    compile_probe("${probe_command_${relative}}" "${probe_source_${relative}}" ${header} compiled)
    if(compiled)
      message("FAIL: <${header}> compiles with the flags of ${relative}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

message("checked ${checked} layered sources and ${window_files} window sources")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering failure(s)")
endif()

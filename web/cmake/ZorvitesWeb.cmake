# The browser build (configured with emcmake by scripts/web-build): the
# libraries scripts/web-deps built, the host files that differ in the browser,
# and the link options of the two programs (app/): the page's and the headless
# runner for node.

set(ZORVITES_WEB_PREFIX "" CACHE PATH "The libraries built by scripts/web-deps")
set(ZORVITES_WEB_DATA "" CACHE PATH "The game's data, made by a native build (build/data)")
if(NOT EXISTS "${ZORVITES_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "ZORVITES_WEB_PREFIX (${ZORVITES_WEB_PREFIX}) holds no finished "
                      "libraries: run scripts/web-deps and pass what it prints")
endif()
if(NOT EXISTS "${ZORVITES_WEB_DATA}/Heros.zrk")
  message(FATAL_ERROR "ZORVITES_WEB_DATA (${ZORVITES_WEB_DATA}) holds no game data")
endif()

# Every object is built for threads: the page runs the game on a worker.
add_compile_options(-pthread)
add_link_options(-pthread)

# The libraries, by full path: a bare -lSDL2_mixer would pick emscripten's own
# port, which tries to download it.
function(zorvites_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "INCLUDES;LIBS")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM LIB_INCLUDES PREPEND ${ZORVITES_WEB_PREFIX}/include/)
  list(TRANSFORM LIB_LIBS PREPEND ${ZORVITES_WEB_PREFIX}/lib/)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LIB_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${LIB_LIBS}")
endfunction()
zorvites_web_library(PkgConfig::PNG INCLUDES . LIBS libpng16.a libz.a)
zorvites_web_library(PkgConfig::SDL2 INCLUDES SDL2 . LIBS libSDL2_mixer.a libSDL2.a libz.a)
zorvites_web_library(PkgConfig::SDL2_TTF INCLUDES SDL2 .
                     LIBS libSDL2_ttf.a libfreetype.a libSDL2.a libz.a)
zorvites_web_library(PkgConfig::IMGUI INCLUDES imgui imgui/backends LIBS libimgui.a)

# The page's own folder for the game's data: the data directory the program
# looks in when nothing else holds the packs.
set(ZORVITES_INSTALL_DATADIR /usr/share/zorvites)
set(ZORVITES_RELATIVE_DATADIR ../share/zorvites)

# Link options both programs share.
set(ZORVITES_WEB_LINK_OPTIONS
  -sEXIT_RUNTIME=1
  -sINITIAL_MEMORY=268435456
  -sEXPORTED_RUNTIME_METHODS=[ccall,cwrap]
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/host/web/page_library.js")

# The page's program: main() on a worker (-sPROXY_TO_PTHREAD) so that the
# frame loop, the modal dialogs and the drawing thread run as on the desktop;
# the data and the fonts preloaded where the desktop has them; the settings
# folder in IndexedDB; the test hook exported.
function(zorvites_web_page target)
  # SDL's web audio and event code calls these runtime functions from inline
  # JavaScript, which the linker cannot see. Their names start with '$', which
  # no build tool passes on unharmed: they go through a response file.
  file(WRITE ${CMAKE_BINARY_DIR}/page-runtime.rsp
       "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]\n")
  set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
            /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  set(preload "SHELL:--preload-file ${ZORVITES_WEB_DATA}@${ZORVITES_INSTALL_DATADIR}")
  foreach(font IN LISTS fonts)
    list(APPEND preload "SHELL:--preload-file ${font}@${font}")
  endforeach()
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${ZORVITES_WEB_DATA}/*)
  target_link_options(${target} PRIVATE ${ZORVITES_WEB_LINK_OPTIONS} ${preload}
    -sENVIRONMENT=web,worker
    -sPROXY_TO_PTHREAD=1
    -sPTHREAD_POOL_SIZE=4
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/host/web/settings_storage.js"
    -sEXPORTED_FUNCTIONS=[_main,_zorvites_state_json]
    "@${CMAKE_BINARY_DIR}/page-runtime.rsp")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/host/web/page_library.js;${CMAKE_SOURCE_DIR}/host/web/settings_storage.js;${data_files}")
endfunction()

# The headless runner for node: the same program on the real file system.
function(zorvites_web_headless target)
  target_link_options(${target} PRIVATE ${ZORVITES_WEB_LINK_OPTIONS}
    -sENVIRONMENT=node
    -sNODERAWFS=1
    -sWASM_ASYNC_COMPILATION=0)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS ${CMAKE_SOURCE_DIR}/host/web/page_library.js)
endfunction()

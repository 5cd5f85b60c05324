# The desktop host (freeglut window, OpenGL drawing, PortAudio tones) and the
# gloamdeep executable. The font table is generated from the console font at
# build time, so the program reads no file when it runs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GD_PORTAUDIO REQUIRED IMPORTED_TARGET portaudio-2.0)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(GLUT REQUIRED)
find_package(GLEW REQUIRED)
find_package(X11 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

find_file(GD_FONT_FILE default8x16.psf.gz
  PATHS /usr/share/consolefonts /usr/share/kbd/consolefonts NO_DEFAULT_PATH)
if(NOT GD_FONT_FILE)
  message(FATAL_ERROR "default8x16.psf.gz not found: install Debian's console-data package")
endif()

add_executable(gd_psf_to_cpp tools/psf_to_cpp.cpp)
target_link_libraries(gd_psf_to_cpp PRIVATE ZLIB::ZLIB)

set(GD_FONT_TABLE ${CMAKE_CURRENT_BINARY_DIR}/generated/font_table.cpp)
add_custom_command(
  OUTPUT ${GD_FONT_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND gd_psf_to_cpp ${GD_FONT_FILE} ${GD_FONT_TABLE}
  DEPENDS gd_psf_to_cpp ${GD_FONT_FILE}
  COMMENT "Converting the console font to a C++ table"
  VERBATIM)

add_library(gd_font STATIC ${GD_FONT_TABLE})
target_include_directories(gd_font PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

file(GLOB GD_DESKTOP_SOURCES CONFIGURE_DEPENDS host/desktop/*.cpp)
add_library(gd_desktop_host STATIC ${GD_DESKTOP_SOURCES})
target_include_directories(gd_desktop_host PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(gd_desktop_host
  PUBLIC gd_host_common gd_font
  PRIVATE GLEW::GLEW GLUT::GLUT OpenGL::GL OpenGL::GLX X11::X11 PkgConfig::GD_PORTAUDIO
          Threads::Threads ${CMAKE_DL_LIBS})

add_executable(gloamdeep core/main.cpp)
target_include_directories(gloamdeep PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# The game library and the host call each other, so link them as a group.
target_link_libraries(gloamdeep PRIVATE -Wl,--start-group gd_game gd_desktop_host -Wl,--end-group)

# The baseline of the idle benchmark (bench/desktop_idle.sh).
add_executable(gd_plain_glut_loop bench/plain_glut_loop.cpp)
target_link_libraries(gd_plain_glut_loop PRIVATE GLEW::GLEW GLUT::GLUT OpenGL::GL)

# Tests beyond the unit tests: the desktop host's pure parts join the unit
# tests; the smoke and audio tests run the real desktop host, so they exist
# only when it is built.
target_sources(gd_tests PRIVATE host/desktop/keys.cpp host/desktop/tone_synth.cpp)

if(TARGET gd_desktop_host)
  add_executable(desktop_xprobe tests/desktop_xprobe.cpp)
  target_include_directories(desktop_xprobe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(desktop_xprobe PRIVATE gd_font X11::X11 ZLIB::ZLIB)

  add_executable(desktop_pattern tests/desktop_pattern.cpp)
  target_link_libraries(desktop_pattern PRIVATE gd_desktop_host)

  add_test(NAME desktop_smoke
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/desktop_smoke.sh
            $<TARGET_FILE:gloamdeep> $<TARGET_FILE:desktop_xprobe> $<TARGET_FILE:desktop_pattern>)
  set_tests_properties(desktop_smoke PROPERTIES TIMEOUT 120)

  add_executable(desktop_tone_probe tests/desktop_tone_probe.cpp)
  target_include_directories(desktop_tone_probe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(desktop_tone_probe PRIVATE -Wl,--start-group gd_game gd_desktop_host -Wl,--end-group)
  add_executable(desktop_wav_check tests/desktop_wav_check.cpp)

  add_test(NAME desktop_audio
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/desktop_audio.sh
            $<TARGET_FILE:desktop_tone_probe> $<TARGET_FILE:desktop_wav_check>)
  set_tests_properties(desktop_audio PROPERTIES TIMEOUT 60)
endif()

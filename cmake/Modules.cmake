# game_module(<target> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# One library per engine module or game subsystem, made of every .cpp in the
# calling folder (not its subfolders). A folder with no sources yet gives an
# interface library, so dependents can already link it.
function(game_module target)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_PRIVATE_DEPS})
  endif()
endfunction()

# game_tests(<name> DEPS <targets>...)
# One GoogleTest program made of every .cpp in the calling folder, discovered by
# CTest. Every test runs headless: offscreen video, dummy audio.
function(game_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GAME_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    GAME_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The headless environment (offscreen video, dummy audio, no leak checks in
  # the GL drivers) comes from the test presets: a list-valued ENVIRONMENT
  # does not survive test discovery.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 120)
endfunction()

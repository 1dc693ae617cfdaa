# Shared build rules: warning flags, sanitizers, and the helpers that register
# tests, fuzz targets and benchmarks the same way everywhere.

add_library(zi_warnings INTERFACE)
target_compile_options(zi_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor)
if(ZI_WERROR)
  target_compile_options(zi_warnings INTERFACE -Werror)
endif()
target_compile_definitions(zi_warnings INTERFACE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)

# The linker: lld where the machine has it (scripts/setup installs it). It links a test in a fifth of the
# time GNU ld takes, and every pass of CI links each test once more.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZI_HAS_LLD)
if(ZI_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The sanitizer passes read their debug information only for the stack traces of a report, which need
# the functions and lines: they keep the line tables alone (-g1), not the types and variables. They are
# optimised at -O1, as the sanitizers' own documentation advises: -O2's inlining makes an instrumented
# file take a third longer to compile and reports harder to read, and the tests run as fast. Together a
# test's file compiles in about 60 % of the time (given after the build type's flags, these win).
if(ZI_SANITIZE OR ZI_TSAN)
  add_compile_options(-O1 -g1)
endif()

if(ZI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZI_FUZZ)
  # Instrument every library for coverage, not only the fuzz targets' own
  # sources, so that the fuzzer learns from the code it drives.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZI_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# The fonts every test sees. What a screen looks like depends on the faces fontconfig finds: a machine with
# a printing or office package installed matches Arial to another face than one without, and may answer a
# request for a fixed-pitch face with one it does not mark fixed-pitch. A test's verdict must not depend on
# that, so every test runs with a fontconfig configuration of the build's own (FONTCONFIG_FILE in its
# environment, set below; the test mains set the same when a test is run by hand): the fonts that
# scripts/setup installs (fonts-dejavu-core), linked into one folder of the build, and the distribution's
# standard rules, without the machine's other fonts or the user's own configuration.
#
# ZI_TEST_EXTRA_FONTS names a folder of more fonts, as scripts/extra-fonts fills one (its fonts in fonts/,
# the rules its packages enable in conf.d/). Given, every GUI test labelled `fonts` (those whose verdict
# depends on the faces: the faces themselves, the texts fitted to a band, the widths of the grids' numbers)
# runs a second time with the setup's fonts and those: its name then ends in @extrafonts and it carries the
# label `extrafonts`. The other GUI tests run once, which keeps the suite's time.
set(ZI_TEST_EXTRA_FONTS "" CACHE PATH
  "A folder of more fonts (scripts/extra-fonts) under which the GUI tests labelled fonts run a second time")

# The font files of fonts-dejavu-core, the one font package of scripts/setup.
set(ZI_TEST_FONT_FILES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf)

# Writes <build>/fonts/<name>.conf: the given font folders, the distribution's standard rules (those
# Debian's fontconfig-config enables, less the user's and the machine's local files, and those of
# fonts-dejavu-core), then the given rule folders in the place of a font package's own, and a cache in the
# build.
function(zi_write_font_config name dirs rule_dirs)
  set(avail /usr/share/fontconfig/conf.avail)
  set(dejavu /etc/fonts/conf.avail)
  set(rules
    ${avail}/10-hinting-slight.conf ${avail}/10-scale-bitmap-fonts.conf ${avail}/10-yes-antialias.conf
    ${avail}/11-lcdfilter-default.conf ${avail}/20-unhint-small-vera.conf
    ${dejavu}/20-unhint-small-dejavu-sans.conf ${dejavu}/20-unhint-small-dejavu-sans-mono.conf
    ${dejavu}/20-unhint-small-dejavu-serif.conf
    ${avail}/30-metric-aliases.conf ${avail}/40-nonlatin.conf ${avail}/45-generic.conf ${avail}/45-latin.conf
    ${avail}/48-spacing.conf ${avail}/49-sansserif.conf
    ${dejavu}/57-dejavu-sans.conf ${dejavu}/57-dejavu-sans-mono.conf ${dejavu}/57-dejavu-serif.conf
    ${avail}/60-generic.conf ${avail}/60-latin.conf
    @PACKAGE_RULES@
    ${avail}/65-fonts-persian.conf ${avail}/65-nonlatin.conf ${avail}/69-unifont.conf
    ${avail}/70-no-bitmaps.conf ${avail}/80-delicious.conf ${avail}/90-synthetic.conf)
  set(text "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n")
  string(APPEND text "<!-- Written by CMake (cmake/ZiHelpers.cmake): the fonts the tests see. -->\n<fontconfig>\n")
  foreach(dir ${dirs})
    string(APPEND text "  <dir>${dir}</dir>\n")
  endforeach()
  foreach(rule ${rules})
    if(rule STREQUAL "@PACKAGE_RULES@")
      foreach(rule_dir ${rule_dirs})
        string(APPEND text "  <include ignore_missing=\"yes\">${rule_dir}</include>\n")
      endforeach()
    else()
      string(APPEND text "  <include ignore_missing=\"yes\">${rule}</include>\n")
    endif()
  endforeach()
  string(APPEND text "  <cachedir>${CMAKE_BINARY_DIR}/fonts/cache-${name}</cachedir>\n</fontconfig>\n")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fonts/${name}.conf CONTENT "${text}" @ONLY)
endfunction()

set(zi_setup_fonts ${CMAKE_BINARY_DIR}/fonts/setup)
file(REMOVE_RECURSE ${zi_setup_fonts})
file(MAKE_DIRECTORY ${zi_setup_fonts})
foreach(font ${ZI_TEST_FONT_FILES})
  if(EXISTS ${font})
    get_filename_component(font_name ${font} NAME)
    file(CREATE_LINK ${font} ${zi_setup_fonts}/${font_name} SYMBOLIC)
  else()
    message(WARNING "${font} is missing: run scripts/setup before the tests")
  endif()
endforeach()
set(ZI_TEST_FONTCONFIG ${CMAKE_BINARY_DIR}/fonts/setup.conf)
zi_write_font_config(setup "${zi_setup_fonts}" "")
if(ZI_TEST_EXTRA_FONTS)
  if(NOT IS_DIRECTORY ${ZI_TEST_EXTRA_FONTS}/fonts)
    message(FATAL_ERROR "ZI_TEST_EXTRA_FONTS: ${ZI_TEST_EXTRA_FONTS}/fonts is no folder (see scripts/extra-fonts)")
  endif()
  set(ZI_TEST_EXTRA_FONTCONFIG ${CMAKE_BINARY_DIR}/fonts/extra.conf)
  zi_write_font_config(extra "${zi_setup_fonts};${ZI_TEST_EXTRA_FONTS}/fonts" "${ZI_TEST_EXTRA_FONTS}/conf.d")
else()
  file(REMOVE ${CMAKE_BINARY_DIR}/fonts/extra.conf)
endif()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt.
function(zi_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# zi_add_test(<name> SOURCES ... [LIBS ...] [GUI] [SERIAL] [TIMEOUT s] [LABELS ...])
# A GoogleTest executable registered with CTest. GUI tests get a QApplication
# on the offscreen platform (with the program's message dialogs under tests/ui
# and tests/app); the others a QCoreApplication. Both pin the locale, and every
# test sees the build's fonts only (FONTCONFIG_FILE, above). With
# ZI_TEST_EXTRA_FONTS a GUI test labelled `fonts` runs once more under the
# second font set.
#
# Naming: the source of a test is tst_<subject>.cpp beside the code's mirror
# folder (tests/ui/login/tst_girisformu.cpp); the executable is tst_<subject>,
# or tst_<folder> when it gathers several sources. Every test carries the label
# of its top folder below tests/ (ctest -L platform), then any LABELS given.
#
# SERIAL: the test runs alone (a load that needs the whole machine to keep its
# margins). The label `threads` marks tests whose threads meet through the
# standard library or the stand-in's own threads, which ThreadSanitizer
# follows; scripts/test.sh builds their target `zi_thread_tests` with
# ZI_TSAN and runs them under the tool. (Tests of the Qt thread pool are not
# among them: a distribution's Qt is not built for the tool, so its queues
# would read as races.)
function(zi_add_test name)
  cmake_parse_arguments(T "GUI;SERIAL" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" top "${rel}")
  add_executable(${name} ${T_SOURCES})
  if(T_GUI AND (top STREQUAL "ui" OR top STREQUAL "app"))
    target_link_libraries(${name} PRIVATE zi_test_main_ui)
  elseif(T_GUI)
    target_link_libraries(${name} PRIVATE zi_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE zi_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} zi_warnings GTest::gtest GTest::gmock)
  if("threads" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY ZI_THREAD_TESTS ${name})
  endif()
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  else()
    set(serial)
  endif()
  set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 QTWEBENGINE_DISABLE_SANDBOX=1
                  ZI_BUILD_DIR=${CMAKE_BINARY_DIR})
  set(labels ${top} ${T_LABELS})
  zi_discover_tests(${name} "${environment};FONTCONFIG_FILE=${ZI_TEST_FONTCONFIG}" "${labels}" "" ${T_TIMEOUT}
                    "${serial}")
  if(T_GUI AND ZI_TEST_EXTRA_FONTS AND "fonts" IN_LIST T_LABELS)
    zi_discover_tests(${name} "${environment};FONTCONFIG_FILE=${ZI_TEST_EXTRA_FONTCONFIG}"
                      "${labels};extrafonts" "@extrafonts" ${T_TIMEOUT} "${serial}")
  endif()
endfunction()

# Registers the GoogleTest cases of an executable with CTest, each with the
# given environment, labels, name suffix, time-out and RUN_SERIAL setting.
function(zi_discover_tests name environment labels suffix timeout serial)
  # The discovered tests' properties pass through gtest_discover_tests and the
  # scripts it generates, each of which unescapes and splits lists: a
  # list-valued property (several variables, several labels) keeps its items
  # only with its semicolons escaped for every one of them.
  string(REPLACE ";" "\\\\\\\\\\\\\\;" environment "${environment}")
  string(REPLACE ";" "\\\\\\\\\\\\\\;" labels "${labels}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_SUFFIX "${suffix}"
    PROPERTIES
      ENVIRONMENT "${environment}"
      TIMEOUT ${timeout}
      LABELS "${labels}"
      ${serial})
endfunction()

# After every test is registered: one target that builds the tests labelled
# `threads` (and what they start), for the ThreadSanitizer pass.
function(zi_add_thread_tests_target)
  get_property(tests GLOBAL PROPERTY ZI_THREAD_TESTS)
  add_custom_target(zi_thread_tests)
  if(tests)
    add_dependencies(zi_thread_tests ${tests})
  endif()
endfunction()

# zi_add_fuzzer(<name> SOURCES ... [LIBS ...] CORPUS <dir>)
# fuzz/<name>/fuzz_<name>.cpp defines LLVMFuzzerTestOneInput. Every build makes
# fuzz_<name>_regress, which replays the corpus and is run by CTest; with
# ZI_FUZZ (clang) it also makes fuzz_<name>, the libFuzzer binary for long runs.
# Sanitized fuzz binaries carry the leak suppressions of tests/support/lsan.supp
# (leaks of libraries that are not ours), so they need no LSAN_OPTIONS.
function(zi_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  set(suppressions)
  if(ZI_FUZZ OR ZI_SANITIZE)
    set(supp_file ${PROJECT_SOURCE_DIR}/tests/support/lsan.supp)
    set(suppressions ${PROJECT_BINARY_DIR}/fuzz/lsan_suppressions.cpp)
    file(STRINGS ${supp_file} lines REGEX "^[^#]")
    list(TRANSFORM lines REPLACE "([\\\"])" "\\\\1")
    list(JOIN lines "\\n" ZI_LSAN_SUPPRESSIONS)
    configure_file(${PROJECT_SOURCE_DIR}/fuzz/support/lsan_suppressions.cpp.in ${suppressions} @ONLY)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${supp_file})
  endif()
  add_executable(fuzz_${name}_regress ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/support/replay_main.cpp
    ${suppressions})
  target_link_libraries(fuzz_${name}_regress PRIVATE ${F_LIBS} zi_warnings)
  add_test(NAME fuzz_${name}_corpus COMMAND fuzz_${name}_regress ${F_CORPUS})
  set_tests_properties(fuzz_${name}_corpus PROPERTIES TIMEOUT 120 LABELS fuzz
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;FONTCONFIG_FILE=${ZI_TEST_FONTCONFIG}")
  if(ZI_FUZZ)
    add_executable(fuzz_${name} ${F_SOURCES} ${suppressions})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS} zi_warnings)
  endif()
endfunction()

# zi_add_bench(<topic> SOURCES ... [LIBS ...]): bench/<topic>/bench_<topic>.cpp
# builds bench_<topic>, run by hand.
function(zi_add_bench topic)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ZI_BENCH)
    return()
  endif()
  add_executable(bench_${topic} ${B_SOURCES})
  target_link_libraries(bench_${topic} PRIVATE ${B_LIBS} zi_warnings benchmark::benchmark)
endfunction()

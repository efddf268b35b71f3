# The suite's entries in the browser build, run by scripts/web.sh test in its Debian 13 root, each
# labelled web: the tests that need no window under node (the build's cross-compiling emulator),
# the window tests the browser can host in headless Chromium, on the toolkit's browser platform,
# and a learner on the page as served, in headless Chromium and Firefox ESR, by sight and by ear.
gtest_discover_tests(keb_pure_tests TEST_PREFIX web. ${discovery}
    PROPERTIES LABELS web TIMEOUT ${quick_timeout})

# The program runs on the page's turns: it cannot wait inside one for what the browser does only
# between two. So the tests that wait for a window to be exposed, for a pop-up menu's own event
# loop, or for a press to come up on a later turn stay out (see the README), and so do a finger's
# swipes, flicks and long presses, which the learner on a phone takes on the page itself
# (web.Phone.*).
set_target_properties(keb_tests PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/node;${CMAKE_CURRENT_SOURCE_DIR}/web/run_in_chromium.mjs")
gtest_discover_tests(keb_tests TEST_PREFIX web.browser. ${discovery}
    TEST_FILTER -StartUp.OuterWidth*:Menu.ContextMenus*:AccessibleQuiz.AWholeTest*:RandomLearner*:Touch.*
    PROPERTIES LABELS web ENVIRONMENT KEB_WEB_DRIVER=${CMAKE_BINARY_DIR}/driver
               TIMEOUT ${quick_timeout})

set(page ${CMAKE_BINARY_DIR}/dist)
set(screenshots ${PROJECT_SOURCE_DIR}/build/screenshots/web)
set(learner ${CMAKE_CURRENT_SOURCE_DIR}/web/learner.mjs)
foreach(case mouse keys touch places kept-gone kept-error kept-portal kept-stall update storage exit
             firefox)
    add_test(NAME web.Learner.${case} COMMAND node ${learner} ${case} ${page} ${screenshots})
    set_tests_properties(web.Learner.${case} PROPERTIES LABELS web
        ENVIRONMENT KEB_WEB_DRIVER=${CMAKE_BINARY_DIR}/driver TIMEOUT ${long_timeout})
endforeach()
# The two whole tests read many screenshots: one at a time beside the others.
set_tests_properties(web.Learner.mouse web.Learner.keys PROPERTIES RUN_SERIAL ON)
# A learner on phones and tablets, upright and turned, by taps and swipes alone: every screen of
# tests/web/phone.mjs in turn, and a phone turned in the middle of a test.
foreach(case screens turn)
    add_test(NAME web.Phone.${case} COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/web/phone.mjs ${case}
                                            ${page} ${screenshots})
    set_tests_properties(web.Phone.${case} PROPERTIES LABELS web RUN_SERIAL ON
        ENVIRONMENT KEB_WEB_DRIVER=${CMAKE_BINARY_DIR}/driver TIMEOUT ${session_timeout})
endforeach()
# A blind learner's whole test by keys, with the browser's accessibility tree read at every step.
add_test(NAME web.Heard COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/web/heard.mjs ${page} ${screenshots})
set_tests_properties(web.Heard PROPERTIES LABELS web RUN_SERIAL ON
    ENVIRONMENT KEB_WEB_DRIVER=${CMAKE_BINARY_DIR}/driver TIMEOUT ${long_timeout})

# The learner's start and a pair by real clicks in Debian 13's WebKitGTK, the engine Safari is
# built on, as its MiniBrowser on a virtual X server of the entry's own.
set(webkit_display ${CMAKE_BINARY_DIR}/displays/webkit)
set(display_script ${PROJECT_SOURCE_DIR}/scripts/display_server.sh)
add_test(NAME web.Display.webkit.Start COMMAND bash ${display_script} start x11 ${webkit_display})
add_test(NAME web.Display.webkit.Stop COMMAND bash ${display_script} stop ${webkit_display})
add_test(NAME web.Learner.webkit COMMAND bash ${display_script} run ${webkit_display}
                                         node ${learner} webkit ${page} ${screenshots})
set_tests_properties(web.Display.webkit.Start PROPERTIES FIXTURES_SETUP display-webkit LABELS web
                                                         TIMEOUT ${quick_timeout})
set_tests_properties(web.Display.webkit.Stop PROPERTIES FIXTURES_CLEANUP display-webkit LABELS web
                                                        TIMEOUT ${quick_timeout})
set_tests_properties(web.Learner.webkit PROPERTIES FIXTURES_REQUIRED display-webkit LABELS web
                                                   TIMEOUT ${long_timeout})

# A blind learner's whole test by keys with the screen reader Orca beside Chromium (with its
# window) on a virtual X server of the entry's own, as on a Bulgarian desktop. Orca replaces any
# other Orca of the user's: the entry runs alone.
set(reader_display ${CMAKE_BINARY_DIR}/displays/screen-reader)
add_test(NAME web.Display.screen-reader.Start
         COMMAND bash ${display_script} start x11 ${reader_display} 1280x1024)
add_test(NAME web.Display.screen-reader.Stop COMMAND bash ${display_script} stop ${reader_display})
add_test(NAME web.ScreenReaderOrca COMMAND bash ${display_script} run ${reader_display}
         python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/screen_reader.py ${page})
set_tests_properties(web.Display.screen-reader.Start PROPERTIES FIXTURES_SETUP display-screen-reader
                     LABELS web TIMEOUT ${quick_timeout})
set_tests_properties(web.Display.screen-reader.Stop PROPERTIES
                     FIXTURES_CLEANUP display-screen-reader LABELS web TIMEOUT ${quick_timeout})
set_tests_properties(web.ScreenReaderOrca PROPERTIES FIXTURES_REQUIRED display-screen-reader
                     LABELS web RUN_SERIAL ON TIMEOUT ${session_timeout})

# The suite's entries in the browser build, run by scripts/web.sh test in its Debian 13 root, each
# labelled web: the tests that need no window under node (the build's cross-compiling emulator),
# and a learner on the page as served, in headless Chromium and Firefox ESR. The window tests do
# not run in the browser: see the README.
gtest_discover_tests(keb_pure_tests TEST_PREFIX web. ${discovery}
    PROPERTIES LABELS web TIMEOUT ${quick_timeout})

set(page ${CMAKE_BINARY_DIR}/dist)
set(screenshots ${PROJECT_SOURCE_DIR}/build/screenshots/web)
set(learner ${CMAKE_CURRENT_SOURCE_DIR}/web/learner.mjs)
foreach(case mouse keys touch places offline storage exit firefox)
    add_test(NAME web.Learner.${case} COMMAND node ${learner} ${case} ${page} ${screenshots})
    set_tests_properties(web.Learner.${case} PROPERTIES LABELS web
        ENVIRONMENT KEB_WEB_DRIVER=${CMAKE_BINARY_DIR}/driver TIMEOUT ${long_timeout})
endforeach()
# The two whole tests read many screenshots: one at a time beside the others.
set_tests_properties(web.Learner.mouse web.Learner.keys PROPERTIES RUN_SERIAL ON)

#!/usr/bin/env bash
# KEB in the browser, built on Debian: a Debian 13 build root with its emscripten, a static Qt for
# WebAssembly from Debian's own qt6-base source, the program from the same sources, and the suite
# under node and in headless Chromium.
#   scripts/web.sh qt         the build root and the static toolkit (built once, then cached)
#   scripts/web.sh build      the program, the plain window and the suite, for WebAssembly
#   scripts/web.sh package    the page in build/web/dist: index.html, the program's files named
#                             by their content, with their precompressed copies, the manifest,
#                             the service worker and the licences; and build/web/keb-web-VERSION.zip
#                             of it, to hand to whoever hosts the page
#   scripts/web.sh serve [PORT]
#                             the page, made if it is missing, served on this machine at
#                             http://localhost:PORT/ (8080) as the README says to host it
#   scripts/web.sh test [CTEST_ARGUMENT...]
#                             builds and packages, then runs the entries labelled web and
#                             debian13 in the build root, and makes, checks, installs and starts
#                             the .deb for Debian 13 (build/debian13-release/dist)
#   scripts/web.sh reproduce  builds the commit here and again from a clone in another folder,
#                             and compares build/web/dist and its zip byte for byte
#   scripts/web.sh bench      the time from navigation to the first painted frame, the quiz's
#                             beside a plain window's, the sizes sent, the memory after a test
#   scripts/web.sh deb        only the .deb for Debian 13, as test makes it
#   scripts/web.sh all        test, reproduce and bench (the default)
# Every step builds first what it needs. The root and the toolkit are cached outside the
# checkout, in $KEB_ROOT_CACHE (default /var/cache/keb-debian13), under keys made of their
# versions and of what made them.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)
. scripts/setup.sh
. scripts/toolkit.sh
. scripts/root.sh

# What the builds need beside: the toolkit's platform layer for the native suite, the font
# subsetter for the browser's program, and what the page's zip and the .deb are made and checked
# with.
ROOT_BUILD_PACKAGES="qt6-base-private-dev desktop-file-utils appstream file lintian zip fonttools"
# What the browser tests need beside: OCR in Bulgarian and the image tools to read the screen
# with, WebKitGTK with its WebDriver and a virtual X server for its MiniBrowser, and the screen
# reader Orca with a window manager, the accessibility bus and its Python client, and the
# Bulgarian locale's source.
ROOT_TEST_PACKAGES="tesseract-ocr tesseract-ocr-bul imagemagick webkit2gtk-driver xvfb xauth dbus-daemon
orca speech-dispatcher openbox at-spi2-core python3-pyatspi locales"

step_note() { printf '[web] %s\n' "$*"; }

root_qt_version() { in_root dpkg-query -W -f='${Version}' qt6-base-dev; }

# Only what the quiz uses: Core, Gui, Widgets and Test, the wasm platform, the Fusion style; the
# third-party libraries built in; nothing of D-Bus, ICU, SQL, network, XML, printing or Vulkan.
# The wasm platform draws through OpenGL's texture blitter, so OpenGL stays. The source is
# patched first (scripts/qt-patches/web-*.patch, each saying why).
qt_configure_options=(-platform wasm-emscripten -qt-host-path /usr -release -static
    -optimize-size -nomake examples -nomake tests -no-dbus -no-icu -no-pkg-config -qt-zlib
    -qt-pcre -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -no-feature-sql
    -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-vulkan)

qt_key() {
    { printf '%s\n' "$(root_key)" "$(root_qt_version)" "${qt_configure_options[@]}"
        cat scripts/qt-patches/web-*.patch; } | sha256sum | cut -c1-16
}
# The toolkit's folder inside the root, as the root's programs see it.
qt_prefix() { echo "/opt/qt-wasm-$(root_qt_version | tr -c '0-9A-Za-z.\n' _)-$(qt_key)"; }

build_qt() {
    make_root
    local dir prefix version
    dir=$(root_dir)
    prefix=$(qt_prefix)
    version=$(root_qt_version)
    if [ -f "$dir$prefix/complete" ]; then
        step_note "The static Qt for WebAssembly is cached: $dir$prefix"
        return 0
    fi
    step_note "Building a static Qt $version for WebAssembly into $dir$prefix (about 16 minutes on 2 cores)"
    local work=$prefix.work
    rm -rf "$dir$work" "$dir$prefix"
    mkdir -p "$dir$work/build"
    (cd "$dir$work" && in_root sh -c "cd $work && apt-get source -qq --only-source qt6-base=$version") \
        >"$dir$work/source.log" 2>&1 || {
        tail -n 20 "$dir$work/source.log" >&2
        exit 1
    }
    local source
    source=$(cd "$dir$work" && find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    source=$work/${source#./}
    local patch
    for patch in scripts/qt-patches/web-*.patch; do
        step_note "Patching: $(basename "$patch")"
        cp "$patch" "$dir$work/"
        in_root patch -p1 -s -d "$source" -i "$work/$(basename "$patch")"
    done
    step_note "Configuring"
    in_root sh -c "cd $work/build && $source/configure -prefix $prefix ${qt_configure_options[*]} \
        -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake" \
        >"$dir$work/configure.log" 2>&1 || {
        tail -n 40 "$dir$work/configure.log" >&2
        exit 1
    }
    build_with_progress "$dir$work/build.log" in_root cmake --build "$work/build" --parallel "$(nproc)"
    in_root cmake --install "$work/build" >"$dir$work/install.log"
    collect_qt_licences "$dir$source" "$dir$prefix/licences"
    echo "$version" >"$dir$prefix/licences/version"
    rm -rf "${dir:?}$work"
    touch "$dir$prefix/complete"
    step_note "Built: $dir$prefix ($(du -sh "$dir$prefix" | cut -f1))"
}

# googletest from the root's own source (package googletest), built by its emscripten.
gtest_prefix() {
    local version
    version=$(in_root dpkg-query -W -f='${Version}' googletest)
    echo "/opt/googletest-wasm-${version//[^0-9A-Za-z.]/_}-$(qt_key)"
}

build_gtest() {
    local dir prefix
    dir=$(root_dir)
    prefix=$(gtest_prefix)
    if [ -f "$dir$prefix/complete" ]; then
        return 0
    fi
    step_note "Building googletest for WebAssembly into $dir$prefix"
    rm -rf "$dir$prefix" "$dir$prefix.work"
    in_root sh -c "emcmake cmake -S /usr/src/googletest -B $prefix.work -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$prefix -DBUILD_GMOCK=OFF \
        -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions &&
        cmake --build $prefix.work && cmake --install $prefix.work" >"$dir$prefix.log" 2>&1 || {
        tail -n 30 "$dir$prefix.log" >&2
        exit 1
    }
    rm -rf "$dir$prefix.work" "$dir$prefix.log"
    touch "$dir$prefix/complete"
}

# The environment the project's builds in the root run with.
project_env() {
    EXTRA_ENV=(KEB_WEB_QT="$(qt_prefix)" KEB_WEB_GTEST="$(gtest_prefix)"
        SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(source_date_epoch)}")
}

# The program and the suite for the browser, and the native build on Debian 13's Qt beside them
# (its suite, and the exporter that draws the page's icons).
build_program() {
    build_qt
    build_gtest
    # shellcheck disable=SC2086
    ensure_root_packages $ROOT_BUILD_PACKAGES
    mount_checkout
    project_env
    step_note "Building for WebAssembly (build/web)"
    # A build folder made with another toolkit (before a change to its options or patches) is
    # configured afresh: its cache would keep the other toolkit.
    local fresh=
    if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$(qt_prefix)/" "$build/CMakeCache.txt"; then
        fresh=--fresh
    fi
    in_root sh -c "cd '$checkout' && cmake --preset web $fresh >/dev/null &&
        cmake --build --preset web -j$(nproc) --target ${1:-all}"
    if [ "${1:-all}" = all ]; then
        step_note "Building natively on Debian 13's Qt (build/debian13)"
        in_root sh -c "cd '$checkout' && cmake --preset debian13 >/dev/null &&
            cmake --build --preset debian13 -j$(nproc)"
    else
        in_root sh -c "cd '$checkout' && cmake --preset debian13 >/dev/null &&
            cmake --build --preset debian13 -j$(nproc) --target keb_export_icons"
    fi
}

build=$checkout/build/web
dist=$build/dist

# The page: index.html and its script, the program's files named by their content, the manifest
# and its icons, the service worker with what it keeps, the licences page, and a brotli and a gzip
# copy of every file that is sent as text or code, every file bearing the commit's time; and the
# same folder as a zip, to hand to whoever hosts the page.
package() {
    local version
    version=$(project_version)
    rm -rf "$dist"
    mkdir -p "$dist"
    cp "$build/keb.js" "$build/keb.wasm" "$build/qtloader.js" data/web/index.html data/web/start.js \
        data/web/service-worker.js data/web/manifest.webmanifest "$dist/"
    mount_checkout
    in_root env QT_QPA_PLATFORM=offscreen "$checkout/build/debian13/data/keb_export_icons" \
        "$dist/icons" 32 192 512 >/dev/null
    for size in 32 192 512; do
        mv "$dist/icons/$size.png" "$dist/icon-$size.png"
    done
    rmdir "$dist/icons"
    licence_page "$version"
    in_root node "$checkout/data/web/stamp.mjs" "$dist" "$version"
    local file
    find "$dist" -type f ! -name '*.png' | LC_ALL=C sort | while read -r file; do
        in_root brotli -q 11 -f -n -o "$file.br" "$file"
        gzip -9 -n -k -f "$file"
    done
    find "$dist" -type d -exec chmod 755 {} +
    find "$dist" -type f -exec chmod 644 {} +
    find "$dist" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    local zip=$build/keb-web-$version.zip
    rm -f "$zip"
    in_root sh -c "cd '$dist' && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort |
        TZ=UTC zip -q -X -D '$zip' -@"
    touch -d "@$SOURCE_DATE_EPOCH" "$zip"
    touch "$build/dist.made"
    ls -l "$dist" "$zip"
}

# The page on this machine, made again first if what it is made of has changed since; opened in
# the desktop's browser where there is one.
serve_page() {
    local port=${1:-8080}
    build_program keb
    if [ ! -f "$build/dist.made" ] ||
        [ -n "$(find "$build/keb.wasm" "$build/keb.js" data/web -newer "$build/dist.made" | head -n1)" ]; then
        package >/dev/null
    fi
    mount_checkout
    local url=http://localhost:$port/
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xdg-open >/dev/null; then
        # The desktop's user, not root, opens it.
        (sleep 2 && if [ -n "${SUDO_USER:-}" ]; then sudo -u "$SUDO_USER" xdg-open "$url"; else xdg-open "$url"; fi) \
            >/dev/null 2>&1 &
    fi
    in_root node "$checkout/scripts/serve_page.mjs" "$dist" "$port" &
    local server=$!
    # shellcheck disable=SC2064
    trap "kill $server 2>/dev/null; unmount_all; exit 130" INT TERM
    wait "$server"
}

project_version() { sed -n 's/^project(KEB VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt; }

# The Bulgarian page of what keb.wasm holds and under which licences, with the texts beside it.
licence_page() {
    local version=$1 qt dir
    dir=$(root_dir)
    qt=$dir$(qt_prefix)
    mkdir -p "$dist/licences"
    cp "$qt/licences/LGPL-3.0-only.txt" "$dist/licences/Qt-LGPL-3.0.txt"
    cp "$qt/licences/GPL-3.0-only.txt" "$dist/licences/GPL-3.0.txt"
    cp "$qt/licences/qt-third-party.txt" "$dist/licences/qt-third-party.txt"
    cp "$dir/usr/share/doc/emscripten/copyright" "$dist/licences/emscripten.txt"
    cp "$dir/usr/share/doc/fonts-liberation/copyright" "$dist/licences/liberation-fonts.txt"
    cat scripts/qt-patches/web-*.patch >"$dist/licences/qt-changes.txt"
    sed -e "s/@VERSION@/$version/" -e "s/@QT_VERSION@/$(cat "$qt/licences/version")/" \
        -e "s/@EMSCRIPTEN_VERSION@/$(in_root dpkg-query -W -f='${Version}' emscripten)/" \
        data/web/licences.html >"$dist/licences.html"
}

# The browser driver, from its lockfile, and the tools the tests read the screen with.
prepare_tests() {
    # shellcheck disable=SC2086
    ensure_root_packages $ROOT_TEST_PACKAGES
    local driver=$build/driver
    if ! cmp -s tests/web/package-lock.json "$driver/package-lock.json"; then
        step_note "Installing the browser driver from tests/web/package-lock.json"
        rm -rf "$driver"
        mkdir -p "$driver"
        cp tests/web/package.json tests/web/package-lock.json "$driver/"
        # With the machine's own npm and its set-up (registry, certificates): the driver is plain
        # JavaScript, which the root's node runs as it is.
        (cd "$driver" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
    fi
}

# The entries labelled web and debian13, in the root, with what the browsers need mounted.
run_suite() {
    mount_checkout
    mount_into proc proc "$(root_dir)/proc"
    prepare_tests
    project_env
    # The arguments for ctest reach it as they were given, a pattern's "|" too.
    in_root sh -c "cd '$checkout' && ctest --preset debian13 -j$(nproc) && ctest --preset web$(printf ' %q' "$@")"
}

# The .deb for Debian 13, against its Qt: built in release, checked as the suite checks Debian
# 12's (its files, desktop entry and metadata, lintian, the same package from another folder),
# then installed in the root with what it depends on, started, and removed again.
debian13_package() {
    mount_checkout
    mount_into proc proc "$(root_dir)/proc"
    project_env
    local build=build/debian13-release
    step_note "The .deb for Debian 13 ($build/dist)"
    in_root sh -c "cd '$checkout' && cmake --preset debian13-release >/dev/null &&
        cmake --build --preset debian13-release -j$(nproc) >/dev/null &&
        bash tests/install_test.sh $build && rm -rf $build/dist &&
        cpack --config $build/CPackConfig.cmake -B $build/dist >/dev/null && rm -rf $build/dist/_CPack_Packages"
    local deb
    deb=$(cd "$checkout" && ls "$build"/dist/keb_*.deb)
    EXTRA_ENV=(DEBIAN_FRONTEND=noninteractive)
    in_root apt-get install -y -qq --no-install-recommends "$checkout/$deb" >/dev/null
    EXTRA_ENV=()
    local status=0
    in_root env QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/keb || status=$?
    in_root dpkg --purge keb >/dev/null
    if [ "$status" -ne 124 ]; then
        echo "keb from $deb did not keep running in the root (status $status)." >&2
        return 1
    fi
    step_note "$deb: installed in the root, started and removed again."
}

# Two builds of the commit from checkouts in different folders give the same page, byte for byte:
# this checkout's and one from a clone made here.
check_reproducible() {
    local other
    other=$(clone_of_the_commit)
    remove_at_exit "$(dirname "$other")"
    step_note "Building the commit again in $other"
    (cd "$other" && KEB_ROOT_CACHE=$cache scripts/web.sh package >/dev/null)
    local same=0
    diff -r "$dist" "$other/build/web/dist" || same=1
    cmp "$build/keb-web-$(project_version).zip" "$other/build/web/keb-web-$(project_version).zip" || same=1
    if [ $same -ne 0 ]; then
        echo "The two builds differ." >&2
        return 1
    fi
    step_note "Two builds in different folders: build/web/dist and its zip are the same, byte for byte."
}

run_bench() {
    mount_checkout
    mount_into proc proc "$(root_dir)/proc"
    prepare_tests
    project_env
    in_root sh -c "cd '$checkout' && node bench/web_first_frame.mjs build/web"
}

step=${1:-all}
# shellcheck disable=SC2086
ensure_packages $HOST_PACKAGES
# npm, where the machine's node does not bring its own.
command -v npm >/dev/null || ensure_packages npm
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(source_date_epoch)}

case $step in
qt) build_qt ;;
build) build_program "${2:-all}" ;;
package)
    build_program keb
    package
    ;;
test)
    shift
    build_program all
    package
    run_suite "$@"
    debian13_package
    ;;
deb)
    make_root
    # shellcheck disable=SC2086
    ensure_root_packages $ROOT_BUILD_PACKAGES
    debian13_package
    ;;
serve) serve_page "${2:-}" ;;
reproduce)
    build_program keb
    package
    check_reproducible
    ;;
bench)
    build_program all
    package
    run_bench
    ;;
all)
    build_program all
    package
    run_suite
    debian13_package
    check_reproducible
    run_bench
    ;;
*)
    echo "usage: scripts/web.sh [qt|build|package|serve [PORT]|test|deb|reproduce|bench|all]" >&2
    exit 2
    ;;
esac

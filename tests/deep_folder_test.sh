#!/usr/bin/env bash
# The suite's display servers kept at a deep path, as a checkout at a long path keeps them: each
# server starts, window tests that reach it and its session bus pass, and once it has stopped
# nothing of its session is left behind.
#   deep_folder_test.sh TEST_PROGRAM
set -euo pipefail
program=$1
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
displays=$base$(printf '/a-folder-at-a-deep-path-%s' 1 2 3 4 5 6)
echo "The servers' folders: $displays (${#displays} characters)"
for kind in x11 wayland; do
    state=$displays/$kind
    bash "$scripts/display_server.sh" start "$kind" "$state"
    sockets=$(cat "$state/sockets")
    status=0
    bash "$scripts/display_server.sh" run "$state" env KEB_TEST_PLATFORM="$kind" \
        KEB_DISPLAYS_DIR="$displays" "$program" --gtest_filter='StartUp.*:Accessibility.*' || status=$?
    bash "$scripts/display_server.sh" stop "$state"
    if [ $status -ne 0 ]; then
        echo "The tests failed on $kind with the server at $state." >&2
        exit 1
    fi
    if [ -e "$sockets" ]; then
        echo "The session's sockets were left behind in $sockets." >&2
        exit 1
    fi
done

# Shared by the scripts that build a static toolkit from Debian's source: the Windows one and
# the browser's.

# The time every built file bears: the commit's, so that two builds of it are the same.
source_date_epoch() {
    git -C "$(dirname "${BASH_SOURCE[0]}")/.." log -1 --format=%ct 2>/dev/null || echo 0
}

# A clone of the commit in a folder of its own (its path is printed), for a second build to be
# compared with this checkout's; none where changes are not committed, as the other build would
# be of the commit and this one not.
clone_of_the_commit() {
    if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
        echo "Changes not committed: the other build is of the commit, this one is not; not compared." >&2
        return 1
    fi
    local other
    other=$(mktemp -d /tmp/keb-reproduce.XXXXXX)
    git clone -q --no-local . "$other/another-folder"
    echo "$other/another-folder"
}

# Runs a long build, printing a line of progress every few percent instead of every step.
build_with_progress() {
    local log=$1
    shift
    echo "Building (the full log: $log)"
    "$@" 2>&1 | tee "$log" | awk '
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
            split(substr($0, 2, RLENGTH - 2), n, "/")
            percent = int(100 * n[1] / n[2])
            if (percent >= shown + 5 || n[1] == n[2]) { print "  step " n[1] " of " n[2]; shown = percent; fflush() }
            next
        }
        /error|Error|FAILED/ { print; fflush() }'
    return "${PIPESTATUS[0]}"
}

# The licences that ship with a program linking the toolkit statically: the toolkit's own, and
# the notices of the third-party code in its source, each with its copyright and licence text.
collect_qt_licences() {
    local source=$1 into=$2
    mkdir -p "$into"
    cp "$source/LICENSES/LGPL-3.0-only.txt" "$source/LICENSES/GPL-3.0-only.txt" "$into/"
    python3 - "$source" "$into/qt-third-party.txt" <<'PYTHON'
import json, pathlib, sys
source, out = pathlib.Path(sys.argv[1]), sys.argv[2]
def copyright_of(entry):
    # One text, or (in later Qt versions) a list of lines.
    text = entry.get("Copyright", "")
    return ("\n".join(text) if isinstance(text, list) else text).strip()

parts = []
for path in sorted(source.glob("src/**/qt_attribution.json")):
    entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        files = entry.get("LicenseFile", "")
        texts = [(path.parent / f).read_text(encoding="utf-8", errors="replace")
                 for f in (files if isinstance(files, list) else [files]) if f and (path.parent / f).is_file()]
        parts.append("\n".join([
            "=" * 78, f"{entry.get('Name', path.parent.name)} {entry.get('Version', '')}".strip(),
            f"in {path.parent.relative_to(source)}: {entry.get('License', '')}", "",
            copyright_of(entry), ""] + texts))
pathlib.Path(out).write_text("\n".join(parts), encoding="utf-8")
PYTHON
}

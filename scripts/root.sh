# Shared by the scripts that build in a Debian 13 root: the browser's and the Windows one. The
# root is made with debootstrap from the machine's own archive and key, once, and kept in
# $KEB_ROOT_CACHE (default /var/cache/keb-debian13) under a key made of its suite, its packages
# and the archive; what a script needs beyond ROOT_PACKAGES it installs into the root on demand.
# The script that sources this defines step_note.

HOST_PACKAGES="debootstrap debian-archive-keyring git"
# In the root: the compilers and the host toolkit for building; the browsers, node, the fonts and
# the toolkit's translation for the program and its tests; GoogleTest and the X libraries the
# native suite's build asks for.
ROOT_PACKAGES="emscripten qt6-base-dev qt6-base-dev-tools qt6-translations-l10n cmake ninja-build
python3 dpkg-dev xz-utils brotli gzip fonts-liberation g++ googletest libgtest-dev libx11-dev libxtst-dev
chromium firefox-esr nodejs npm ca-certificates git"
SUITE=trixie

# The root makes mounts, runs chroot and installs packages: only root may.
if [ "$(id -u)" -ne 0 ]; then
    echo "scripts/$(basename "$0") must run as root: it makes a Debian 13 build root with" \
        "debootstrap, mounts the checkout into it and runs the build there with chroot." \
        "Run it again with sudo." >&2
    exit 1
fi

# The root, and the toolkits built in it, are kept here, by its resolved path, outside the
# checkout: a cache inside it would be copied by every bind mount of it and removed with it.
cache=$(realpath -m "${KEB_ROOT_CACHE:-/var/cache/keb-debian13}")
case "$cache/" in
"$(realpath "$checkout")"/*)
    echo "The cache $cache is inside the checkout; set KEB_ROOT_CACHE to a folder outside it." >&2
    exit 1
    ;;
esac

# The Debian archive's addresses, as the machine's own apt knows them, from the files of either
# format: the deb822 .sources files, and the one-line sources.list and .list files.
apt_uris() {
    {
        sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | tr ' ' '\n'
        sed -n 's/^deb\(-src\)\?[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\3/p' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
    } | grep -E '^[a-z+]+://.*debian' || true
}
archive_uri() { apt_uris | grep -v security | head -n1; }
security_uri() { apt_uris | grep security | head -n1; }
if [ -z "$(archive_uri)" ] || [ -z "$(security_uri)" ]; then
    echo "No Debian archive, or no security archive, is named in /etc/apt/sources.list or" \
        "/etc/apt/sources.list.d: the root is made from the machine's own." >&2
    exit 1
fi
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg

root_key() {
    printf '%s\n' "$SUITE" "$ROOT_PACKAGES" "$(archive_uri)" "$(security_uri)" | sha256sum | cut -c1-16
}
root_dir() { echo "$cache/root-$SUITE-$(root_key)"; }

# The script goes on in a mount namespace of its own: the mounts it makes in the root are seen by
# it and its children alone, and go with it, so that two scripts using the root at once (the
# browser's and the Windows one) never undo each other's.
if [ -z "${KEB_OWN_MOUNTS:-}" ]; then
    export KEB_OWN_MOUNTS=1
    exec unshare --mount --propagation private -- bash "$checkout/scripts/$(basename "$0")" "$@"
fi

# Mounts that one step needs, and folders of its own, each undone on every way out of the script,
# an interrupt and a failure included.
mounted=()
removed_at_exit=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
    mounted=()
    for i in "${removed_at_exit[@]}"; do
        rm -rf --one-file-system "$i"
    done
    removed_at_exit=()
}
trap unmount_all EXIT
trap 'unmount_all; exit 130' INT TERM
remove_at_exit() { removed_at_exit+=("$1"); }
mount_into() {
    local kind=$1 what=$2 where=$3
    if [[ " ${mounted[*]} " == *" $where "* ]]; then
        return 0
    fi
    mkdir -p "$where"
    if [ "$kind" = bind ]; then
        mount --bind "$what" "$where"
    else
        mount -t "$kind" "$what" "$where"
    fi
    mounted+=("$where")
}

# Removes a tree that a root's mounts may stand in. Nothing of this machine may be reached through
# it: mounts left inside by a run that was killed are undone first, and a tree that still holds
# one is not removed.
remove_tree() {
    local dir inside
    dir=$(realpath -m "$1")
    case $dir in
    "$cache"/?*) ;;
    *)
        echo "Not removed: $dir is not in the cache $cache." >&2
        exit 1
        ;;
    esac
    inside() { awk -v d="$dir/" 'index($2, d) == 1 { print $2 }' /proc/mounts | sort -r; }
    inside | while read -r where; do umount -l "$where" || true; done
    if [ -n "$(inside)" ]; then
        echo "Still mounted inside $dir, not removed:" $(inside) >&2
        exit 1
    fi
    rm -rf --one-file-system "$dir"
}

# Runs a command in the root with a clean environment.
in_root() {
    chroot "$(root_dir)" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 EMSDK=/usr/share/emscripten "${EXTRA_ENV[@]}" "$@"
}
EXTRA_ENV=()

make_root() {
    local dir
    dir=$(root_dir)
    if [ -f "$dir/complete" ]; then
        return 0
    fi
    step_note "Making a Debian 13 build root in $dir (about 5 minutes)"
    remove_tree "$dir"
    mkdir -p "$cache"
    # A root that is not complete never has the mark, and the next run starts it afresh.
    debootstrap --variant=minbase --keyring="$KEYRING" "$SUITE" "$dir" "$(archive_uri)" \
        >"$dir.log" 2>&1 || {
        tail -n 20 "$dir.log" >&2
        exit 1
    }
    rm -f "$dir/etc/apt/sources.list"
    cat >"$dir/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb deb-src
URIs: $(archive_uri)
Suites: $SUITE $SUITE-updates
Components: main
Signed-By: $KEYRING

Types: deb deb-src
URIs: $(security_uri)
Suites: $SUITE-security
Components: main
Signed-By: $KEYRING
EOF
    mkdir -p "$dir/usr/share/keyrings"
    cp "$KEYRING" "$dir/$KEYRING"
    step_note "Installing the root's packages"
    local packages
    packages=$(echo $ROOT_PACKAGES)
    EXTRA_ENV=(DEBIAN_FRONTEND=noninteractive)
    in_root sh -c "apt-get update -qq &&
        apt-get install -y -qq --no-install-recommends $packages" >>"$dir.log" 2>&1 || {
        tail -n 20 "$dir.log" >&2
        exit 1
    }
    EXTRA_ENV=()
    in_root apt-get clean
    rm -f "$dir.log"
    touch "$dir/complete"
}

# Installs into the root whatever of the given packages it lacks.
ensure_root_packages() {
    local missing="" pkg
    for pkg in "$@"; do
        in_root dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing="$missing $pkg"
    done
    [ -z "$missing" ] && return 0
    step_note "Installing in the root:$missing"
    EXTRA_ENV=(DEBIAN_FRONTEND=noninteractive)
    in_root sh -c "apt-get update -qq &&
        apt-get install -y -qq --no-install-recommends $missing" >/dev/null
    EXTRA_ENV=()
}

# The checkout, seen in the root at the same path as here.
mount_checkout() {
    mount_into bind "$checkout" "$(root_dir)$checkout"
}

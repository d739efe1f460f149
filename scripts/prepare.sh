# Shared by the commands in the project's root: installs what is missing and builds.

say() { printf '%s\n' "$*" >&2; }
fail() { say "pexaro: $*"; exit 1; }

wanted_packages() {
    local package
    for package in $(sed 's/#.*//' packages.txt); do
        # Node often comes from elsewhere than Debian; any will do.
        case $package in
            nodejs) command -v node >/dev/null && continue ;;
            npm) command -v npm >/dev/null && continue ;;
        esac
        echo "$package"
    done
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -d build ] || say "This is not Debian. Install your system's equivalents of:" $(wanted_packages)
        return
    fi

    local package missing=() as_root=()
    for package in $(wanted_packages); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || say "Could not refresh the package lists; trying those at hand."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

install_server_packages() {
    [ local-server/node_modules/.package-lock.json -nt local-server/package-lock.json ] ||
        (cd local-server && npm ci --no-audit --no-fund --loglevel=error >&2)
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}

# Shared by run, check and the other scripts, which source it from the top of the project.

# need PACKAGE...: installs those of the Debian packages that are missing. Where there is no apt it
# names them and goes on, since they may well be there under other names.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "Tovrik needs your system's equivalents of these Debian packages: $*"
        return
    fi
    local package missing=() as_root=()
    for package; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || echo "Going on with the package lists at hand."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

packages_to_run=(g++ make cmake libsdl2-dev libpng-dev)
packages_to_check=("${packages_to_run[@]}" libgtest-dev libgmock-dev libbenchmark-dev
    libx11-dev xvfb xdotool)

cores=$(getconf _NPROCESSORS_ONLN)

# build FOLDER [CMAKE OPTION]...
build() {
    cmake -S . -B "$1" --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "${@:2}" >/dev/null
    cmake --build "$1" --parallel "$cores"
}

# run_tests FOLDER
run_tests() {
    ctest --test-dir "$1" --parallel "$cores" --output-on-failure --no-tests=error
}

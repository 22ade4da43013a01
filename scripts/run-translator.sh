#!/bin/sh
# Builds the project, installs it on the device (a folder: TRALVEX_DEVICE_ROOT, else
# $XDG_DATA_HOME/tralvex/device) with the Installer of the installation set, and starts the
# translator, with the taskbar launcher when its start-up shortcut is on the device.
#
# The Installer installs every feature whose list names files and installs again what is on
# the device already, so the device always gets this build; files are put in place without
# disturbing a translator that is running. BUILD_DIR names another build folder; the default
# is the default preset's. Messages go to stderr; the exit status is 1 on any error.
set -eu

fail() {
    echo "run-translator: $*" >&2
    exit 1
}

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$repo/build/default"}
if [ -z "${BUILD_DIR:-}" ]; then
    # Every folder is built: the installation set needs them all.
    cmake --preset default -S "$repo" -U TRALVEX_PARTS >/dev/null || fail "configuring failed"
fi
cmake --build "$build" -j3 >&2 || fail "the build failed"

data_home=${XDG_DATA_HOME:-"$HOME/.local/share"}
root=${TRALVEX_DEVICE_ROOT:-"$data_home/tralvex/device"}
export TRALVEX_DEVICE_ROOT="$root"

installer="$build/setup/Installer"
[ -x "$installer" ] || fail "the installation set is missing: $installer"
"$installer" --unattended || fail "the installation failed"

# The program a device shortcut starts: the shortcut holds "<length>#<quoted device path>";
# the device ignores case, and its ".exe" names the program file built here.
program_of() {
    target=$(sed -e 's/^[0-9]*#//' -e 's/^"//' -e 's/"$//' "$1" | tr '\\' '/')
    folder="$root$(dirname "$target")"
    name=$(basename "$target")
    name=${name%.[eE][xX][eE]}
    find "$folder" -maxdepth 1 -type f -iname "$name" 2>/dev/null | head -n 1
}

launcher_link="$root/Windows/StartUp/Launcher.lnk"
if [ -f "$launcher_link" ]; then
    launcher=$(program_of "$launcher_link")
    if [ -n "$launcher" ]; then
        # Started from a subshell that ends at once, so that the launcher is no child of this
        # shell, which becomes the translator below: the translator would never reap it.
        ("$launcher" &)
    else
        echo "run-translator: the launcher is not installed; starting the translator alone" >&2
    fi
fi

translator_link="$root/Windows/Programs/Vidizi TRALVEX.lnk"
[ -f "$translator_link" ] || fail "the translator's shortcut is missing: $translator_link"
translator=$(program_of "$translator_link")
[ -n "$translator" ] || fail "the translator is not installed"
exec "$translator" "$@"

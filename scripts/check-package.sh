#!/usr/bin/env bash
# Checks the installation and the .deb of a built tree (default: build/): installs into a
# temporary DESTDIR and finds every file in its place, validates the desktop entry and the
# AppStream file, builds the .deb and lists its contents and dependencies, and checks that
# every Qt plug-in the installed program loads comes with a package that the .deb depends on.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$source_dir/build}" && pwd)"
work="$(mktemp -d)"
vyn_pid=""
trap '[ -z "$vyn_pid" ] || kill "$vyn_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

expected=(
  usr/bin/vyn
  usr/share/applications/vyn.desktop
  usr/share/icons/hicolor/scalable/apps/vyn.svg
  usr/share/vyn/translations/qtbase_pl.qm
)
[ -x "$build/vyn-metafile" ] && expected+=(usr/bin/vyn-metafile)
expected+=(usr/lib/vyn/libvynpreview.so usr/share/vyn/manual/index.html)
for file in "${expected[@]}"; do
  [ -e "$root/$file" ] || fail "$file is not installed"
done
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "no AppStream metainfo file installed"
echo "installed: ${expected[*]} ${metainfo[0]#"$root/"}"

grep -qx 'Exec=vyn %f' "$root/usr/share/applications/vyn.desktop" || fail "the desktop entry does not start vyn"
desktop-file-validate "$root/usr/share/applications/vyn.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net "${metainfo[0]}" || fail "metainfo not valid"
# The installed program runs from its new place.
[ "$("$root/usr/bin/vyn" --version)" = "Vyn $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] \
  || fail "the installed vyn does not report the project version"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=("$work"/package/*.deb)
[ -f "${deb[0]}" ] || fail "cpack made no .deb"
echo "package: $(basename "${deb[0]}")"
dpkg-deb --contents "${deb[0]}"
dpkg-deb --field "${deb[0]}" Package Version Architecture Depends
depends="$(dpkg-deb --field "${deb[0]}" Depends)"
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-image-formats-plugins fonts-liberation breeze-icon-theme hicolor-icon-theme libtidy5deb1 libhunspell-1.7-0; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed"
done
[[ "$(dpkg-deb --field "${deb[0]}" Recommends)" == *hunspell-pl* ]] || fail "Recommends lacks hunspell-pl"

# Qt plug-ins come from packages of their own; one that only this machine happens to have
# is missing where the package is installed on a minimal system. The installed program runs
# offscreen until a second start has handed it a page, which it answers once its window is
# up (it has read its picture formats by then); its memory map then lists the plug-ins it
# loaded. Each must belong to a package in Depends or to one that those depend on.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
mkdir "$work/home"
printf '<P>\n' >"$work/page.html"
run=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$work/home"
     XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen)
"${run[@]}" "$root/usr/bin/vyn" >/dev/null 2>&1 &
vyn_pid=$!
for _ in $(seq 600); do
  [ -S "$runtime/vyn/instance" ] && break
  kill -0 "$vyn_pid" 2>/dev/null || fail "the installed vyn ended at start"
  sleep 0.1
done
[ -S "$runtime/vyn/instance" ] || fail "the installed vyn did not start taking hand-overs"
"${run[@]}" timeout 60 "$root/usr/bin/vyn" "$work/page.html" >/dev/null 2>&1 \
  || fail "the installed vyn did not take a page handed over by a second start"
plugins="$(awk '$6 ~ /\/plugins\/.*\.so$/ { print $6 }' "/proc/$vyn_pid/maps" | sort -u)"
kill "$vyn_pid"
wait "$vyn_pid" 2>/dev/null || true
vyn_pid=""
[ -n "$plugins" ] || fail "the installed vyn loaded no Qt plug-in"
direct="$(tr ',|' '\n' <<<"$depends" | sed -E 's/\(.*\)//; s/:any//; s/[[:space:]]//g' | grep -v '^$' | sort -u)"
# shellcheck disable=SC2086 # one package name a word
reachable="$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $direct | grep -v '^ ' | tr -d '<>' | sed 's/:.*//' | sort -u)"
for plugin in $plugins; do
  owner="$(dpkg -S "$plugin" 2>/dev/null | sed -n '1s/^\([^:,]*\)[:,].*/\1/p')"
  [ -n "$owner" ] || fail "vyn loads $plugin, which no package installed"
  grep -qxF "$owner" <<<"$reachable" || fail "vyn loads $plugin from $owner, which the package does not depend on"
  echo "plug-in: $plugin ($owner)"
done
contents="$(dpkg-deb --contents "${deb[0]}")"
for file in "${expected[@]}" "${metainfo[0]#"$root/"}"; do
  [[ "$contents" == *" ./$file"* ]] || fail "the package lacks $file"
done
echo "check-package: all good"
